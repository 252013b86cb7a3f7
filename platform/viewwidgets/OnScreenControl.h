#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVariant>

class QMouseEvent;
class QPainter;
class QWidget;

namespace tq {

class OnScreenDisplay;

// One thing drawn over a video widget: a text, a picture, a button, an area
// (rectangle or polygon), a line, a counter, a progress bar. Controls are
// created with an owner object as Qt parent (they belong to it and die with
// it) and the widget they are drawn on, then handed to an OnScreenDisplay
// (push_back), which draws them in the order they were pushed.
//
// Taking a control off a display (erase, clear) does not delete it; only
// the transient controls that end by themselves (faders whose time ran out,
// the progress bar) are deleted after they announced their end.
//
// Area and line controls can be drawn, moved and deleted with the mouse; the
// user* operations do the same as the user's hand (they are what tests use):
// userDraw ends a drawing with created(), userMove moves the control and
// reports changed(), userDelete takes it off its display and reports
// deleted().
class OnScreenControl : public QObject
{
    Q_OBJECT
public:
    // What a control is (OnScreenDisplay::contains asks for it).
    enum EControlType {
        eTextControl = 1,
        eFrameControl = 2,
        eRectControl = 3,
        ePolygonControl = 4,
        eLineControl = 5,
        eTrackingLineControl = 6,
        ePictureControl = 7,
        ePushControl = 8,
        eLoupeControl = 9,
        eCounterControl = 10,
        eProgressControl = 11,
        eGaugeControl = 12,
        eSliderControl = 13
    };

    // Keys of the user data a caller keeps with a control.
    enum EControlSettings {
        eSettingFlag = 0,     // the area's own flag (bool)
        eSettingAltFlag = 1,  // drawn with the Alt key held (bool)
        eSettingRectangle = 2,// drawn as a rectangle (bool)
        eSettingCover = 3,    // a cover rectangle, never an area (bool)
        eSettingLens = 4,     // the lens the control belongs to (int)
        eSettingLineId = 5,   // id of a counting line (int)
        eSettingLineName = 6  // name of a counting line (string)
    };
    typedef QMap<EControlSettings, QVariant> UserData;

    // Control flags, passed as numbers (0x30b buttons and texts, 0x38b
    // buttons that act while held, 0 panels and pictures).
    enum ControlFlag {
        eControlSelectable = 0x001,
        eControlMovable = 0x002,
        eControlToolTip = 0x008,
        eControlWhileHeld = 0x080,
        eControlOnTop = 0x100,
        eControlFixed = 0x200
    };

    OnScreenControl(QObject* parent, QWidget* widget, int controlFlags);
    ~OnScreenControl() override;

    virtual EControlType type() const = 0;
    // The object the control belongs to (its Qt parent).
    QObject* owner() const;
    QWidget* widget() const;
    // The display it is shown on; null while it is on none.
    OnScreenDisplay* display() const;

    int controlFlags() const;
    // Index into the application colours; -1 when the control has its own.
    int colorIndex() const;
    void setColorIndex(int index);
    // The colour of an index (a fixed table of the library).
    static QColor colorOf(int index);

    // 0 transparent .. 255 opaque.
    int alpha() const;
    void setAlpha(int alpha);

    UserData userData() const;
    void setUserData(const UserData& data);
    QVariant userData(EControlSettings key) const;
    void setUserData(EControlSettings key, const QVariant& value);

    // Whether the user may draw, move and delete it with the mouse.
    bool isEditable() const;
    void setEditable(bool editable);

    // The area the control must stay inside (null: the whole display).
    QRect limitRect;
    // Shown on a tool-tip event over the control.
    QString toolTip;

    // Placement of the controls that are aligned rather than given a
    // rectangle: inside the anchor's rectangle (or the given rectangle, or
    // the whole display), by the alignment, moved by the offset.
    Qt::Alignment alignment() const;
    QPoint offset() const;
    OnScreenControl* anchor() const;
    void setPlacement(Qt::Alignment alignment, const QPoint& offset, OnScreenControl* anchor);

    // Where the control is drawn in the display's area.
    virtual QRect geometry(const QRect& area) const;
    virtual bool contains(const QPoint& point, const QRect& area) const;
    virtual void paint(QPainter& painter, const QRect& area) = 0;

    // The shape of area and line controls (points in display pixels); empty
    // for the others.
    virtual QPolygonF shape() const;
    // The rectangle from the smallest to the largest point (inclusive, as
    // QRect keeps its corners); what created() reports of a shape.
    static QRect boundsOf(const QPolygonF& points);

    // ---- What the user's hand does (also used by tests)
    // Ends a drawing with this shape: created(bounding rectangle).
    void userDraw(const QRect& rect);
    void userDraw(const QPolygon& points);
    // Moves the control (kept inside its limit): changed().
    void userMove(const QPoint& delta);
    // Takes it off its display: deleted().
    void userDelete();

    // A drawing started by a mouse press (interactive drawing).
    bool isDrawing() const;
    virtual void beginDrawing(const QPoint& at);

    // Mouse events the display passes on; true when the control used them.
    virtual bool mousePress(QMouseEvent* event, const QRect& area);
    virtual bool mouseMove(QMouseEvent* event, const QRect& area);
    virtual bool mouseRelease(QMouseEvent* event, const QRect& area);
    virtual bool mouseDoubleClick(QMouseEvent* event, const QRect& area);

    // Asks the widget to draw the control again.
    void update();

signals:
    void created(QRect rect);
    void changed();
    void deleted();
    // An interactive drawing ended without a shape.
    void emptied(tq::OnScreenControl* control);

protected:
    // Sets the shape of an area or line control; the base ignores it.
    virtual void setShape(const QPolygonF& points);
    virtual void emitCreated();
    virtual void emitChanged();
    // The shape kept inside the limit rectangle.
    QPolygonF limited(const QPolygonF& points) const;
    QRect placed(const QSize& size, const QRect& area, const QRect& within = QRect()) const;
    QColor withAlpha(const QColor& color) const;
    void finishDrawing();

private:
    friend class OnScreenDisplay;
    void setDisplay(OnScreenDisplay* display);

    QPointer<QWidget> m_widget;
    QPointer<OnScreenDisplay> m_display;
    int m_controlFlags;
    int m_colorIndex;
    int m_alpha;
    UserData m_userData;
    bool m_editable;
    bool m_drawing;
    bool m_moving;
    QPoint m_lastPoint;
    Qt::Alignment m_alignment;
    QPoint m_offset;
    QPointer<OnScreenControl> m_anchor;
};

} // namespace tq
