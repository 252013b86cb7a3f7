/*
 * Lets the user edit the stored list of call addresses. The constructor copies the addresses from
 * VoipSettings into an editable list, and adding, removing and typing change only that list.
 * accept() cleans the texts and writes them back as a whole, while reject() leaves the settings as
 * they were.
 */
#include "doorstation/TqNumberEditDialog.h"

#include "LogQt.h"
#include "doorstation/VoipSettings.h"
#include "guitools/RowHeightDelegate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

constexpr int kRowHeight = 24;
// A list item is not editable by default; without this flag neither a double-click nor editItem()
// would open an editor.
constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

} // namespace

TqNumberEditDialog::TqNumberEditDialog(QWidget* parent)
    : QDialog(parent)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("numberEditDialog"));
    setWindowTitle(tr("Edit VoIP Addresses"));
    m_list->setObjectName(QStringLiteral("addressList"));
    // Unsorted, because the order of the rows is the order that is stored.
    m_list->setSortingEnabled(false);
    // The view does not take ownership of its delegate, so the list is made its parent.
    m_list->setItemDelegate(new RowHeightDelegate(kRowHeight, m_list));
    m_list->setAlternatingRowColors(true);
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    for (const QString& address : VoipSettings::addresses()) {
        auto* item = new QListWidgetItem(address, m_list);
        item->setFlags(kItemFlags);
    }

    m_list->setToolTip(tr("The phone numbers and SIP addresses a camera can call when an event occurs.<br>"
                          "Double-click an entry to change it."));
    auto* add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("addButton"));
    add->setToolTip(tr("Adds a phone number or SIP address, e.g. 100 or reception@sip.example.com."));
    auto* remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("removeButton"));
    remove->setToolTip(tr("Removes the selected address."));
    connect(add, &QPushButton::clicked, this, &TqNumberEditDialog::addPhoneNumber);
    connect(remove, &QPushButton::clicked, this, &TqNumberEditDialog::removePhoneNumber);
    auto* buttonsColumn = new QVBoxLayout;
    buttonsColumn->addWidget(add);
    buttonsColumn->addWidget(remove);
    buttonsColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_list);
    top->addLayout(buttonsColumn);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &TqNumberEditDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &TqNumberEditDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
}

TqNumberEditDialog::~TqNumberEditDialog() = default;

QStringList TqNumberEditDialog::cleanedAddresses(const QStringList& texts)
{
    QStringList addresses;
    for (const QString& text : texts) {
        // Texts are compared exactly, case and spaces included: "100", "", "200", "100" becomes
        // "100", "200", while "100 " would stay as a separate entry.
        if (!text.isEmpty() && !addresses.contains(text))
            addresses.append(text);
    }
    return addresses;
}

void TqNumberEditDialog::accept()
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts.append(m_list->item(row)->text());
    // Rows left empty by Add are dropped here, so the user need not remove them.
    const QStringList addresses = cleanedAddresses(texts);
    VoipSettings::setAddresses(addresses);
    TQ_LOG(1) << L"TqNumberEditDialog::accept - " << addresses.size() << L" call addresses stored";
    QDialog::accept();
}

void TqNumberEditDialog::reject()
{
    QDialog::reject();
}

void TqNumberEditDialog::addPhoneNumber()
{
    // An item built with the list as parent appends itself as the last row.
    auto* item = new QListWidgetItem(QString(), m_list);
    // Set before editItem(), which needs the editable flag.
    item->setFlags(kItemFlags);
    m_list->setCurrentItem(item);
    m_list->editItem(item);
    // A list's editor has no frame: empty in a new row it cannot be seen.
    // Framed and saying what it takes, the user sees where to type.
    if (auto* editor = qobject_cast<QLineEdit*>(m_list->indexWidget(m_list->currentIndex()))) {
        editor->setFrame(true);
        editor->setPlaceholderText(tr("Phone number or SIP address"));
    }
}

void TqNumberEditDialog::removePhoneNumber()
{
    // The row is -1 when nothing is current, for instance in an empty list. takeItem() hands the
    // item over to the caller, who must delete it.
    const int row = m_list->currentRow();
    if (row >= 0)
        delete m_list->takeItem(row);
}

} // namespace tq
