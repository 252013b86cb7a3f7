/*
 * Answers modal dialogs from a queue of steps while the code under test is blocked in their event
 * loops. The public methods only queue an action with an optional window title; a timer polls for
 * the active modal widget and runs the step at the head on it from a separate zero-delay call. An
 * action that returns false is tried again, up to a limit. Modals that nobody answers are rejected
 * and noted as unexpected, so that a test fails instead of hanging.
 */
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

namespace orvanetest {

namespace {

// With the 100 ticks below, an unanswered modal stays open for about 100 x 20 ms = 2 s. The same
// number limits the tries of one step.
const int kPollMs = 20;
// Ticks a modal widget may stay open without an answer queued.
const int kIdleTicks = 100;

QString plainText(const QString& text)
{
    QString plain = text;
    // Drops the mnemonic mark, so "&Save" matches "Save".
    plain.remove(QLatin1Char('&'));
    return plain;
}

QAbstractButton* standardButton(QWidget* modal, QMessageBox::StandardButton which)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* button = box->button(which))
            return button;
    }
    const auto boxes = modal->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* buttons : boxes) {
        // The cast holds because both Qt enums give the same button the same value.
        if (QAbstractButton* button = buttons->button(QDialogButtonBox::StandardButton(int(which))))
            return button;
    }
    return nullptr;
}

QAbstractButton* namedButton(QWidget* modal, const QString& textOrName)
{
    const auto buttons = modal->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->objectName() == textOrName || plainText(button->text()) == plainText(textOrName))
            return button;
    }
    return nullptr;
}

// False for a missing or disabled button makes the step run again later. If the click opens
// another modal, this returns only after that one has closed.
bool click(QAbstractButton* button)
{
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// Tries the application's focus first, then the focus the modal remembers while its window is not
// active, then the first edit a user could type into.
QLineEdit* focusedLineEdit(QWidget* modal)
{
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        if (modal->isAncestorOf(edit))
            return edit;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(modal->focusWidget()))
        return edit;
    const auto edits = modal->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    }
    return nullptr;
}

} // namespace

ModalAnswerer::ModalAnswerer(QObject* parent)
    : QObject(parent)
    , m_idleTicks(0)
    , m_acting(false)
{
    // Native dialogs are not Qt widgets, so their buttons and fields could not be found.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::enqueue(const QString& windowTitle, const Action& action)
{
    m_steps.enqueue(Step{ windowTitle, action, 0 });
}

void ModalAnswerer::pressButton(QMessageBox::StandardButton button, const QString& windowTitle)
{
    enqueue(windowTitle, [button](QWidget* modal) { return click(standardButton(modal, button)); });
}

void ModalAnswerer::pressButton(const QString& textOrName, const QString& windowTitle)
{
    enqueue(windowTitle, [textOrName](QWidget* modal) { return click(namedButton(modal, textOrName)); });
}

void ModalAnswerer::typeText(const QString& text, QMessageBox::StandardButton then, const QString& windowTitle)
{
    enqueue(windowTitle, [text, then](QWidget* modal) {
        QLineEdit* edit = focusedLineEdit(modal);
        if (!edit)
            return false;
        edit->setFocus();
        edit->selectAll();
        // Typing replaces a selection, but an empty text types nothing; the Backspace clears the
        // field in that case too.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        if (then == QMessageBox::NoButton)
            return true;
        // If the button is still disabled the whole step repeats, typing included, which is why
        // the field is emptied first.
        return click(standardButton(modal, then));
    });
}

void ModalAnswerer::typeInto(const QString& lineEditName, const QString& text, const QString& windowTitle)
{
    enqueue(windowTitle, [lineEditName, text](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(lineEditName);
        if (!edit || !edit->isEnabled())
            return false;
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        return true;
    });
}

void ModalAnswerer::chooseFile(const QString& path, const QString& windowTitle)
{
    enqueue(windowTitle, [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        // Typed as a user would: selectFile() leaves a focused name field alone.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(absolute);
        else
            dialog->selectFile(absolute);
        // The dialog's own accept checks the choice as a user's would be.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        // Counts as answered even if the dialog refused the path; it then stays open for the next
        // step or the idle limit.
        return true;
    });
}

void ModalAnswerer::check(const QString& textOrName, bool on, const QString& windowTitle)
{
    enqueue(windowTitle, [textOrName, on](QWidget* modal) {
        QAbstractButton* button = namedButton(modal, textOrName);
        if (!button || !button->isCheckable() || !button->isEnabled())
            return false;
        // Clicked only when the state differs, as a click toggles.
        if (button->isChecked() != on)
            button->click();
        return true;
    });
}

void ModalAnswerer::reject(const QString& windowTitle)
{
    enqueue(windowTitle, [](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            return true;
        }
        modal->close();
        return true;
    });
}

void ModalAnswerer::pressKey(Qt::Key key, const QString& windowTitle)
{
    enqueue(windowTitle, [key](QWidget* modal) {
        QWidget* target = QApplication::focusWidget();
        if (!target || !modal->isAncestorOf(target))
            target = modal->focusWidget();
        // Without a focused widget inside the modal, the key goes to the modal itself.
        QTest::keyClick(target ? target : modal, key);
        return true;
    });
}

void ModalAnswerer::answerWith(int buttonOrReturn, const QString& windowTitle)
{
    // Any number other than kReturnKey is taken as a standard button.
    if (buttonOrReturn == kReturnKey)
        pressKey(Qt::Key_Return, windowTitle);
    else
        pressButton(QMessageBox::StandardButton(buttonOrReturn), windowTitle);
}

void ModalAnswerer::answer(const Action& action, const QString& windowTitle)
{
    enqueue(windowTitle, action);
}

int ModalAnswerer::pending() const
{
    return m_steps.size();
}

bool ModalAnswerer::waitDone(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // qWait() runs the event loop, which the polling timer needs. An empty queue means that the
    // last step was taken, not that it succeeded: a step given up on leaves the queue as well.
    while (!m_steps.isEmpty() && timer.elapsed() < timeoutMs)
        QTest::qWait(kPollMs);
    return m_steps.isEmpty();
}

QStringList ModalAnswerer::answered() const
{
    return m_answered;
}

QStringList ModalAnswerer::unexpected() const
{
    return m_unexpected;
}

QString ModalAnswerer::describe(QWidget* modal)
{
    if (!modal)
        return QString();
    QString text = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text += QStringLiteral(" | ") + box->text();
    return text;
}

// Each tick looks at the active modal only. With no step queued it counts idle ticks and finally
// rejects the modal; otherwise it schedules the head step if the title fits. A step with an empty
// title fits any modal, and one with another title waits at the head, holding back those behind
// it.
void ModalAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_idleModal = nullptr;
        m_idleTicks = 0;
        return;
    }
    if (m_steps.isEmpty()) {
        // A different modal starts its own count.
        if (modal != m_idleModal) {
            m_idleModal = modal;
            m_idleTicks = 0;
        }
        if (++m_idleTicks >= kIdleTicks) {
            m_unexpected.append(describe(modal));
            qWarning("ModalAnswerer: no answer queued for \"%s\"; rejecting it", qPrintable(describe(modal)));
            // A modal that survives the rejection gets another full count and is then reported
            // again.
            m_idleTicks = 0;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    m_idleTicks = 0;
    // One action is already scheduled; a second would take the next step for the same modal.
    if (m_acting)
        return;
    const Step& step = m_steps.head();
    if (!step.windowTitle.isEmpty() && modal->windowTitle() != step.windowTitle)
        return;
    // Act from the event loop, not from inside this timer's slot: an answer
    // may open the next modal widget, whose loop needs this timer running.
    m_acting = true;
    // The modal can be deleted before the scheduled call runs; the QPointer is null then.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [this, target]() {
        // Cleared before the action, so that polling can answer a modal the action opens while it
        // is still running.
        m_acting = false;
        if (!target || !target->isVisible() || m_steps.isEmpty())
            return;
        // Taken off the queue, as a copy, before it runs: a nested modal must find the next step
        // at the head.
        const Step current = m_steps.dequeue();
        const QString description = describe(target);
        // Noted before the action, so an outer dialog is listed ahead of those opened from it. The
        // index finds the entry again if the action fails.
        m_answered.append(description);
        const int index = m_answered.size() - 1;
        if (!current.action(target)) {
            m_answered.removeAt(index);
            // attempts counts earlier failures, so with 99 of them this is the 100th try and the
            // last.
            if (current.attempts + 1 >= kIdleTicks) {
                // Never answerable: give up on this dialog.
                m_unexpected.append(QStringLiteral("unanswerable: ") + description);
                qWarning("ModalAnswerer: cannot answer \"%s\"; rejecting it", qPrintable(description));
                if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                    dialog->reject();
                else
                    target->close();
                return;
            }
            // Not answerable yet (button missing or disabled): try again.
            Step again = current;
            ++again.attempts;
            // Back to the head, not the end, to keep the order of the steps.
            m_steps.prepend(again);
        }
    });
}

} // namespace orvanetest
