/*
 * Shows frame times in a date-time field and sends typed times out again. Times come in through
 * setTqFrameTime() and leave as dateTimeEdited() when Enter or Return is pressed. Showing a frame
 * time does not emit dateTimeEdited() by itself, so playback does not trigger jumps.
 */
#include "windows/TqFrameTimeEdit.h"

#include "basis/DateTimeFormat.h"
#include "tqcodec/TqPEGTimeConversion.h"

#include <QKeyEvent>

namespace tq {

namespace {

QString shortFormat()
{
    return getFormatString(QLocale::ShortFormat, QLocale::ShortFormat);
}

} // namespace

TqFrameTimeEdit::TqFrameTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , LayoutElement(kCustomElement)
{
    setAlignment(Qt::AlignCenter);
    setDisplayFormat(shortFormat());
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setDateTime(toQDateTime(0));
}

TqFrameTimeEdit::~TqFrameTimeEdit() = default;

QWidget* TqFrameTimeEdit::widget()
{
    return this;
}

QString TqFrameTimeEdit::title() const
{
    // Compared in whole seconds, so a time 400 ms after the epoch also counts as 0.
    if (dateTime().toSecsSinceEpoch() == 0)
        return QString();
    return QLocale().toString(dateTime(), shortFormat());
}

void TqFrameTimeEdit::setTqFrameTime(tq::TqPEGTime time)
{
    if (!(time.flags() & TqPEGTime::getSetFlag(0)) || time == TqPEGTime::getMaxTime())
        return;
    setDateTime(toQDateTime(time.raw()));
}

void TqFrameTimeEdit::keyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the keypad key, Key_Return the main one. The time is sent before the base class
    // handles the key.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        sendEditedTime();
    QDateTimeEdit::keyPressEvent(event);
}

void TqFrameTimeEdit::focusInEvent(QFocusEvent* event)
{
    emit focusGained(this);
    QDateTimeEdit::focusInEvent(event);
}

void TqFrameTimeEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusLost(this);
    QAbstractSpinBox::focusOutEvent(event);
}

void TqFrameTimeEdit::editingFinished()
{
    sendEditedTime();
}

void TqFrameTimeEdit::dateTimeChanged(const QDateTime& value)
{
    emit dateTimeEdited(TqPEGTime(fromQDateTime(value), 0));
}

void TqFrameTimeEdit::sendEditedTime()
{
    // The rounding correction is added only on this path; dateTimeChanged() sends the plain value.
    const qint64 time = fromQDateTime(dateTime()) + TqPEGTime::getRoundingErrorCorrection();
    emit dateTimeEdited(TqPEGTime(time, 0));
}

} // namespace tq
