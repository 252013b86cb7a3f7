#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QString>

class QMouseEvent;
class QObject;

namespace tq {

class OnScreenCounter;
class OnScreenDisplay;
class OnScreenFrameControl;
class OnScreenGauge;
class OnScreenObjectTrackingLine;
class OnScreenPolygonControl;
class OnScreenProgress;
class OnScreenRectControl;
class OnScreenTextControl;

// Ready-made feedback and area controls on an on-screen display. Every
// function creates its control with the owner as Qt parent (texts, frames,
// areas, counters) or the display as parent (progress bar, gauge), pushes it
// onto the display and returns it; nothing happens without a display (the
// result is then null).
//
// Every call is written into a journal (the last kJournalSize calls) that
// tests read: function name, text, duration, alignment, offset, rectangle.
class OnScreenHelper
{
public:
    struct Call
    {
        QString function;      // "showOnScreenText", ...
        QString text;
        int duration = 0;      // milliseconds, 0 = no time-out
        Qt::Alignment alignment;
        QPoint offset;
        QRect rect;
        QPointer<QObject> owner;
        QPointer<OnScreenDisplay> display;
    };
    static const int kJournalSize = 256;

    static QList<Call> journal();
    static void clearJournal();

    // A text for a while (0 ms: until taken off): in the rectangle (null:
    // the whole display), by alignment and offset; fade dims it at the end,
    // background puts a dark box behind it.
    static OnScreenTextControl* showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                 const QRect& rect, bool fade, int milliseconds,
                                                 Qt::Alignment alignment, const QPoint& offset, bool background);
    static OnScreenTextControl* showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                 const QRect& rect, bool fade, int milliseconds,
                                                 Qt::Alignment alignment, int dx, int dy, bool background);
    // A text that stays until it is taken off (a "live" text).
    static OnScreenTextControl* showOnScreenText(QObject* owner, OnScreenDisplay* display, const QString& text,
                                                 Qt::Alignment alignment, const QPoint& offset);

    // The display's progress bar (one per display; a new one replaces it),
    // ending by itself after the time.
    static OnScreenProgress* showOnScreenProgress(OnScreenDisplay* display, int milliseconds,
                                                  Qt::Alignment alignment, const QPoint& offset);
    static OnScreenProgress* showOnScreenProgress(OnScreenDisplay* display, int milliseconds,
                                                  Qt::Alignment alignment, int dx, int dy);
    static void hideOnScreenProgress(OnScreenDisplay* display);

    // A countdown; its zero(counter) tells when it reaches 0.
    static OnScreenCounter* showOnScreenCounter(QObject* owner, OnScreenDisplay* display, int seconds,
                                                const QString& iconPath);

    // An editable polygon area inside the limit; with empty points and a
    // press the user draws it from that press.
    static OnScreenPolygonControl* showOnScreenPolygon(QObject* owner, OnScreenDisplay* display,
                                                       const QPolygonF& points, const QRect& limit, int colorIndex,
                                                       QMouseEvent* press);
    // A polygon that only shows (no limit: write limitRect afterwards).
    static OnScreenPolygonControl* showOnScreenPolygon(QObject* owner, OnScreenDisplay* display,
                                                       const QPolygonF& points, int colorIndex,
                                                       int polygonFlags = 3, int controlFlags = 0);

    // An editable rectangle area inside the limit; with a null rectangle and
    // a press the user draws it from that press; handles marks its corners.
    static OnScreenRectControl* showOnScreenRect(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                 const QRect& limit, int colorIndex, QMouseEvent* press,
                                                 bool handles);
    // A rectangle that only shows.
    static OnScreenRectControl* showOnScreenRect(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                 int colorIndex, int rectFlags, int controlFlags);
    // An editable counting line inside the limit with its two side labels;
    // with null points and a press the user draws it from that press.
    static OnScreenObjectTrackingLine* showOnScreenObjectTrackingLine(QObject* owner, OnScreenDisplay* display,
                                                                      const QPoint& start, const QPoint& finish,
                                                                      const QRect& limit, QMouseEvent* press,
                                                                      const QString& leftText,
                                                                      const QString& rightText);
    // The editable outer rectangle of a custom image size (border colour,
    // fill colour); the coordinate rectangle is the camera's image.
    static OnScreenRectControl* showOnScreenOuterRect(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                      const QRect& limit, const QRect& coordRect,
                                                      int borderColor, int fillColor);
    // A frame around the rectangle (0 ms: it stays).
    static OnScreenFrameControl* showOnScreenFrame(QObject* owner, OnScreenDisplay* display, const QRect& rect,
                                                   bool fade, int milliseconds);
    // A dark cover over the rectangle (user data eSettingCover = true).
    static OnScreenRectControl* showOnScreenCoverRect(QObject* owner, OnScreenDisplay* display, const QRect& rect);
    // A gauge of 0 .. 100 at the bottom of the rectangle for two seconds
    // (one per display; a new one replaces it).
    static OnScreenGauge* showOnScreenGauge(OnScreenDisplay* display, int value, const QRect& rect,
                                            const QString& text, const QString& iconPath);

    // Takes the owner's controls off the display: its areas, lines,
    // pictures, buttons, frames and counters always, its texts when
    // clearTexts; the display's progress bar ends when clearProgress.
    static void clearOnScreenDisplay(OnScreenDisplay* display, QObject* owner, bool clearTexts,
                                     bool clearProgress);
    // Takes off the texts shown without a time-out, whoever owns them.
    static void clearOnScreenLive(OnScreenDisplay* display);

private:
    static void record(const QString& function, const QString& text, int duration, Qt::Alignment alignment,
                       const QPoint& offset, const QRect& rect, QObject* owner, OnScreenDisplay* display);
};

} // namespace tq
