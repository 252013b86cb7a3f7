#pragma once

#include <QTreeWidgetItem>
#include <QWidget>

#include <boost/shared_ptr.hpp>

namespace tq {

class IConciergeSession;
class INodeConfigSession;
class TqAddresseesGroupWidget;
class TqAddresseesUserWidget;
struct SBellUser;

// The assignment of a concierge door station's users ("Personal No.") to
// its contacts ("Contact No."): the contacts tree on the left with the
// assigned users as children, all users on the right; a user dragged onto
// a contact is assigned to it, Delete takes an assignment back. The trees
// are the working copy: nothing reaches the sessions before commitConfig.
class TqAddresseesWidget : public QWidget
{
    Q_OBJECT
public:
    // The drag type of a user between the two trees.
    static const char kMimeType[];
    // The item data roles beyond the display text and the decoration: the
    // id, then a user's second and third text and its flag.
    enum ERole { eRoleId = 32, eRoleNumber = 33, eRoleNote = 34, eRoleFlag = 35 };

    // Both items of the trees; the type tells a contact from a user.
    class TqAddresseeAbstractItem : public QTreeWidgetItem
    {
    public:
        enum EType { eContact = 1000, eUser = 1001 };
        explicit TqAddresseeAbstractItem(int type) : QTreeWidgetItem(type) {}
        ~TqAddresseeAbstractItem() override = 0;
        long id() const;
    };

    // A contact: a drop target, neither selectable nor draggable.
    class TqAddresseeItem : public TqAddresseeAbstractItem
    {
    public:
        TqAddresseeItem(long id, const QString& name);
    };

    // A user: selectable and draggable, never a drop target; bold when its
    // flag is set.
    class TqUserItem : public TqAddresseeAbstractItem
    {
    public:
        TqUserItem(long id, const QString& name, const QString& number, const QString& note, bool flag);
        TqUserItem(long id, const SBellUser& user);
    };

    // The pictures of the two kinds of item (16 x 16, drawn like the
    // action icons).
    static QIcon contactIcon();
    static QIcon userIcon();

    TqAddresseesWidget(const boost::shared_ptr<IConciergeSession>& concierge,
                       const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqAddresseesWidget() override;

    // Fills both trees from the door station's sessions.
    void initDialog();
    // Writes the trees' assignment into the concierge session (not
    // committed: the caller commits it).
    void commitConfig();

    TqAddresseesGroupWidget* contactsTree() const { return m_contacts; }
    TqAddresseesUserWidget* usersTree() const { return m_users; }

private:
    boost::shared_ptr<IConciergeSession> m_concierge;
    boost::shared_ptr<INodeConfigSession> m_session;
    TqAddresseesGroupWidget* m_contacts;
    TqAddresseesUserWidget* m_users;
};

} // namespace tq
