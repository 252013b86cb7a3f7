#pragma once

#include "wizard/TqWizardPage.h"

namespace tq {
class LayoutEditor;
}

// Page 5: the layout of the chosen cameras, shown in the wizard's layout
// editor. The cameras' configuration is not done here yet.
class TqLayoutPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqLayoutPage(TqWizardData* data, tq::LayoutEditor* editor, QWidget* parent = nullptr);
    ~TqLayoutPage() override;

private:
    tq::LayoutEditor* m_editor;
};
