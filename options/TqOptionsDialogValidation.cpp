// TqOptionsDialog: what an apply checks before anything is saved or sent.
// A refused entry is shown on its page, focused, with the reason; nothing of
// the apply happens then.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"
#include "ui_SIPWidget.h"

#include "basis/IPAddress.h"
#include "core/TqMessageBox.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqSIPWidget.h"

#include <QLineEdit>

#include <algorithm>

namespace {

using namespace tq;

bool isLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

void focusAndSelect(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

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
    // A server name needs a DNS server to be found.
    const struct
    {
        unsigned bit;
        bool active;
        QComboBox* server;
        const char* text;
    } names[] = {
        { TimeDirty, ui.useTimeServerCheckBox->isChecked(), ui.timeServerComboBox,
          QT_TR_NOOP("Please enter a DNS address when using a name as NTP server address!") },
        { MailDirty, true, ui.smtpComboBox,
          QT_TR_NOOP("Please enter a DNS address when using a name as SMTP server address!") },
    };
    for (const auto& name : names) {
        const QString server = name.server->currentText();
        if (!(m_dirty & name.bit) || !name.active || server.isEmpty() || isAddress(server)
            || !ui.dnsComboBox->currentText().isEmpty())
            continue;
        TqMessageBox box(QMessageBox::Critical, tr(name.text), QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.ask() == QMessageBox::Ok) {
            ui.optionsTabWidget->setCurrentIndex(2);
            ui.dnsComboBox->setFocus(Qt::OtherFocusReason);
        } else {
            focusAndSelect(name.server);
        }
        return false;
    }
    if ((m_dirty & RecordingDirty) && ui.checkMaxAge->isChecked() && maxAgeInDays() == 0.0) {
        ui.spinMaxAgeDays->setFocus(Qt::OtherFocusReason);
        TqMessageBox::critical(this, tr("Please enter a valid maximum age for your recordings!"));
        return false;
    }
    return true;
}

// Patch values are written as typed: a line break would add lines of its
// own, a ":" would add fields to a SIP account's line, and the camera takes
// passwords in Latin-1 only. Such an entry is refused on its page.
bool TqOptionsDialog::validatePatchTexts()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    struct Field
    {
        unsigned bit;
        QWidget* widget;
        QString text;
        bool noColon;
        bool latin1;
    };
    QList<Field> fields = {
        { ConnectionDirty, ui.routerLineEdit, ui.routerLineEdit->text(), true, false },
        { ConnectionDirty, ui.dnsComboBox, ui.dnsComboBox->currentText(), false, false },
        { TimeDirty, ui.timeServerComboBox, ui.timeServerComboBox->currentText(), false, false },
        { MailDirty, ui.smtpComboBox, ui.smtpComboBox->currentText(), false, false },
        { MailDirty, ui.pop3LineEdit, ui.pop3LineEdit->text(), false, false },
        { MailDirty, ui.userNameLineEdit, ui.userNameLineEdit->text(), false, false },
        { MailDirty, ui.passWordLineEdit, ui.passWordLineEdit->text(), false, true },
        { RecordingDirty, ui.serverAddress, ui.serverAddress->text(), false, false },
        { RecordingDirty, ui.serverShare, ui.serverShare->text(), false, false },
        { RecordingDirty, ui.serverUserName, ui.serverUserName->text(), false, false },
        { RecordingDirty, ui.serverPassWord, ui.serverPassWord->text(), false, false },
    };
    for (tq::TqSIPWidget* sip : m_sipWidgets) {
        Ui_SIPWidget* form = sip->ui();
        fields.append({ VOIPDirty, form->sipUserName, form->sipUserName->text(), true, false });
        fields.append({ VOIPDirty, form->sipID, form->sipID->text(), true, false });
        fields.append({ VOIPDirty, form->sipPassword, form->sipPassword->text(), true, true });
        fields.append({ VOIPDirty, form->sipRegistrar, form->sipRegistrar->currentText(), true, false });
    }
    for (const Field& field : fields) {
        if (!(m_dirty & field.bit))
            continue;
        if (hasLineBreak(field.text) || (field.noColon && field.text.contains(QLatin1Char(':')))
            || (field.latin1 && !isLatin1(field.text))) {
            refuseField(field.widget, tr("This entry contains characters that cannot be sent to the camera."));
            return false;
        }
    }
    return true;
}

// The refused field is shown on its page, focused, with the reason.
void TqOptionsDialog::refuseField(QWidget* field, const QString& text)
{
    for (QWidget* page = field; page; page = page->parentWidget()) {
        const int tab = m_ui->optionsTabWidget->indexOf(page);
        if (tab >= 0) {
            m_ui->optionsTabWidget->setCurrentIndex(tab);
            break;
        }
    }
    focusAndSelect(field);
    TqMessageBox::critical(this, text);
}
