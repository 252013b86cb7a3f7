#pragma once

#include "basis/TqTypes.h"

#include <QString>

// The camera and door-station options dialog. So far only its static
// builder of the option-template part of a configuration patch, which the
// setup wizard uses as well; the dialog itself comes with its pages.
class TqOptionsDialog
{
public:
    // The option-template part of the camera's patch, the blocks chosen by
    // the OptionsDirtyFlag bits (TemplatePatch). Empty when nothing is
    // chosen or when a value of the template cannot go into a patch; the
    // refused field is then in *refusedField. Report-profile removal
    // entries are taken out of the template once a patch carried them.
    static QString getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField = nullptr);

private:
    TqOptionsDialog() = delete;
};
