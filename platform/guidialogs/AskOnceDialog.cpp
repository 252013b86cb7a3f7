/*
 * Asks a question in a message box and can remember the answer under a key, so that later calls
 * return it without showing a box. Both askAgain and askMore go through ask(), which looks for a
 * stored answer first, then shows the box and stores the result if the user ticked the check box.
 * They differ in the result: 1 or 0 for askAgain, the button's number for askMore. Both kinds
 * share one group, so a key must stay with one of them. The value -1 means that nothing is stored.
 */
#include "guidialogs/AskOnceDialog.h"

#include "appsettings/ApplSettings.h"
#include "commontools/ReportingSettings.h"
#include "LogQt.h"

#include <QCheckBox>
#include <QSettings>

namespace tq {

namespace {

// Another settings object on the caller's file: the remembered answers are
// kept at the top of the file whatever group the caller has open. Objects
// on the same file share their state within the process.
class AnswerStore
{
public:
    explicit AnswerStore(QSettings& settings)
        : m_settings(settings.fileName(), settings.format())
    {
        m_settings.beginGroup(QLatin1String(kGroupAskOnce));
    }
    ~AnswerStore() { m_settings.endGroup(); }
    QSettings& operator()() { return m_settings; }

private:
    ReportingSettings m_settings;
};

// QSettings takes a slash as a group separator and turns a backslash into one, so such a key would
// land in a subgroup. An empty key names no entry.
bool validKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

} // namespace

AskOnceDialog::AskOnceDialog(QWidget* parent, const QString& title, const QString& text,
                             const QString& informativeText, QMessageBox::StandardButtons buttons,
                             QMessageBox::Icon icon, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
    , m_dontAskAgain(new QCheckBox(tr("Don't ask me again"), this))
{
    setObjectName(QStringLiteral("askOnceDialog"));
    m_dontAskAgain->setObjectName(QStringLiteral("dontAskAgainCheckBox"));
    if (!informativeText.isEmpty())
        setInformativeText(informativeText);
    // The message box places the check box in its layout and takes ownership of it.
    setCheckBox(m_dontAskAgain);
}

AskOnceDialog::~AskOnceDialog() = default;

bool AskOnceDialog::dontAskAgain() const
{
    return m_dontAskAgain->isChecked();
}

int AskOnceDialog::askAgain(QWidget* parent, const QString& title, const QString& text,
                            const QString& informativeText, QSettings& settings, const QString& key,
                            QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, Qt::WindowFlags flags)
{
    return ask(false, parent, title, text, informativeText, settings, key, buttons, icon, flags);
}

int AskOnceDialog::askMore(QWidget* parent, const QString& title, const QString& text,
                           const QString& informativeText, QSettings& settings, const QString& key,
                           QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, Qt::WindowFlags flags)
{
    return ask(true, parent, title, text, informativeText, settings, key, buttons, icon, flags);
}

int AskOnceDialog::ask(bool more, QWidget* parent, const QString& title, const QString& text,
                       const QString& informativeText, QSettings& settings, const QString& key,
                       QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, Qt::WindowFlags flags)
{
    // A bad key does not stop the question: it is asked each time, with the check box hidden and
    // nothing stored.
    const bool remember = validKey(key);
    if (!remember)
        TQ_LOG(2) << L"tq::AskOnceDialog - invalid key, the answer cannot be remembered: " << key;
    if (remember) {
        const int stored = value(settings, key);
        if (stored != -1) {
            TQ_LOG(1) << L"tq::AskOnceDialog - answered from the settings: " << key << L" = " << stored;
            // Returned as stored, without a check that it belongs to the buttons offered now.
            return stored;
        }
    }

    AskOnceDialog box(parent, title, text, informativeText, buttons, icon, flags);
    box.m_dontAskAgain->setVisible(remember);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Without a clicked button the result is 0 in both modes, as NoButton is 0.
    const QMessageBox::StandardButton button = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    const QMessageBox::ButtonRole role = clicked ? box.buttonRole(clicked) : QMessageBox::InvalidRole;
    const bool accepted =
        role == QMessageBox::AcceptRole || role == QMessageBox::YesRole || role == QMessageBox::ApplyRole;
    // With Yes clicked, askAgain gives 1 and askMore gives 16384 (QMessageBox::Yes). With No,
    // askAgain gives 0.
    const int result = more ? int(button) : (accepted ? 1 : 0);

    // Cancel and other buttons with the reject role are not remembered even with the box ticked,
    // since that would silently cancel each later call. No has a role of its own and is
    // remembered.
    const bool answered = button != QMessageBox::NoButton && role != QMessageBox::RejectRole;
    if (remember && answered && box.dontAskAgain()) {
        set(settings, key, result);
        TQ_LOG(1) << L"tq::AskOnceDialog - answer remembered: " << key << L" = " << result;
    }
    return result;
}

int AskOnceDialog::value(QSettings& settings, const QString& key)
{
    if (!validKey(key))
        return -1;
    AnswerStore store(settings);
    bool ok = false;
    const int stored = store().value(key).toInt(&ok);
    // A missing entry fails the conversion just as unreadable text does, so both lead to the
    // question being asked.
    return ok ? stored : -1;
}

int AskOnceDialog::value(const QString& key)
{
    ApplSettings settings;
    return value(settings, key);
}

// Stores an answer without asking. Storing -1 has the effect of no answer, as value() gives the
// same number for both; an invalid key is ignored.
void AskOnceDialog::set(QSettings& settings, const QString& key, int answer)
{
    if (!validKey(key))
        return;
    AnswerStore store(settings);
    store().setValue(key, answer);
}

void AskOnceDialog::set(const QString& key, int answer)
{
    ApplSettings settings;
    set(settings, key, answer);
}

void AskOnceDialog::reset(QSettings& settings)
{
    // Opened at the top level and not through AnswerStore: inside the group, remove() would look
    // for a subgroup of the same name. Removing the group deletes the answers of all keys in it.
    ReportingSettings store(settings.fileName(), settings.format());
    store.remove(QLatin1String(kGroupAskOnce));
    TQ_LOG(1) << L"tq::AskOnceDialog::reset - every question is asked again";
}

} // namespace tq
