#include "wizard/TqLayoutPage.h"

#include "appblocks/LayoutEditor.h"

#include <QVBoxLayout>

TqLayoutPage::TqLayoutPage(TqWizardData* data, tq::LayoutEditor* editor, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TqLayoutPage"));
    setTitle(tr("Camera Configuration"));
    setSubTitle(tr("The %1 <b>Wizard</b> is ready to capture the selected cameras!")
                    .arg(coloredName()));
    auto* layout = new QVBoxLayout(this);
    if (m_editor) {
        m_editor->setEditable(false);
        layout->addWidget(m_editor);
    }
}

TqLayoutPage::~TqLayoutPage() = default;
