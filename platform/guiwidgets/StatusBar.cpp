/*
 * Reports a changed size with resized(), after QStatusBar has handled the event and so placed its
 * own items.
 */
#include "guiwidgets/StatusBar.h"

#include <QResizeEvent>

namespace tq {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
}

StatusBar::~StatusBar() = default;

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    if (event->size() != event->oldSize())
        emit resized();
}

} // namespace tq
