/*
 * Implements one row of the profile editor, with its default mark, address list, account list and
 * remove button. The combo boxes are not editable, so a row can only show texts its lists hold,
 * and an empty text means that nothing is selected. New lists are loaded by refillCombo(), which
 * drops the selection, and selectText() then puts it back. The row does not remove itself; it
 * signals the request, and the dialog takes it out of its list, layout and button group.
 */
#include "doorstation/TqVoipProfileWidget.h"

#include "sessionwindow/SessionConfigurator.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace tq {

TqVoipProfileWidget::TqVoipProfileWidget(const QStringList& addresses, const QStringList& accounts,
                                         QButtonGroup* group, QWidget* parent)
    : QWidget(parent)
    , m_default(new QRadioButton(this))
    , m_address(new QComboBox(this))
    , m_account(new QComboBox(this))
{
    m_address->setObjectName(QStringLiteral("addressComboBox"));
    m_account->setObjectName(QStringLiteral("accountComboBox"));
    m_default->setObjectName(QStringLiteral("defaultRadioButton"));
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    remove->setObjectName(QStringLiteral("deleteButton"));
    connect(remove, &QPushButton::clicked, this, &TqVoipProfileWidget::deleteMe);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_default);
    layout->addWidget(m_address);
    auto* connector = new QLabel(SessionConfigurator::sProfileAccountConnectorString, this);
    connector->setObjectName(QStringLiteral("connectorLabel"));
    layout->addWidget(connector);
    layout->addWidget(m_account);
    layout->addWidget(remove);
    layout->addStretch();
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The combo box's height serves as the button's greatest width, which keeps the button roughly
    // square.
    remove->setMaximumWidth(m_account->sizeHint().height());
    // The row reads "address -> account" with nothing else to say which is
    // which: each part tells it when pointed at.
    m_default->setToolTip(tr("The profile the camera uses for its call notification."));
    m_address->setToolTip(tr("Address called: a phone number or SIP address."));
    connector->setToolTip(tr("The camera calls the address on the left through its SIP account on the right."));
    m_account->setToolTip(tr("The camera's own SIP account that places the call."));
    remove->setToolTip(tr("Removes this profile."));
    refillCombo(m_address, addresses);
    refillCombo(m_account, accounts);
    if (group) {
        // Joined first and checked second: only a member of the group takes the mark away from the
        // row that held it.
        group->addButton(m_default);
        m_default->setChecked(true);
    }
    // Rows stand one above the other at one height: the tallest control's
    // and the layout's bottom margin.
    int tallest = 0;
    // With controls 20, 22 and 24 high and a bottom margin of 9, the row is fixed at 24 + 9 = 33.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        tallest = qMax(tallest, child->sizeHint().height());
    setFixedHeight(tallest + style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
}

QString TqVoipProfileWidget::address() const
{
    return m_address->currentText();
}

QString TqVoipProfileWidget::account() const
{
    return m_account->currentText();
}

void TqVoipProfileWidget::selectAddress(const QString& text)
{
    selectText(m_address, text);
}

void TqVoipProfileWidget::selectAccount(const QString& text)
{
    selectText(m_account, text);
}

void TqVoipProfileWidget::showCameraAddress(const QString& text)
{
    // Remembered beyond this call, because refill() clears the combo box and has to add the
    // address again.
    m_cameraAddress = text;
    // The comparison ignores case, so "Door" is not added beside an existing "door"; the selection
    // then falls on the existing entry.
    if (!text.isEmpty() && m_address->findText(text, Qt::MatchFixedString) < 0)
        m_address->addItem(text);
    selectText(m_address, text);
}

void TqVoipProfileWidget::refill(const QStringList& addresses, const QStringList& accounts)
{
    // The texts are taken before the lists are replaced, as clearing a combo box loses them.
    // Indexes would not do, since an entry may have moved.
    const QString address = m_address->currentText();
    const QString account = m_account->currentText();
    refillCombo(m_address, withCameraAddress(addresses));
    refillCombo(m_account, accounts);
    selectText(m_address, address);
    selectText(m_account, account);
}

bool TqVoipProfileWidget::isDefault() const
{
    return m_default->isChecked();
}

void TqVoipProfileWidget::setDefault()
{
    m_default->setChecked(true);
}

void TqVoipProfileWidget::leaveGroup(QButtonGroup* group)
{
    if (group)
        group->removeButton(m_default);
}

void TqVoipProfileWidget::deleteMe()
{
    emit deleteClicked(this);
}

void TqVoipProfileWidget::refillCombo(QComboBox* combo, const QStringList& entries)
{
    combo->clear();
    combo->addItems(entries);
    // Qt makes the first entry current when an empty combo box is filled. Undoing that keeps a row
    // from showing an address or account nobody chose.
    combo->setCurrentIndex(-1);
}

QStringList TqVoipProfileWidget::withCameraAddress(const QStringList& addresses) const
{
    // Ignores case as selectText() does. "Door" adds nothing to a list holding "door", while a
    // list holding only "gate" becomes "gate", "Door".
    if (m_cameraAddress.isEmpty() || addresses.contains(m_cameraAddress, Qt::CaseInsensitive))
        return addresses;
    return addresses + QStringList{ m_cameraAddress };
}

void TqVoipProfileWidget::selectText(QComboBox* combo, const QString& text)
{
    // findText() gives -1 when nothing matches, which clears the selection just as an empty text
    // does.
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString));
}

} // namespace tq
