/*
 * Sets the camera and frame rate before showing the widget, then starts viewing even if the wait
 * for exposure failed.
 */
#include "support/ShownNodeWidget.h"

#include <QtTest>

namespace orvanetest {

ShownNodeWidget::ShownNodeWidget(const QString& id, QSize size, float rate)
{
    widget.resize(size);
    widget.setService(id, tq::NodeWidget::eViewLive);
    widget.setFrameRate(rate);
    widget.show();
    exposed = QTest::qWaitForWindowExposed(&widget);
    widget.startViewing(true, false);
}

} // namespace orvanetest
