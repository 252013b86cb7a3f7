#pragma once

#include "viewwidgets/OnScreenLineControl.h"

#include <QStringList>

namespace tq {

// A counting line: a segment with a label on each side (left of the
// direction from the first to the second point, then right). Besides the
// signals of every control it reports created(QLine) when drawn and
// changed(true) when moved.
class OnScreenObjectTrackingLine : public OnScreenLineControl
{
    Q_OBJECT
public:
    OnScreenObjectTrackingLine(QObject* parent, QWidget* widget, const QPoint& start, const QPoint& finish,
                               int colorIndex, const QString& leftText, const QString& rightText);
    ~OnScreenObjectTrackingLine() override;

    EControlType type() const override;

    // [left label, right label].
    QStringList getText() const;
    void setText(const QString& leftText, const QString& rightText);

    void paint(QPainter& painter, const QRect& area) override;

signals:
    void created(QLine line);
    void changed(bool moved);

protected:
    void emitCreated() override;
    void emitChanged() override;

private:
    QString m_left;
    QString m_right;
};

} // namespace tq
