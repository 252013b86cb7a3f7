#include "options/TqOptionsDialog.h"

#include "options/TemplatePatch.h"

QString TqOptionsDialog::getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField)
{
    return TemplatePatch(node, flags).build(refusedField);
}
