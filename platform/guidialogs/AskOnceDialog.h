#pragma once

#include <QMessageBox>
#include <QString>

class QCheckBox;
class QSettings;

namespace tq {

// A message box whose user can choose not to see it again ("Don't ask me
// again"). The answer given then is remembered under the question's key and
// answered from then on without showing anything. All remembered answers
// live in one settings group (kGroupAskOnce) of the settings file given, so
// reset() brings every question back at once; the caller's current group
// is never touched.
class AskOnceDialog : public QMessageBox
{
    Q_OBJECT
public:
    AskOnceDialog(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
                  QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, Qt::WindowFlags flags = {});
    ~AskOnceDialog() override;

    // State of the "Don't ask me again" check box.
    bool dontAskAgain() const;

    // Asks unless the key holds an answer. Result 1 when the user accepted
    // (Ok, Yes, Yes to All, Save, Apply ...), 0 for any other answer. With
    // the check box ticked the answer (1 or 0) is remembered; an escape or
    // Cancel answer is never remembered.
    static int askAgain(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
                        QSettings& settings, const QString& key, QMessageBox::StandardButtons buttons,
                        QMessageBox::Icon icon, Qt::WindowFlags flags = {});

    // Like askAgain, for questions with more than two answers: the result is
    // the button (a QMessageBox::StandardButton value), and that button is
    // what is remembered. QMessageBox::NoButton when the box was closed
    // without an answer.
    static int askMore(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
                       QSettings& settings, const QString& key, QMessageBox::StandardButtons buttons,
                       QMessageBox::Icon icon, Qt::WindowFlags flags = {});

    // The remembered answer of a key; -1 when there is none.
    static int value(QSettings& settings, const QString& key);
    static int value(const QString& key);
    // Remembers an answer as if the user had silenced the question.
    static void set(QSettings& settings, const QString& key, int answer);
    static void set(const QString& key, int answer);
    // Forgets every remembered answer.
    static void reset(QSettings& settings);

private:
    static int ask(bool more, QWidget* parent, const QString& title, const QString& text,
                   const QString& informativeText, QSettings& settings, const QString& key,
                   QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, Qt::WindowFlags flags);

    QCheckBox* m_dontAskAgain;
};

} // namespace tq
