/*
 * Handles both ends of dragging for two kinds of tool bar. A draggable bar is dragged as a whole
 * under its id and takes no drops; the other kind takes actions and whole bars, and its own
 * buttons can be dragged with Alt held down. What travels is one QString in QDataStream form under
 * one of two MIME types, checked again on arrival. The bar does not change its own actions after a
 * drop but reports it through signals.
 */
#include "guiwidgets/CustomToolBar.h"

#include "actiontable/ApplActions.h"
#include "LogQt.h"
#include "basis/PlainDecimal.h"

#include <QActionEvent>
#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

namespace tq {

const char CustomToolBar::kActionMimeType[] = "application/action-id";
const char CustomToolBar::kToolBarMimeType[] = "application/toolbar-id";

namespace {

// QDataStream writes a QString as a 32-bit byte count, high byte first, and then two bytes per
// UTF-16 unit. The text "12" thus takes 4 + 4 = 8 bytes, the layout decodeText checks.
QByteArray encodeText(const QString& text)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << text;
    return data;
}

// The text of drag data written as one QString with QDataStream; empty when
// the data is anything else (short, garbled, bytes after the string, or a
// length that does not match the data: another program's data is never
// trusted to say how much to allocate).
QString decodeText(const QByteArray& data)
{
    // The upper limit is 132 bytes, the count and 64 UTF-16 units; a bar with a longer id could be
    // dragged but not dropped.
    if (data.size() < 4 || data.size() > 4 + 2 * 64)
        return QString();
    // The casts to quint8 come first because char may be signed, and a byte from 0x80 up would
    // otherwise spread its sign over the higher bits.
    const quint32 length = (quint32(quint8(data.at(0))) << 24) | (quint32(quint8(data.at(1))) << 16)
        | (quint32(quint8(data.at(2))) << 8) | quint32(quint8(data.at(3)));
    // For "12" the count is 4 and the data 8 bytes, which fits. A null QString is written with the
    // count 0xFFFFFFFF, which is odd and so refused here.
    if (length % 2 != 0 || length != quint32(data.size() - 4))
        return QString();
    QDataStream stream(data);
    QString text;
    stream >> text;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return QString();
    return text;
}

} // namespace

CustomToolBar::CustomToolBar(QWidget* parent, bool draggable, const QString& id)
    : QToolBar(parent)
    , m_id(id)
    , m_draggable(draggable)
    , m_pressedAction(nullptr)
{
    setObjectName(id);
    setAcceptDrops(!draggable);
}

CustomToolBar::~CustomToolBar() = default;

QString CustomToolBar::id() const
{
    return m_id;
}

bool CustomToolBar::isDraggable() const
{
    return m_draggable;
}

void CustomToolBar::setMoveCheck(const std::function<bool()>& mayMove)
{
    m_mayMove = mayMove;
}

// The number travels as decimal text. The caller owns the result; dragButton passes it on to its
// QDrag.
QMimeData* CustomToolBar::actionMimeData(int action)
{
    QMimeData* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kActionMimeType), encodeText(QString::number(action)));
    return mime;
}

int CustomToolBar::droppedAction(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(kActionMimeType)))
        return -1;
    const int action = plainDecimal(decodeText(mime->data(QString::fromLatin1(kActionMimeType))));
    // A number that applActionOnToolBar refuses gives -1 just like foreign data, so callers need
    // only test for >= 0.
    if (action < 0 || !applActionOnToolBar(action))
        return -1;
    return action;
}

QString CustomToolBar::droppedToolBar(const QDropEvent* event) const
{
    // Only a set dragged from one of our own draggable bars counts.
    const CustomToolBar* source = qobject_cast<const CustomToolBar*>(event->source());
    // source() is null for a drag from another program, and the cast then gives null too, so such
    // a set is refused whatever its data say.
    if (!source || !source->isDraggable() || !event->mimeData()->hasFormat(QString::fromLatin1(kToolBarMimeType)))
        return QString();
    const QString id = decodeText(event->mimeData()->data(QString::fromLatin1(kToolBarMimeType)));
    return id == source->id() ? id : QString();
}

bool CustomToolBar::acceptable(const QDropEvent* event) const
{
    if (m_draggable || !event->mimeData())
        return false;
    return droppedAction(event->mimeData()) >= 0 || !droppedToolBar(event).isEmpty();
}

void CustomToolBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptable(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CustomToolBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptable(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CustomToolBar::dropEvent(QDropEvent* event)
{
    if (!acceptable(event)) {
        TQ_LOG(1) << L"CustomToolBar::dropEvent - ignored a drop on " << m_id;
        event->ignore();
        return;
    }
    // Asked for first, so data in both formats counts as an action.
    const int action = droppedAction(event->mimeData());
    if (action >= 0) {
        // Null when no action lies under the pointer, so receivers of actionDropped must expect a
        // null here.
        QAction* before = actionAt(event->pos());
        event->acceptProposedAction();
        emit actionDropped(this, QString::number(action), before);
        return;
    }
    // Not empty here: acceptable() has passed and there was no action, which leaves only a valid
    // set.
    const QString toolBar = droppedToolBar(event);
    event->acceptProposedAction();
    emit toolBarDropped(toolBar);
}

void CustomToolBar::actionEvent(QActionEvent* event)
{
    // The base class has to run first, as it creates the button that widgetForAction looks up
    // below.
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded) {
        if (QWidget* button = widgetForAction(event->action()))
            button->installEventFilter(this);
    }
}

// Turns Alt and a left press on a button into a drag. The press notes the action, a move far
// enough starts the drag, and a release before that drops the note. Events used this way return
// true and do not reach the button, so its action is not triggered.
bool CustomToolBar::eventFilter(QObject* watched, QEvent* event)
{
    QToolButton* button = qobject_cast<QToolButton*>(watched);
    if (!button || m_draggable)
        return QToolBar::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        // Forgets an earlier press, so that a plain click cannot leave an old action behind for
        // the next move to drag.
        m_pressedAction = nullptr;
        // Without a move check set, moving is allowed; calling an empty std::function would throw.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::AltModifier)
            && (!m_mayMove || m_mayMove())) {
            m_pressPosition = mouse->globalPos();
            m_pressedAction = button->defaultAction();
            return true; // not a click
        }
    } else if (event->type() == QEvent::MouseMove && m_pressedAction) {
        QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 4
        // pixels is enough.
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->globalPos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
            QAction* action = m_pressedAction;
            // Cleared before the drag, since events are still handled while QDrag::exec runs and
            // another move could start a second drag.
            m_pressedAction = nullptr;
            dragButton(action);
        }
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressedAction) {
        m_pressedAction = nullptr;
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

void CustomToolBar::dragButton(QAction* action)
{
    // Actions of the table carry their code as object name.
    const int number = action ? applActionForKey(FourCharEnum(action->objectName())) : -1;
    if (number < 0 || !applActionOnToolBar(number))
        return;
    QDrag* drag = new QDrag(this);
    drag->setMimeData(actionMimeData(number));
    if (QWidget* button = widgetForAction(action))
        drag->setPixmap(button->grab());
    // Returns only when the drag has ended, so a bar that takes the button emits actionDropped
    // before this one emits actionRemoved.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // Dropped on this bar it was only moved (the drop reported it); dropped
    // elsewhere it leaves this bar.
    if (drag->target() != this)
        emit actionRemoved(this, action);
}

void CustomToolBar::mousePressEvent(QMouseEvent* event)
{
    // The event filter uses the same position for button drags, but only on bars that are not
    // draggable, so the two uses never meet.
    if (m_draggable && event->buttons() == Qt::LeftButton)
        m_pressPosition = event->globalPos();
    QToolBar::mousePressEvent(event);
}

void CustomToolBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_draggable || !(event->buttons() & Qt::LeftButton)
        || (event->globalPos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        QToolBar::mouseMoveEvent(event);
        return;
    }
    QDrag* drag = new QDrag(this);
    QMimeData* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kToolBarMimeType), encodeText(m_id));
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    // Only copying is offered and no signal follows, so the source bar keeps its actions.
    drag->exec(Qt::CopyAction);
}

} // namespace tq
