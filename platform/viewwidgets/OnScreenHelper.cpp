/*
 * Builds on-screen controls in one call: a show function journals the call, stops when there is no
 * display, then constructs the control on the display's current widget, sets it up and pushes it.
 * Setup comes before the push, because the push starts the time of fading controls and may start a
 * drawing from a mouse press. The hide and clear functions look controls up through the display
 * and erase them, or finish them in the case of the progress bar. The journal is the only state
 * kept here, and it is shared by all displays and owners.
 */
#include "viewwidgets/OnScreenHelper.h"

#include "viewwidgets/OnScreenCounter.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenFrameControl.h"
#include "viewwidgets/OnScreenGauge.h"
#include "viewwidgets/OnScreenObjectTrackingLine.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenProgress.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenTextControl.h"

#include <QFont>

namespace tq {

namespace {

// The list is built on first use, so it does not depend on the order in which static objects are
// initialised. The reference leads to the one shared list: record appends through it and
// clearJournal empties it.
QList<OnScreenHelper::Call>& journalList()
{
    static QList<OnScreenHelper::Call> list;
    return list;
}

QFont feedbackFont()
{
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

const int kTextFlags = OnScreenText::eTextShadow | OnScreenText::eTextWordWrap;
const int kFeedbackFlags = OnScreenControl::eControlOnTop | OnScreenControl::eControlFixed;

} // namespace

// Returns the list by value, so the caller holds a snapshot that later calls and clearJournal do
// not change.
QList<OnScreenHelper::Call> OnScreenHelper::journal()
{
    return journalList();
}

void OnScreenHelper::clearJournal()
{
    journalList().clear();
}

// The public functions call this before they test the display, so a call with a null display is
// journaled too. Owner and display are held as QPointer and turn null when the object is
// destroyed, so test them before using an old entry.
void OnScreenHelper::record(const QString& function, const QString& text, int duration, Qt::Alignment alignment,
                            const QPoint& offset, const QRect& rect, QObject* owner, OnScreenDisplay* display)
{
    Call call;
    call.function = function;
    call.text = text;
    call.duration = duration;
    call.alignment = alignment;
    call.offset = offset;
    call.rect = rect;
    call.owner = owner;
    call.display = display;
    QList<Call>& list = journalList();
    list.append(call);
    // Drops the oldest entry first: call 257 pushes out call 1, leaving 256 entries with the
    // newest at the end.
    while (list.size() > kJournalSize)
        list.removeFirst();
}

// The other two overloads end up here, so a call through any of them leaves exactly one journal
// entry, and a change to the look of feedback texts is made in this place.
OnScreenTextControl* OnScreenHelper::showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                      const QRect& rect, bool fade, int milliseconds,
                                                      Qt::Alignment alignment, const QPoint& offset,
                                                      bool background)
{
    record(QStringLiteral("showOnScreenText"), text, milliseconds, alignment, offset, rect, owner, display);
    if (!display)
        return nullptr;
    OnScreenTextControl* control =
        new OnScreenTextControl(owner, display->widget(), text, alignment, offset, feedbackFont(),
                                OnScreenText::sDefaultColors.first(), nullptr, kFeedbackFlags, kTextFlags);
    if (background)
        control->setBackground(QColor(0, 0, 0, 150));
    // An invalid rectangle, such as the QRect() passed for live texts, is not handed on, so the
    // control is left without a text rectangle of its own.
    if (rect.isValid())
        control->setTextRect(rect);
    // The duration has to be set before the push, since the push starts the time.
    control->setDuration(milliseconds, fade);
    display->push_back(control);
    return control;
}

OnScreenTextControl* OnScreenHelper::showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                      const QRect& rect, bool fade, int milliseconds,
                                                      Qt::Alignment alignment, int dx, int dy, bool background)
{
    return showOnScreenText(owner, display, text, rect, fade, milliseconds, alignment, QPoint(dx, dy), background);
}

OnScreenTextControl* OnScreenHelper::showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                      Qt::Alignment alignment, const QPoint& offset)
{
    // The duration of 0 is what makes this text live: clearOnScreenLive recognises such texts by
    // it.
    return showOnScreenText(owner, display, text, QRect(), false, 0, alignment, offset, true);
}

OnScreenProgress* OnScreenHelper::showOnScreenProgress(OnScreenDisplay* display, int milliseconds,
                                                       Qt::Alignment alignment, const QPoint& offset)
{
    record(QStringLiteral("showOnScreenProgress"), QString(), milliseconds, alignment, offset, QRect(), nullptr,
           display);
    if (!display)
        return nullptr;
    // The display is both parent and drawing target, so the bar has no separate owner and the
    // journal entry holds a null one.
    OnScreenProgress* bar = new OnScreenProgress(display, display->widget(), milliseconds, alignment, offset);
    display->push_back(bar);
    return bar;
}

OnScreenProgress* OnScreenHelper::showOnScreenProgress(OnScreenDisplay* display, int milliseconds,
                                                       Qt::Alignment alignment, int dx, int dy)
{
    return showOnScreenProgress(display, milliseconds, alignment, QPoint(dx, dy));
}

void OnScreenHelper::hideOnScreenProgress(OnScreenDisplay* display)
{
    record(QStringLiteral("hideOnScreenProgress"), QString(), 0, Qt::Alignment(), QPoint(), QRect(), nullptr,
           display);
    if (!display)
        return;
    // The bar is told to finish rather than erased, so it goes through its own ending. With no bar
    // shown, progress() is null and nothing happens.
    if (OnScreenProgress* bar = display->progress())
        bar->finish();
}

OnScreenCounter* OnScreenHelper::showOnScreenCounter(QObject* owner, OnScreenDisplay* display, int seconds,
                                                     const QString& iconPath)
{
    // The journal counts in milliseconds while the counter takes seconds, so 30 seconds are
    // recorded as 30000. The icon path goes into the text field, as a counter has no text
    // argument.
    record(QStringLiteral("showOnScreenCounter"), iconPath, seconds * 1000, Qt::AlignTop | Qt::AlignRight, QPoint(),
           QRect(), owner, display);
    if (!display)
        return nullptr;
    OnScreenCounter* counter = new OnScreenCounter(owner, display->widget(), seconds, iconPath);
    display->push_back(counter);
    return counter;
}

OnScreenPolygonControl* OnScreenHelper::showOnScreenPolygon(QObject* owner, OnScreenDisplay* display,
                                                            const QPolygonF& points, const QRect& limit,
                                                            int colorIndex, QMouseEvent* press)
{
    record(QStringLiteral("showOnScreenPolygon"), QString(), 0, Qt::Alignment(), QPoint(),
           points.boundingRect().toRect(), owner, display);
    if (!display)
        return nullptr;
    OnScreenPolygonControl* control = new OnScreenPolygonControl(owner, display->widget(), points, colorIndex,
                                                                 OnScreenPolygonControl::ePolygonFill
                                                                     | OnScreenPolygonControl::ePolygonBorder,
                                                                 0);
    // The limit and the editable state are set before the push, because a push with a press may
    // begin the drawing at once.
    control->limitRect = limit;
    control->setEditable(true);
    // The press is passed on only for an empty polygon. Given points are shown as they are, even
    // if the caller also supplies a press.
    display->push_back(control, points.isEmpty() ? press : nullptr);
    return control;
}

OnScreenPolygonControl* OnScreenHelper::showOnScreenPolygon(QObject* owner, OnScreenDisplay* display,
                                                            const QPolygonF& points, int colorIndex,
                                                            int polygonFlags, int controlFlags)
{
    // The entry has the same function name as that of the editable overload, so the journal does
    // not tell the two apart.
    record(QStringLiteral("showOnScreenPolygon"), QString(), 0, Qt::Alignment(), QPoint(),
           points.boundingRect().toRect(), owner, display);
    if (!display)
        return nullptr;
    OnScreenPolygonControl* control =
        new OnScreenPolygonControl(owner, display->widget(), points, colorIndex, polygonFlags, controlFlags);
    display->push_back(control);
    return control;
}

OnScreenRectControl* OnScreenHelper::showOnScreenRect(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                      const QRect& limit, int colorIndex, QMouseEvent* press,
                                                      bool handles)
{
    record(QStringLiteral("showOnScreenRect"), QString(), 0, Qt::Alignment(), QPoint(), rect, owner, display);
    if (!display)
        return nullptr;
    int flags = OnScreenColorRect::eRectFill | OnScreenColorRect::eRectBorder;
    if (handles)
        flags |= OnScreenColorRect::eRectHandles;
    OnScreenRectControl* control =
        new OnScreenRectControl(owner, display->widget(), rect, QColor(), QColor(), flags, 0, 2);
    // The constructor gets invalid colours on purpose; the colour index supplies them here, before
    // the control is first shown.
    control->setColorIndex(colorIndex);
    control->limitRect = limit;
    control->setEditable(true);
    // A rectangle is null only when width and height are both 0. One that is 0 wide and 10 high is
    // empty but not null, so it is shown as given and the press is ignored.
    display->push_back(control, rect.isNull() ? press : nullptr);
    return control;
}

OnScreenRectControl* OnScreenHelper::showOnScreenRect(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                      int colorIndex, int rectFlags, int controlFlags)
{
    record(QStringLiteral("showOnScreenRect"), QString(), 0, Qt::Alignment(), QPoint(), rect, owner, display);
    if (!display)
        return nullptr;
    OnScreenRectControl* control =
        new OnScreenRectControl(owner, display->widget(), rect, QColor(), QColor(), rectFlags, controlFlags, 2);
    control->setColorIndex(colorIndex);
    display->push_back(control);
    return control;
}

OnScreenObjectTrackingLine* OnScreenHelper::showOnScreenObjectTrackingLine(QObject* owner, OnScreenDisplay* display,
                                                                           const QPoint& start, const QPoint& finish,
                                                                           const QRect& limit, QMouseEvent* press,
                                                                           const QString& leftText,
                                                                           const QString& rightText)
{
    // Both labels share the text field, so "in" and "out" are recorded as "in|out", and two empty
    // labels as "|". QRect counts both corner points as inside, so a line still to be drawn, with
    // both points at (0, 0), is journaled as a 1 x 1 rectangle and not as a null one.
    record(QStringLiteral("showOnScreenObjectTrackingLine"), leftText + QLatin1Char('|') + rightText, 0,
           Qt::Alignment(), QPoint(), QRect(start, finish).normalized(), owner, display);
    if (!display)
        return nullptr;
    // Counting lines are drawn in the yellow of the markers.
    OnScreenObjectTrackingLine* control =
        new OnScreenObjectTrackingLine(owner, display->widget(), start, finish, 5, leftText, rightText);
    control->limitRect = limit;
    control->setEditable(true);
    // Both points must be (0, 0) for the user to draw the line. A line from (0, 0) to (100, 0)
    // counts as given, and its press is dropped.
    const bool drawn = start.isNull() && finish.isNull();
    display->push_back(control, drawn ? press : nullptr);
    return control;
}

OnScreenRectControl* OnScreenHelper::showOnScreenOuterRect(QObject* owner, OnScreenDisplay* display,
                                                           const QRect& rect, const QRect& limit,
                                                           const QRect& coordRect, int borderColor, int fillColor)
{
    record(QStringLiteral("showOnScreenOuterRect"), QString(), 0, Qt::Alignment(), QPoint(), rect, owner, display);
    if (!display)
        return nullptr;
    QColor fill = OnScreenControl::colorOf(fillColor);
    // An alpha of 50 out of 255 is about 20 percent, so the picture stays visible through the
    // fill. The border colour keeps the alpha that colorOf gives it.
    fill.setAlpha(50);
    OnScreenRectControl* control = new OnScreenRectControl(
        owner, display->widget(), rect, fill, OnScreenControl::colorOf(borderColor),
        OnScreenColorRect::eRectFill | OnScreenColorRect::eRectBorder | OnScreenColorRect::eRectHandles, 0, 2);
    control->setColorIndex(borderColor);
    control->limitRect = limit;
    control->setEditable(true);
    // The coordinate rectangle does not shape or limit the control here; it travels along as user
    // data, to be read back under the same key.
    control->setUserData(OnScreenControl::eSettingRectangle, coordRect);
    // No press is passed, so this rectangle is never started by a drawing, not even when it is
    // null.
    display->push_back(control);
    return control;
}

OnScreenFrameControl* OnScreenHelper::showOnScreenFrame(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                        bool fade, int milliseconds)
{
    record(QStringLiteral("showOnScreenFrame"), QString(), milliseconds, Qt::Alignment(), QPoint(), rect, owner,
           display);
    if (!display)
        return nullptr;
    // An invalid rectangle is allowed: the frame then goes around the whole display area, as its
    // geometry falls back to that.
    OnScreenFrameControl* control =
        new OnScreenFrameControl(owner, display->widget(), rect, QColor(255, 220, 0, 220), kFeedbackFlags);
    control->setDuration(milliseconds, fade);
    display->push_back(control);
    return control;
}

OnScreenRectControl* OnScreenHelper::showOnScreenCoverRect(QObject* owner, OnScreenDisplay* display,
                                                           const QRect& rect)
{
    record(QStringLiteral("showOnScreenCoverRect"), QString(), 0, Qt::Alignment(), QPoint(), rect, owner, display);
    if (!display)
        return nullptr;
    OnScreenRectControl* control = new OnScreenRectControl(owner, display->widget(), rect, QColor(0, 0, 0, 150),
                                                           QColor(), OnScreenColorRect::eRectFill, kFeedbackFlags, 1);
    // The mark tells a cover from other rectangle controls, which have the same class; code that
    // looks for covers has to test this key and not the type.
    control->setUserData(OnScreenControl::eSettingCover, true);
    display->push_back(control);
    return control;
}

OnScreenGauge* OnScreenHelper::showOnScreenGauge(OnScreenDisplay* display, int value, const QRect& rect,
                                                 const QString& text, const QString& iconPath)
{
    record(QStringLiteral("showOnScreenGauge"), text, 2000, Qt::AlignBottom | Qt::AlignHCenter, QPoint(), rect,
           nullptr, display);
    if (!display)
        return nullptr;
    // Gauges have the display as parent, so asking for the display's own controls finds the
    // earlier ones. They are expired before the new gauge is pushed, so that two values do not
    // overlap. The loop runs over a returned list, which stays as it is when a control leaves the
    // display meanwhile.
    for (OnScreenControl* control : display->controls(display)) {
        // The static_cast rests on this test alone, so eGaugeControl must stay reserved for
        // OnScreenGauge and classes derived from it.
        if (control->type() == OnScreenControl::eGaugeControl)
            static_cast<OnScreenGauge*>(control)->expire();
    }
    OnScreenGauge* gauge = new OnScreenGauge(display, display->widget(), value, rect, text, iconPath);
    // The time matches the 2000 written to the journal above; change both together.
    gauge->setDuration(2000, true);
    display->push_back(gauge);
    return gauge;
}

void OnScreenHelper::clearOnScreenDisplay(OnScreenDisplay* display, QObject* owner, bool clearTexts,
                                          bool clearProgress)
{
    record(QStringLiteral("clearOnScreenDisplay"), QString(), 0, Qt::Alignment(), QPoint(), QRect(), owner, display);
    if (!display)
        return;
    for (OnScreenControl* control : display->controls(owner)) {
        // Texts are kept unless clearTexts is set, while other types go in either case. Erasing
        // does not delete: the controls stay alive with their owner and can be pushed again.
        if (control->type() != OnScreenControl::eTextControl || clearTexts)
            display->erase(control);
    }
    // The progress bar is handled apart from the loop because its parent is the display and not
    // the owner. It therefore ends whichever owner was passed.
    if (clearProgress) {
        if (OnScreenProgress* bar = display->progress())
            bar->finish();
    }
}

void OnScreenHelper::clearOnScreenLive(OnScreenDisplay* display)
{
    record(QStringLiteral("clearOnScreenLive"), QString(), 0, Qt::Alignment(), QPoint(), QRect(), nullptr, display);
    if (!display)
        return;
    for (OnScreenControl* control : display->controls()) {
        // The cast gives null for controls that are not texts, and it also accepts classes derived
        // from OnScreenText.
        OnScreenText* text = qobject_cast<OnScreenText*>(control);
        // Only a duration of 0 qualifies, so a text shown for 3000 ms stays until its time is up.
        // A text from the longer overloads with 0 ms is taken off as well.
        if (text && text->duration() == 0)
            display->erase(text);
    }
}

} // namespace tq
