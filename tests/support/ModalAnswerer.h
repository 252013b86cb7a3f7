#pragma once

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace orvanetest {

// Answers modal dialogs and message boxes as a user would, so that code
// which runs them with exec() can be driven headless. Answers are queued in
// the order the dialogs will appear; each answer waits until a modal widget
// is active (QApplication::activeModalWidget, polled with a timer), acts on
// it and is then done. An answer given a window title waits for a modal
// widget with that title.
//
// A modal widget that stays open with no answer queued is rejected after
// about two seconds and listed in unexpected(), so that a test fails
// instead of hanging.
//
// Creating an answerer makes QFileDialog use Qt's own dialog (never the
// platform's), which is the one that can be driven.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<bool(QWidget* modal)>;

    explicit ModalAnswerer(QObject* parent = nullptr);
    ~ModalAnswerer() override;

    // Presses a standard button (of a QMessageBox or of a QDialogButtonBox).
    void pressButton(QMessageBox::StandardButton button, const QString& windowTitle = QString());
    // Presses the button whose text (without '&') or object name is given.
    void pressButton(const QString& textOrName, const QString& windowTitle = QString());
    // Types the text into the focused line edit (or the first visible one)
    // and then presses the button (Ok by default; NoButton presses none).
    void typeText(const QString& text, QMessageBox::StandardButton then = QMessageBox::Ok,
                  const QString& windowTitle = QString());
    // Types into the line edit with this object name; presses nothing.
    void typeInto(const QString& lineEditName, const QString& text, const QString& windowTitle = QString());
    // Chooses the file (or folder) in a QFileDialog and accepts it.
    void chooseFile(const QString& path, const QString& windowTitle = QString());
    // Sets a check box (by text without '&' or object name); the dialog
    // stays open for the next answer.
    void check(const QString& textOrName, bool on = true, const QString& windowTitle = QString());
    // Cancels the dialog (reject / escape).
    void reject(const QString& windowTitle = QString());
    // Presses a key (Return, Escape ...) as a user does: it goes to the
    // dialog's widget that has the keyboard focus (the dialog itself when
    // none has), so Return presses the button the user would see pressed.
    void pressKey(Qt::Key key, const QString& windowTitle = QString());
    // For tables of answers: a standard button to click, or kReturnKey for
    // the user pressing Return (which must take the box's default button).
    static constexpr int kReturnKey = -1;
    void answerWith(int buttonOrReturn, const QString& windowTitle = QString());
    // Any other answer; it is done when it returns true.
    void answer(const Action& action, const QString& windowTitle = QString());

    // Answers not yet given.
    int pending() const;
    // Waits (running the event loop) until every answer is given.
    bool waitDone(int timeoutMs = 5000);

    // One entry per answer given (a tick and a button press on the same box
    // are two): the window title, and for a message box its text after " | ".
    QStringList answered() const;
    // Titles of modal widgets closed because no answer was queued.
    QStringList unexpected() const;

    static QString describe(QWidget* modal);

private slots:
    void poll();

private:
    struct Step
    {
        QString windowTitle;
        Action action;
        int attempts;
    };
    void enqueue(const QString& windowTitle, const Action& action);

    QTimer m_timer;
    QQueue<Step> m_steps;
    QStringList m_answered;
    QStringList m_unexpected;
    QPointer<QWidget> m_idleModal;
    int m_idleTicks;
    bool m_acting;
};

} // namespace orvanetest
