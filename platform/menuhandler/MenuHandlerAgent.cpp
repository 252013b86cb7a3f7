/*
 * Receives the signals of actions, timers, tool bars and buttons and passes them on to the menu
 * handler, mostly by asking sender() which object fired. It also keeps state the handler needs
 * between signals: the bool slots to be called with true, and one click timer per action. The
 * handler pointer is used without a test, so the handler must be alive whenever a signal arrives
 * here.
 */
#include "menuhandler/MenuHandlerAgent.h"

#include "actiontable/ApplActions.h"
#include "menuhandler/MenuHandler.h"
#include "basis/FourCharEnum.h"
#include "LogQt.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaMethod>
#include <QTimer>
#include <QToolBar>

namespace tq {

namespace {
// Milliseconds between animation steps, which makes 2.5 steps a second.
constexpr int kBlinkInterval = 400;
} // namespace

MenuHandlerAgent::MenuHandlerAgent(MenuHandler* handler)
    : QObject(nullptr)
    , m_handler(handler)
    , m_animationTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MenuHandlerAgent"));
    // The timer is only prepared here and does not run until it is started through
    // animationTimer().
    m_animationTimer->setInterval(kBlinkInterval);
    connect(m_animationTimer, &QTimer::timeout, this, &MenuHandlerAgent::animationTick);
}

MenuHandlerAgent::~MenuHandlerAgent() = default;

QTimer* MenuHandlerAgent::animationTimer() const
{
    return m_animationTimer;
}

// Does for true calls what UniqueConnection does for direct ones: a receiver and method already
// listed for the action are not added again, and the result is false.
bool MenuHandlerAgent::addTrueCall(QAction* action, QObject* receiver, int methodIndex)
{
    QList<TrueCall>& calls = m_trueCalls[action];
    for (const TrueCall& call : calls) {
        if (call.receiver == receiver && call.methodIndex == methodIndex)
            return false;
    }
    calls.append(TrueCall{ receiver, methodIndex });
    return true;
}

// An empty signature removes every call of the receiver. Entries whose receiver is gone are
// dropped in passing but do not count towards the result.
bool MenuHandlerAgent::removeTrueCalls(QAction* action, const QObject* receiver, const QByteArray& signature)
{
    auto found = m_trueCalls.find(action);
    if (found == m_trueCalls.end())
        return false;
    bool removed = false;
    QList<TrueCall>& calls = found.value();
    for (int i = calls.size() - 1; i >= 0; --i) {
        const TrueCall& call = calls.at(i);
        if (!call.receiver) {
            calls.removeAt(i);
            continue;
        }
        if (call.receiver != receiver)
            continue;
        // methodSignature() is in normalized form, so the signature passed in must be normalized
        // too or nothing matches.
        if (!signature.isEmpty() && call.receiver->metaObject()->method(call.methodIndex).methodSignature() != signature)
            continue;
        calls.removeAt(i);
        removed = true;
    }
    return removed;
}

void MenuHandlerAgent::runTrueCalls()
{
    QAction* action = qobject_cast<QAction*>(sender());
    // Works on a copy, because a called slot may connect or disconnect actions and so change the
    // stored list during the loop. The receiver is tested at each turn, as an earlier slot may
    // have deleted it.
    const QList<TrueCall> calls = m_trueCalls.value(action);
    for (const TrueCall& call : calls) {
        if (call.receiver)
            call.receiver->metaObject()->method(call.methodIndex).invoke(call.receiver, Q_ARG(bool, true));
    }
}

void MenuHandlerAgent::editTriggered()
{
    QAction* action = qobject_cast<QAction*>(sender());
    // The action's object name holds the key from which its number is looked up.
    if (action)
        m_handler->editAction(applActionForKey(FourCharEnum(action->objectName())));
}

void MenuHandlerAgent::updateEditMenu()
{
    m_handler->updateEditMenu();
}

void MenuHandlerAgent::refreshWindowMenu()
{
    m_handler->refreshWindowMenu();
}

void MenuHandlerAgent::windowEntryTriggered()
{
    if (QAction* entry = qobject_cast<QAction*>(sender()))
        m_handler->activateWindowEntry(entry);
}

void MenuHandlerAgent::animationTick()
{
    m_handler->animationStep();
}

// Each action has one timer, which is reused. Starting it again begins the time anew: 200 ms
// started at 0 and again at 150 end at 350.
void MenuHandlerAgent::startClickTimer(int action, int ms)
{
    QTimer* timer = m_clickTimers.value(action);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        // timeout() carries no arguments, so the timer itself holds the number that clickTimeout
        // reads back.
        timer->setProperty("applAction", action);
        connect(timer, &QTimer::timeout, this, &MenuHandlerAgent::clickTimeout);
        m_clickTimers.insert(action, timer);
    }
    timer->start(ms);
}

void MenuHandlerAgent::stopClickTimer(int action)
{
    if (QTimer* timer = m_clickTimers.value(action))
        timer->stop();
}

void MenuHandlerAgent::clickTimeout()
{
    if (QTimer* timer = qobject_cast<QTimer*>(sender()))
        m_handler->animateActionClicked(timer->property("applAction").toInt(), 0);
}

// The action arrives as its number in text form: "12" is passed on as 12, while text that is no
// number is ignored.
void MenuHandlerAgent::actionDropped(QToolBar* toolBar, QString action, QAction* before)
{
    bool ok = false;
    const int number = action.toInt(&ok);
    if (ok)
        m_handler->toolBarActionDropped(toolBar, number, before);
}

void MenuHandlerAgent::actionRemoved(QToolBar* toolBar, QAction* action)
{
    m_handler->toolBarActionRemoved(toolBar, action);
}

void MenuHandlerAgent::toolBarDropped(QString id)
{
    bool ok = false;
    const int level = id.toInt(&ok);
    if (ok)
        m_handler->toolBarToolBarDropped(level);
}

void MenuHandlerAgent::buttonPressed()
{
    m_handler->setPressedButton(qobject_cast<QAbstractButton*>(sender()));
}

void MenuHandlerAgent::buttonReleased()
{
    m_handler->setPressedButton(nullptr);
}

// The filter sees the release before the button does. Clearing the pressed button at once would
// leave MenuHandler::pressedButton without an answer while the action's slots run, so a zero timer
// puts it off. The event itself goes on to the button.
bool MenuHandlerAgent::eventFilter(QObject* watched, QEvent* event)
{
    // A release fires the button's action while it is handled; afterwards
    // the button is no longer pressed, whether it fired or not.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) {
        if (qobject_cast<QAbstractButton*>(watched))
            QTimer::singleShot(0, this, &MenuHandlerAgent::buttonReleased);
    }
    return QObject::eventFilter(watched, event);
}

// connectActions finds this slot and the ones below by signature, through slotReceiver, so
// renaming one breaks its link to the action table.
void MenuHandlerAgent::print()
{
    m_handler->print(ePrintDialog);
}

void MenuHandlerAgent::printPreview()
{
    m_handler->print(ePrintPreview);
}

void MenuHandlerAgent::printToPdf()
{
    m_handler->print(ePrintToPdf);
}

void MenuHandlerAgent::about()
{
    const QString name = QCoreApplication::applicationName();
    // The message is rich text, so the inserted names are escaped; the window title is plain text
    // and takes the name as it is.
    QMessageBox::about(m_handler->handlerWidget(), tr("About %1").arg(name),
                       tr("<b>%1</b><br>Version %2<br><br>Live view, door stations and alarms for the cameras of %3.")
                           .arg(name.toHtmlEscaped(), QCoreApplication::applicationVersion().toHtmlEscaped(),
                                QCoreApplication::organizationName().toHtmlEscaped()));
}

void MenuHandlerAgent::aboutQt()
{
    QMessageBox::aboutQt(m_handler->handlerWidget());
}

} // namespace tq
