#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace orvanetest {

// The order in which a desktop stacks the program's windows: a window shown
// or raised goes on top. The offscreen platform keeps no such order, so a
// test that asks which window covers which reads it here. It follows the
// windows from its construction on; windows visible then are stacked in the
// order the application lists them.
class WindowStacking : public QObject
{
    Q_OBJECT
public:
    WindowStacking();
    ~WindowStacking() override;

    // Bottom first.
    QList<QWidget*> order() const;
    // Both are stacked and upper lies above lower.
    bool above(const QWidget* upper, const QWidget* lower) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_order;
};

} // namespace orvanetest
