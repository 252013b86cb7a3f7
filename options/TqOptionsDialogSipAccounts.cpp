// TqOptionsDialog: the SIP account tabs of the VoIP page. Each tab is one
// of the camera's accounts, named by its address; the last one, "New
// Account", is no account until the user fills it.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"
#include "ui_SIPWidget.h"

#include "cameramanagers/CoreManager.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/OptionPresets.h"
#include "options/TqSIPWidget.h"

using namespace tq;

// Builds the account tabs of the VoIP page and keeps each tab's title in step with the user name
// and host typed into it. A widget comes from createSipWidget and is hooked up by addSipWidget,
// which puts it into both sipTabWidget and m_sipWidgets; adding, closing and clearing have to keep
// these two in step. Edits come back through the widget's signals to sipAddressChanged, which
// rebuilds the address of the tab the user is on. The remaining helpers translate between provider
// names and domains, and between tab indexes and profile names.
tq::TqSIPWidget* TqOptionsDialog::createSipWidget()
{
    auto* widget = new tq::TqSIPWidget;
    Ui_SIPWidget* form = widget->ui();
    form->sipOutboundProxy->hide();
    form->addressLabel->hide();
    form->sipAddress->hide();
    const QVector<OptionPresets::SipProvider>& presets = OptionPresets::sipProviderPresets();
    for (int row = 0; row < presets.size(); ++row)
        form->sipRegistrar->addItem(presets.at(row).text, row);
    // Adding to an empty combo box selects its first entry, so the selection is cleared to keep a
    // new account from starting with a preset provider.
    form->sipRegistrar->setCurrentIndex(-1);
    return widget;
}

// For an existing account the form's sipAddress must be filled before this call, because the tab
// title is read from it. m_sipWidgets grows in the order of the calls, whatever tab index is
// passed.
void TqOptionsDialog::addSipWidget(int index, tq::TqSIPWidget* widget, bool isNew)
{
    if (!isNew)
        widget->setNewAccount(false);
    const QString text = isNew ? tr("New Account") : widget->ui()->sipAddress->text();
    m_ui->sipTabWidget->insertTab(index, widget, text);
    connect(widget, &tq::TqSIPWidget::setVOIPDirty, this, &TqOptionsDialog::setVOIPDirty);
    // sipAddressChanged is overloaded, so the cast picks the version without arguments, which
    // works on the current tab.
    connect(widget, &tq::TqSIPWidget::sipAddressChanged, this,
            static_cast<void (TqOptionsDialog::*)()>(&TqOptionsDialog::sipAddressChanged));
    connect(widget->ui()->localAccountCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::localAccountToggled);
    m_sipWidgets.append(widget);
    // The current tab need not be the one just inserted; it is when the tab widget was empty
    // before.
    if (auto* current = qobject_cast<tq::TqSIPWidget*>(m_ui->sipTabWidget->currentWidget())) {
        current->setNewAccount(false);
        sipAddressChanged(current);
    }
}

void TqOptionsDialog::sipAddressChanged()
{
    auto* current = qobject_cast<tq::TqSIPWidget*>(m_ui->sipTabWidget->currentWidget());
    if (!current)
        return;
    current->setNewAccount(false);
    sipAddressChanged(current);
}

void TqOptionsDialog::sipAddressChanged(tq::TqSIPWidget* widget)
{
    Ui_SIPWidget* form = widget->ui();
    const QString user = form->sipUserName->text();
    // Without a user name there is no address to show, so the tab keeps its title, such as "New
    // Account".
    if (user.isEmpty())
        return;
    const QString address = cameraAddress();
    const QString host = form->localAccountCheckBox->isChecked() && !address.isNull()
                             ? address
                             : form->sipRegistrar->currentText();
    const QString sipAddress = user + QLatin1Char('@') + host;
    form->addressLabel->show();
    form->sipAddress->show();
    form->sipAddress->setText(sipAddress);
    const int tab = m_ui->sipTabWidget->indexOf(widget);
    if (tab >= 0)
        m_ui->sipTabWidget->setTabText(tab, sipAddress);
}

// A local account is called by the camera's name unless the user names it.
void TqOptionsDialog::localAccountToggled(bool on)
{
    auto* current = qobject_cast<tq::TqSIPWidget*>(m_ui->sipTabWidget->currentWidget());
    // A user name already entered is never overwritten, and unticking the box leaves the name in
    // place.
    if (!on || !current || !current->ui()->sipUserName->text().isEmpty())
        return;
    if (boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(m_node)))
        current->ui()->sipUserName->setText(tq::CoreManager::nodeName(m_node));
}

// The page always shows at least one account, an empty one at worst.
void TqOptionsDialog::sipTabCloseRequest(int index)
{
    if (auto* widget = qobject_cast<tq::TqSIPWidget*>(m_ui->sipTabWidget->widget(index))) {
        m_ui->sipTabWidget->removeTab(index);
        m_sipWidgets.removeOne(widget);
        setVOIPDirty();
    }
    if (m_ui->sipTabWidget->count() == 0)
        addSipWidget(m_ui->sipTabWidget->count(), createSipWidget(), true);
}

void TqOptionsDialog::appendNewSipProfile()
{
    tq::TqSIPWidget* widget = createSipWidget();
    // Adding comes before selecting, so addSipWidget still sees the previously selected tab as
    // current and refreshes that one.
    addSipWidget(m_ui->sipTabWidget->count(), widget, true);
    m_ui->sipTabWidget->setCurrentWidget(widget);
}

// The tabs only: the template keeps its accounts until the dialog saves,
// so that reading a camera and cancelling loses nothing.
void TqOptionsDialog::clearAllSipWidgets()
{
    while (m_ui->sipTabWidget->count() > 0)
        m_ui->sipTabWidget->removeTab(0);
    // removeTab only detaches a page without deleting it, so the widgets are freed through
    // m_sipWidgets. Pointers obtained earlier from sipWidgets are invalid afterwards.
    qDeleteAll(m_sipWidgets);
    m_sipWidgets.clear();
}

QList<tq::TqSIPWidget*> TqOptionsDialog::sipWidgets() const
{
    return m_sipWidgets;
}

// Despite its name, voipOffCheckBox means telephony is on while ticked, as in the switch table
// that enables the account tabs. Until m_sipTelephonyRead is set the result is false, whatever the
// box shows.
bool TqOptionsDialog::sipTelephonySwitchedOff() const
{
    return m_sipTelephonyRead && !m_ui->voipOffCheckBox->isChecked();
}

// An empty registrar counts as local; any other must equal the camera's address exactly, and a
// null address matches none.
bool TqOptionsDialog::isLocalAccount(const QString& registrar) const
{
    if (registrar.isEmpty())
        return true;
    const QString address = cameraAddress();
    return !address.isNull() && registrar == address;
}

// ---- Registrar presets and profile names -----------------------------------------------

QString TqOptionsDialog::getAccountForEntry(const QString& text)
{
    for (const OptionPresets::SipProvider& preset : OptionPresets::sipProviderPresets()) {
        if (preset.text == text)
            return preset.domain;
    }
    // A host that is no preset passes through unchanged, here and in getEntryForAccount, so typed
    // registrars survive the translation both ways.
    return text;
}

QString TqOptionsDialog::getEntryForAccount(const QString& domain)
{
    for (const OptionPresets::SipProvider& preset : OptionPresets::sipProviderPresets()) {
        if (preset.domain == domain)
            return preset.text;
    }
    return domain;
}

// Inverse of getProfileNameFromSipWidgetIndex: "3" gives 3. A name that is not a number gives 0,
// the same as "0".
int TqOptionsDialog::getSipWidgetIndexFromProfileName(const QString& name)
{
    return name.toInt();
}

QString TqOptionsDialog::getProfileNameFromSipWidgetIndex(int index)
{
    return QString::number(index);
}
