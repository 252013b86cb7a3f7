// Fuzz target: data dropped on the contacts of the addressees dialog
// (tq::TqAddresseesGroupWidget), as another program's drag would bring it:
// the input is the payload of the users' drag type, dropped on a contact
// through the tree's model as a drag ends.
// What must hold for any input: no crash, no sanitizer finding; a refused
// drop changes nothing; an accepted one adds only users (never a contact),
// at most the bound of a drop, each name once; and the users it added,
// dragged from the users list as the program drags them and dropped on an
// empty contact, arrive there the same (name, id, number, note, flag; the
// drag keeps no order).

#include "FuzzSupport.h"

#include "doorstation/TqAddresseesGroupWidget.h"
#include "doorstation/TqAddresseesUserWidget.h"
#include "doorstation/TqAddresseesWidget.h"

#include <QMimeData>
#include <QSet>

#include <algorithm>
#include <memory>

using tq::TqAddresseesGroupWidget;
using tq::TqAddresseesUserWidget;
using tq::TqAddresseesWidget;

namespace {

TqAddresseesGroupWidget* s_contacts = nullptr;
TqAddresseesUserWidget* s_users = nullptr;

// What a user item carries, in the order the users list writes it.
QStringList userValues(const QTreeWidgetItem* item)
{
    return { item->text(0), item->data(0, TqAddresseesWidget::eRoleId).toString(),
             item->data(0, TqAddresseesWidget::eRoleNumber).toString(),
             item->data(0, TqAddresseesWidget::eRoleNote).toString(),
             item->data(0, TqAddresseesWidget::eRoleFlag).toString() };
}

QList<QStringList> usersOf(const QTreeWidgetItem* contact)
{
    QList<QStringList> users;
    for (int i = 0; i < contact->childCount(); ++i)
        users.append(userValues(contact->child(i)));
    return users;
}

// A fresh contact, the only top-level item.
QTreeWidgetItem* freshContact(long id)
{
    s_contacts->clear();
    auto* contact = new TqAddresseesWidget::TqAddresseeItem(id, QStringLiteral("Contact %1").arg(id));
    s_contacts->addTopLevelItem(contact);
    return contact;
}

bool drop(const QMimeData& data)
{
    const QModelIndex contact = s_contacts->model()->index(0, 0);
    return s_contacts->model()->dropMimeData(&data, Qt::CopyAction, -1, -1, contact);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(true);
    s_contacts = new TqAddresseesGroupWidget;
    s_users = new TqAddresseesUserWidget;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTreeWidgetItem* contact = freshContact(1);
    QMimeData mime;
    mime.setData(QLatin1String(TqAddresseesWidget::kMimeType), orvanefuzz::bytes(data, size));
    if (!drop(mime)) {
        if (contact->childCount() != 0 || s_contacts->topLevelItemCount() != 1)
            orvanefuzz::fail("addresseesdrop", QStringLiteral("a refused drop changed the contacts"));
        return 0;
    }
    const QList<QStringList> added = usersOf(contact);
    if (added.size() > TqAddresseesGroupWidget::kMaxDroppedUsers || s_contacts->topLevelItemCount() != 1)
        orvanefuzz::fail("addresseesdrop", QStringLiteral("a drop added %1 users").arg(added.size()));
    QSet<QString> names;
    for (int i = 0; i < contact->childCount(); ++i) {
        const QTreeWidgetItem* user = contact->child(i);
        if (user->type() != TqAddresseesWidget::TqAddresseeAbstractItem::eUser || user->childCount() != 0)
            orvanefuzz::fail("addresseesdrop", QStringLiteral("a drop added something other than a user"));
        if (names.contains(user->text(0)))
            orvanefuzz::fail("addresseesdrop", QStringLiteral("a drop added \"%1\" twice").arg(user->text(0)));
        names.insert(user->text(0));
    }

    // The same users in the users list, dragged from there.
    s_users->clear();
    QModelIndexList dragged;
    for (int i = 0; i < contact->childCount(); ++i) {
        s_users->addTopLevelItem(contact->child(i)->clone());
        dragged.append(s_users->model()->index(i, 0));
    }
    const std::unique_ptr<QMimeData> own(s_users->model()->mimeData(dragged));
    QTreeWidgetItem* empty = freshContact(2);
    const bool taken = own && drop(*own);
    // The list's drag holds its items in no set order.
    QList<QStringList> arrived = usersOf(empty);
    QList<QStringList> expected = added;
    std::sort(arrived.begin(), arrived.end());
    std::sort(expected.begin(), expected.end());
    if (!taken || arrived != expected)
        orvanefuzz::fail("addresseesdrop", QStringLiteral("the users list's own drag of the dropped users arrives otherwise"));
    return 0;
}
