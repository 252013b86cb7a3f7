// TqOptionsDialog: what an apply checks before anything is saved or sent.
// A refused entry is shown on its page, focused, with the reason; nothing of
// the apply happens then.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"
#include "ui_SIPWidget.h"

#include "cameramanagers/PatchValue.h"
#include "basis/IPAddress.h"
#include "core/TqMessageBox.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqSIPWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace {

using namespace tq;

// A field as the user knows it: its label without the colon.
QString fieldName(const QLabel* label)
{
    // Strips the shortcut marker and one closing colon, so "&User name:" appears as "User name" in
    // the message.
    QString name = label->text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Selecting the text lets the user type over the refused entry at once. A combo has a line edit
// only if it is editable, hence the second test; other widgets just get the focus.
void focusAndSelect(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

// Runs the checks in turn and stops at the first that fails, so the user deals with one problem at
// a time. False also covers a question the user cancelled, not just a wrong entry.
bool TqOptionsDialog::validate()
{
    if ((m_dirty & BellRulesDirty) && !m_ui->doorBellWidget->checkStations())
        return false;
    if (!validateAddresses())
        return false;
    return validatePatchTexts();
}

bool TqOptionsDialog::validateAddresses()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    // Accepts IPv4 addresses alone. For router and DNS server anything else is refused unless the
    // field is empty; for the servers further down it merely separates addresses from names.
    const auto isAddress = [](const QString& text) { return tq::IPAddress::isIPv4Address(text); };
    if (m_dirty & ConnectionDirty) {
        const QString dns = ui.dnsComboBox->currentText();
        if (!dns.isEmpty() && !isAddress(dns)) {
            refuseField(ui.dnsComboBox, tr("Please enter a valid IP address!"));
            return false;
        }
        const QString router = ui.routerLineEdit->text();
        if (!router.isEmpty() && !isAddress(router)) {
            refuseField(ui.routerLineEdit, tr("Please enter a valid IP address!"));
            return false;
        }
        // The question appears when the route itself was changed, not for other edits on the page.
        // The field gets the focus first, so that after a cancel the user is back at it. An answer
        // other than Ok ends the apply.
        if (m_dirty & RouterDirty) {
            focusAndSelect(ui.routerLineEdit);
            TqMessageBox box(QMessageBox::Question, tr("Do you really want to change the default route?"),
                             QMessageBox::Ok | QMessageBox::Cancel, this, tr("Router (Gateway)"));
            box.setInformativeText(tr("Please note that the camera(s) may not be reachable via Internet after "
                                      "changing the gateway IP address."));
            box.setWindowModal();
            if (box.ask() != QMessageBox::Ok)
                return false;
        }
    }
    // Time from a time server needs one named.
    if ((m_dirty & TimeDirty) && ui.useTimeServerCheckBox->isChecked()
        && ui.timeServerComboBox->currentText().trimmed().isEmpty()) {
        // The text is trimmed for this test, so blanks alone count as no server.
        refuseField(ui.timeServerComboBox,
                    tr("Please enter a time server address when synchronizing with a time server (NTP)!"));
        return false;
    }
    // A server name needs a DNS server to be found.
    const struct
    {
        unsigned bit;
        // Whether the server is in use: the time server matters just while its box is ticked, the
        // SMTP server whenever the mail page is dirty.
        bool active;
        QComboBox* server;
        // QT_TR_NOOP only marks the text for translation; the tr() call at the message box looks
        // it up when it is shown.
        const char* text;
    } names[] = {
        { TimeDirty, ui.useTimeServerCheckBox->isChecked(), ui.timeServerComboBox,
          QT_TR_NOOP("Please enter a DNS address when using a name as NTP server address!") },
        { MailDirty, true, ui.smtpComboBox,
          QT_TR_NOOP("Please enter a DNS address when using a name as SMTP server address!") },
    };
    for (const auto& name : names) {
        // A row needs action when its page is dirty, the server is in use and given as a name, and
        // the DNS field is empty. The DNS text is read from the editor, so one just typed in
        // counts.
        const QString server = name.server->currentText();
        if (!(m_dirty & name.bit) || !name.active || server.isEmpty() || isAddress(server)
            || !ui.dnsComboBox->currentText().isEmpty())
            continue;
        TqMessageBox box(QMessageBox::Critical, tr(name.text), QMessageBox::Ok | QMessageBox::Cancel, this);
        // Both answers end the apply; they differ in where the user lands. Ok leads to the DNS
        // field, Cancel back to the server's name.
        if (box.ask() == QMessageBox::Ok) {
            // A fixed index: it has to stay that of the tab holding the DNS field if tabs are
            // moved or added.
            ui.optionsTabWidget->setCurrentIndex(2);
            focusAndSelect(ui.dnsComboBox);
        } else {
            focusAndSelect(name.server);
        }
        return false;
    }
    // The age is compared with exactly 0, and just when the limit is switched on.
    if ((m_dirty & RecordingDirty) && ui.checkMaxAge->isChecked() && maxAgeInDays() == 0.0) {
        ui.spinMaxAgeDays->setFocus(Qt::OtherFocusReason);
        TqMessageBox::critical(this, tr("Please enter a valid maximum age for your recordings!"));
        return false;
    }
    return true;
}

// Patch values are written as typed: a line end or other control
// character would add lines of its own, a ":" would add fields to a SIP
// account's line or a port to a server, and the camera takes passwords in
// Latin-1 only and each value up to its length (tq::PatchValue). Such an
// entry is refused on its page, naming the field and what it contains.
bool TqOptionsDialog::validatePatchTexts()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    using tq::PatchValue;
    const QString colon = QStringLiteral(":");
    struct Field
    {
        // The dirty bit decides whether the row is checked at all, widget and label serve the
        // refusal, and kind gives the length limit. The text is a copy taken while the list is
        // built.
        unsigned bit;
        QWidget* widget;
        const QLabel* label;
        QString text;
        PatchValue::EKind kind;
        QString separators;
        bool latin1;
    };
    // The order of the rows decides which of several bad entries is reported first. A colon among
    // the separators keeps ports out of router, SMTP and POP3 server, while the DNS and time
    // server rows do not refuse one as a separator.
    QList<Field> fields = {
        { ConnectionDirty, ui.routerLineEdit, ui.label_13, ui.routerLineEdit->text(), PatchValue::eHost, colon, false },
        { ConnectionDirty, ui.dnsComboBox, ui.label_6, ui.dnsComboBox->currentText(), PatchValue::eHost, {}, false },
        { TimeDirty, ui.timeServerComboBox, ui.timeServerLabel, ui.timeServerComboBox->currentText(),
          PatchValue::eHost, {}, false },
        { MailDirty, ui.smtpComboBox, ui.label_10, ui.smtpComboBox->currentText(), PatchValue::eHost, colon, false },
        { MailDirty, ui.pop3LineEdit, ui.pop3Label, ui.pop3LineEdit->text(), PatchValue::eHost, colon, false },
        { MailDirty, ui.userNameLineEdit, ui.userNameLabel, ui.userNameLineEdit->text(), PatchValue::eCredential, {},
          false },
        { MailDirty, ui.passWordLineEdit, ui.passWordLabel, ui.passWordLineEdit->text(), PatchValue::eCredential, {},
          true },
        { RecordingDirty, ui.serverAddress, ui.labelServer, ui.serverAddress->text(), PatchValue::eHost, {}, false },
        { RecordingDirty, ui.serverShare, ui.label_17, ui.serverShare->text(), PatchValue::eText, {}, false },
        { RecordingDirty, ui.serverUserName, ui.label_16, ui.serverUserName->text(), PatchValue::eCredential, {},
          false },
        { RecordingDirty, ui.serverPassWord, ui.label_35, ui.serverPassWord->text(), PatchValue::eCredential, {},
          false },
    };
    // The last tab is included, because saveVoip stores it too once it has been filled in.
    for (tq::TqSIPWidget* sip : m_sipWidgets) {
        Ui_SIPWidget* form = sip->ui();
        fields.append({ VOIPDirty, form->sipUserName, form->label_9, form->sipUserName->text(),
                        PatchValue::eCredential, colon, false });
        fields.append(
            { VOIPDirty, form->sipID, form->label_4, form->sipID->text(), PatchValue::eCredential, colon, false });
        fields.append({ VOIPDirty, form->sipPassword, form->label_5, form->sipPassword->text(),
                        PatchValue::eCredential, colon, true });
        // Checks the registrar as it stands in the combo, before saveVoip passes it through
        // getAccountForEntry.
        fields.append({ VOIPDirty, form->sipRegistrar, form->label_8, form->sipRegistrar->currentText(),
                        PatchValue::eHost, colon, false });
    }
    for (const Field& field : fields) {
        if (!(m_dirty & field.bit))
            continue;
        const int refused = PatchValue::refusedAt(field.text, field.separators, field.latin1);
        const int bound = PatchValue::maxLength(field.kind);
        // A negative position means no character was refused. The limit is inclusive, so a text of
        // exactly that length passes.
        if (refused < 0 && field.text.size() <= bound)
            continue;
        // The length case comes first because the others read the character at the refused
        // position, which must not be negative. Line ends are tested before control characters,
        // since a line feed is one of those as well and would get the vaguer wording.
        QString what;
        if (refused < 0)
            what = tr("more than %1 characters").arg(bound);
        else if (PatchValue::isLineEnd(field.text.at(refused)))
            what = tr("a line break");
        else if (field.text.at(refused).category() == QChar::Other_Control)
            what = tr("a control character");
        else
            what = tr("the character \"%1\"").arg(field.text.at(refused));
        // Both values go into one arg() call, which fills the places in a single pass. A percent
        // sign in the refused character or the label is therefore not taken for a place holder.
        refuseField(field.widget, tr("The entry \"%1\" contains %2, which cannot be sent to the camera.")
                                      .arg(fieldName(field.label), what));
        return false;
    }
    return true;
}

// The refused field is shown on its page, focused, with the reason.
void TqOptionsDialog::refuseField(QWidget* field, const QString& text)
{
    // The options page and, on the VoIP page, the account's tab.
    for (QWidget* page = field; page; page = page->parentWidget()) {
        // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's
        // grandparent, not its parent. The walk goes on after a hit, which brings up the account's
        // tab first and then the options page around it.
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    // Follows the page change, so the focus goes to a field that is in view, and precedes the
    // message, so the user sees the marked entry behind it.
    focusAndSelect(field);
    TqMessageBox::critical(this, text);
}
