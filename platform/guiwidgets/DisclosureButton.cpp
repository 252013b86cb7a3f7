/*
 * Shows a checkable tool button as an arrow that follows its checked state.
 */
#include "guiwidgets/DisclosureButton.h"

#include <QLayout>

namespace tq {

DisclosureButton::DisclosureButton(QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QToolButton::toggled, this, &DisclosureButton::showState);
    // toggled comes only with a change, so the state at the start needs this call to get its
    // arrow.
    showState(isChecked());
}

DisclosureButton::~DisclosureButton() = default;

int DisclosureButton::indent(const QLayout* layout) const
{
    // A layout may report a negative spacing, which counts as 0.
    const int spacing = layout ? qMax(0, layout->spacing()) : 0;
    return sizeHint().width() + spacing;
}

void DisclosureButton::showState(bool open)
{
    setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}

} // namespace tq
