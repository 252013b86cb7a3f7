#pragma once

#include "layoutengine/LayoutElement.h"
#include "tqcodec/TqPEGTime.h"

#include <QDateTimeEdit>

namespace tq {

// The field that shows the time of the current frame in the footer of the
// live view and of the clip player, and lets the user type a time to jump
// to: Enter or Return sends the typed time to the video element, which
// searches the nearest recorded image. A layout element of type "Cust".
class TqFrameTimeEdit : public QDateTimeEdit, public LayoutElement
{
    Q_OBJECT
public:
    explicit TqFrameTimeEdit(QWidget* parent = nullptr);
    ~TqFrameTimeEdit() override;

    QWidget* widget() override;
    // The shown time in the locale's short format; empty at time 0.
    QString title() const override;

public slots:
    // Shows a frame time; an unset or maximum time leaves the field as it is.
    void setTqFrameTime(tq::TqPEGTime time);

signals:
    void dateTimeEdited(tq::TqPEGTime time);
    void focusGained(tq::LayoutElement* element);
    void focusLost(tq::LayoutElement* element);
    // Declared for layouts that place the editor; nothing emits it.
    void layoutChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    // Not connected by the windows; they send like Enter (editingFinished)
    // and without the rounding correction (dateTimeChanged).
    void editingFinished();
    void dateTimeChanged(const QDateTime& value);

private:
    void sendEditedTime();
};

} // namespace tq
