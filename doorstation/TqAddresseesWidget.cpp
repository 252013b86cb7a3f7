/*
 * Fills one tree with contacts and their assigned users and another with the users to drag from,
 * then writes the assignment back on request. initDialog() builds the items from the sessions,
 * drops and the Delete key change the user items below a contact, and commitConfig() turns those
 * children back into id lists. Until then the contacts tree alone holds the edits. The ids stored
 * under eRoleId tie the items to the maps read from the concierge session.
 */
#include "doorstation/TqAddresseesWidget.h"

#include "actiontable/ApplActionIcon.h"
#include "sessionwindow/SessionConfigurator.h"
#include "LogQt.h"
#include "deviceproperties/SBellUser.h"
#include "doorstation/TqAddresseesGroupWidget.h"
#include "doorstation/TqAddresseesUserWidget.h"
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tq {

// Both trees return this type from mimeTypes(), which is how the drop target recognizes the drag
// source's data.
const char TqAddresseesWidget::kMimeType[] = "application/Orvane/addressees/user";

// ---- Items -------------------------------------------------------------------------

TqAddresseesWidget::TqAddresseeAbstractItem::~TqAddresseeAbstractItem() = default;

long TqAddresseesWidget::TqAddresseeAbstractItem::id() const
{
    return long(data(0, eRoleId).toLongLong());
}

TqAddresseesWidget::TqAddresseeItem::TqAddresseeItem(long id, const QString& name)
    : TqAddresseeAbstractItem(eContact)
{
    // Not selectable, so a contact does not turn up in selectedItems(), from which the Delete key
    // takes what it removes.
    setFlags(Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    setText(0, name);
    setData(0, eRoleId, QVariant::fromValue(id));
    setIcon(0, contactIcon());
}

TqAddresseesWidget::TqUserItem::TqUserItem(long id, const QString& name, const QString& number,
                                           const QString& note, bool flag)
    : TqAddresseeAbstractItem(eUser)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    setText(0, name);
    // Stored as a long on purpose: the drag streams this variant as it is, and the drop accepts an
    // id only as QMetaType::Long.
    setData(0, eRoleId, QVariant::fromValue(id));
    setData(0, eRoleNumber, number);
    setData(0, eRoleNote, note);
    setData(0, eRoleFlag, flag);
    setIcon(0, userIcon());
    if (flag) {
        QFont bold = font(0);
        bold.setWeight(QFont::Bold);
        setFont(0, bold);
    }
}

TqAddresseesWidget::TqUserItem::TqUserItem(long id, const SBellUser& user)
    : TqUserItem(id, user.name, user.number, user.note, user.flag)
{
}

// The pictures are no files of the program: they are drawn as the action
// icons are (the desktop theme's, else a tile), and their stream form holds
// no picture, which keeps a drag's data small.
QIcon TqAddresseesWidget::contactIcon()
{
    return QIcon(new ApplActionIcon(QStringLiteral("Grp"), ApplActionIcon::eUser, 0, QStringLiteral("system-users")));
}

QIcon TqAddresseesWidget::userIcon()
{
    // QIcon takes ownership of the engine. The drop compares the engine's name in the stream, so a
    // user icon drawn by a different engine would get the drag refused.
    return QIcon(new ApplActionIcon(QStringLiteral("Usr"), ApplActionIcon::eUser, 0, QStringLiteral("avatar-default")));
}

// ---- Widget ------------------------------------------------------------------------

TqAddresseesWidget::TqAddresseesWidget(const boost::shared_ptr<IConciergeSession>& concierge,
                                       const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_concierge(concierge)
    , m_session(session)
    , m_contacts(new TqAddresseesGroupWidget(this))
    , m_users(new TqAddresseesUserWidget(this))
{
    setObjectName(QStringLiteral("TqAddresseesWidget"));
    resize(455, 337);
    setWindowTitle(QCoreApplication::translate("TqAddresseesWidget", "Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* contactsLabel = new QLabel(QCoreApplication::translate("TqAddresseesWidget", "Contact No."), this);
    contactsLabel->setObjectName(QStringLiteral("label"));
    auto* usersLabel = new QLabel(QCoreApplication::translate("TqAddresseesWidget", "Personal No."), this);
    usersLabel->setObjectName(QStringLiteral("label_2"));
    m_contacts->setObjectName(QStringLiteral("addresseesWidget"));
    m_users->setObjectName(QStringLiteral("usersWidget"));
    grid->addWidget(contactsLabel, 0, 0);
    grid->addWidget(usersLabel, 0, 2);
    grid->addWidget(m_contacts, 1, 0);
    grid->addWidget(m_users, 1, 2);
    outer->addLayout(grid);
    initDialog();
}

TqAddresseesWidget::~TqAddresseesWidget() = default;

// Rebuilds both trees from the sessions. Clearing deletes the items, so a repeated call discards
// edits that were not committed.
void TqAddresseesWidget::initDialog()
{
    m_users->clear();
    const QMap<long, SBellUser> users = SessionConfigurator::getBellUsers(m_concierge);
    for (auto user = users.constBegin(); user != users.constEnd(); ++user)
        m_users->addTopLevelItem(new TqUserItem(user.key(), user.value()));

    const SBellConfig config = SessionConfigurator::getBellConfig(m_session);
    m_contacts->clear();
    const QMap<long, SBellAddressee> addressees =
        SessionConfigurator::getBellAddressees(m_concierge, config.numberOfBells);
    for (auto addressee = addressees.constBegin(); addressee != addressees.constEnd(); ++addressee) {
        auto* contact = new TqAddresseeItem(addressee.key(), addressee->name);
        m_contacts->addTopLevelItem(contact);
        for (const long id : addressee->users) {
            // An assigned id without a user gets no item, and commitConfig() writes only what has
            // one. With users 1 and 2 and a contact holding 1 and 5, only 1 is shown, and a commit
            // leaves that contact with 1 alone.
            if (users.contains(id))
                contact->addChild(new TqUserItem(id, users.value(id)));
            else
                TQ_LOG(3) << L"TqAddresseesWidget::initDialog() -> user " << id << L" not in users map!";
        }
    }
    m_contacts->expandAll();
}

// Reads the maps afresh and replaces only their user lists, so the other fields of an addressee go
// back as they were read. An addressee without an item in the tree keeps its users too.
void TqAddresseesWidget::commitConfig()
{
    const SBellConfig config = SessionConfigurator::getBellConfig(m_session);
    QMap<long, SBellAddressee> addressees = SessionConfigurator::getBellAddressees(m_concierge, config.numberOfBells);
    const QMap<long, SBellUser> users = SessionConfigurator::getBellUsers(m_concierge);
    for (int i = 0; i < m_contacts->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_contacts->topLevelItem(i);
        if (item->type() != TqAddresseeAbstractItem::eContact) {
            TQ_LOG(3) << L"TqAddresseesWidget::commitConfig() -> topLevelItem not of type addressee!";
            continue;
        }
        const long contactId = static_cast<TqAddresseeAbstractItem*>(item)->id();
        // Looked up with find(), since operator[] would add an empty addressee for an unknown id.
        auto addressee = addressees.find(contactId);
        if (addressee == addressees.end()) {
            TQ_LOG(3) << L"TqAddresseesWidget::commitConfig() -> addressee map does not contain id " << contactId;
            continue;
        }
        // The children are the complete new list, so the old one goes first. A contact whose users
        // were all deleted has no children and ends up empty.
        addressee->users.clear();
        for (int c = 0; c < item->childCount(); ++c) {
            const long userId = long(item->child(c)->data(0, eRoleId).toLongLong());
            // A dropped item carries the id from the drag's data, which the drop does not look up
            // among the users. An id unknown to the concierge session is therefore left out here.
            if (!users.contains(userId)) {
                TQ_LOG(3) << L"TqAddresseesWidget::commitConfig() -> users map does not contain id " << userId;
                continue;
            }
            TQ_LOG(1) << L"TqAddresseesWidget::commitConfig() -> addressee " << contactId << L" -> user " << userId;
            addressee->users.append(userId);
        }
    }
    // Handed over once, after the loop, so the session receives the assignment of all contacts
    // together.
    SessionConfigurator::setBellAddressees(m_concierge, m_session, addressees);
}

} // namespace tq
