/*
 * Wraps the form for one SIP account and turns edits in its fields into two signals: one asks for
 * the shown address to be updated, the other reports unsaved VoIP settings. Whoever receives them
 * reads the fields through ui().
 */
#include "options/TqSIPWidget.h"

#include "ui_SIPWidget.h"

namespace tq {

TqSIPWidget::TqSIPWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_SIPWidget)
{
    m_ui->setupUi(this);
    for (QLineEdit* edit : { m_ui->sipUserName, m_ui->sipID, m_ui->sipPassword }) {
        connect(edit, &QLineEdit::textChanged, this, &TqSIPWidget::sipAddress);
        // Signal connected to signal: setVOIPDirty() is passed on without a slot between.
        connect(edit, &QLineEdit::textChanged, this, &TqSIPWidget::setVOIPDirty);
    }
    connect(m_ui->sipRegistrar, &QComboBox::editTextChanged, this, &TqSIPWidget::sipAddress);
    connect(m_ui->localAccountCheckBox, &QCheckBox::toggled, this, &TqSIPWidget::sipAddress);
    connect(m_ui->sipOutboundProxy, &QCheckBox::toggled, this, &TqSIPWidget::setVOIPDirty);
    connect(m_ui->localAccountCheckBox, &QCheckBox::toggled, this, &TqSIPWidget::setVOIPDirty);
}

TqSIPWidget::~TqSIPWidget()
{
    delete m_ui;
}

Ui_SIPWidget* TqSIPWidget::ui() const
{
    return m_ui;
}

bool TqSIPWidget::isNewAccount() const
{
    return m_newAccount;
}

void TqSIPWidget::setNewAccount(bool isNew)
{
    m_newAccount = isNew;
}

void TqSIPWidget::sipAddress()
{
    // This only ever hides the row; showing it again is left to the receiver of
    // sipAddressChanged().
    if (m_ui->sipUserName->text().isEmpty() && m_ui->sipRegistrar->currentText().isEmpty()) {
        m_ui->addressLabel->hide();
        m_ui->sipAddress->hide();
        m_ui->sipAddress->clear();
    }
    emit sipAddressChanged();
}

} // namespace tq
