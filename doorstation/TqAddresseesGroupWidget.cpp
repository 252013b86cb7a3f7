#include "doorstation/TqAddresseesGroupWidget.h"

#include "actiontable/ApplActionIcon.h"
#include "LogQt.h"
#include "doorstation/TqAddresseesWidget.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaType>
#include <QMimeData>

namespace tq {

namespace {

// One dropped user: the values the users list writes for it.
struct DroppedUser
{
    QString name;
    qlonglong id = 0;
    QString number;
    QString note;
    bool flag = false;
};

// The head of a QVariant in the stream: its type, which must be the one
// expected (a user type, whose name would follow, never is), and the null
// flag.
bool readHead(QDataStream& stream, int expected)
{
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    return stream.status() == QDataStream::Ok && type == quint32(expected);
}

bool readText(QDataStream& stream, QString* text)
{
    if (!readHead(stream, QMetaType::QString))
        return false;
    stream >> *text;
    return stream.status() == QDataStream::Ok;
}

// The icon is taken only in the form the users list writes: the drawn
// icon, whose stream form is its engine's name without a picture (or a
// null icon). A picture would have to be decoded from another program's
// data; it is never read.
bool skipIcon(QDataStream& stream)
{
    if (!readHead(stream, QMetaType::QIcon))
        return false;
    QString engine;
    stream >> engine;
    return stream.status() == QDataStream::Ok
           && (engine.isEmpty() || engine == ApplActionIcon(QString(), 0, 0).key());
}

bool readId(QDataStream& stream, qlonglong* id)
{
    // A long travels as a 64-bit number.
    if (!readHead(stream, QMetaType::Long))
        return false;
    stream >> *id;
    return stream.status() == QDataStream::Ok;
}

bool readFlag(QDataStream& stream, bool* flag)
{
    if (!readHead(stream, QMetaType::Bool))
        return false;
    qint8 value = 0;
    stream >> value;
    *flag = value != 0;
    return stream.status() == QDataStream::Ok;
}

bool readUser(QDataStream& stream, DroppedUser* user)
{
    return readText(stream, &user->name) && skipIcon(stream) && readId(stream, &user->id)
           && readText(stream, &user->number) && readText(stream, &user->note) && readFlag(stream, &user->flag);
}

// The users of the payload; false (none taken) when any part of it is not
// what the users list writes.
bool readPayload(const QByteArray& bytes, QList<DroppedUser>* users)
{
    if (bytes.size() > TqAddresseesGroupWidget::kMaxPayloadBytes)
        return false;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        quint32 count = 0;
        stream >> count;
        const quint32 values = TqAddresseesGroupWidget::kValuesPerUser;
        if (stream.status() != QDataStream::Ok || count == 0 || count % values != 0
            || count / values > quint32(TqAddresseesGroupWidget::kMaxDroppedUsers - users->size()))
            return false;
        for (quint32 i = 0; i < count / values; ++i) {
            DroppedUser user;
            if (!readUser(stream, &user))
                return false;
            users->append(user);
        }
    }
    return !users->isEmpty();
}

} // namespace

TqAddresseesGroupWidget::TqAddresseesGroupWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDefaultDropAction(Qt::CopyAction);
    setDragDropOverwriteMode(false);
    setAlternatingRowColors(false);
    setUniformRowHeights(false);
    setAnimated(true);
}

QStringList TqAddresseesGroupWidget::mimeTypes() const
{
    return QStringList(QLatin1String(TqAddresseesWidget::kMimeType));
}

bool TqAddresseesGroupWidget::dropMimeData(QTreeWidgetItem* parent, int, const QMimeData* data, Qt::DropAction)
{
    // A drop on an assigned user assigns to its contact.
    if (parent && parent->type() != TqAddresseesWidget::TqAddresseeAbstractItem::eContact)
        parent = parent->parent();
    if (!parent || !data || !data->hasFormat(QLatin1String(TqAddresseesWidget::kMimeType)))
        return false;
    QList<DroppedUser> users;
    if (!readPayload(data->data(QLatin1String(TqAddresseesWidget::kMimeType)), &users)) {
        TQ_LOG(2) << L"TqAddresseesGroupWidget::dropMimeData - the dropped data is no user list, ignored";
        return false;
    }
    for (const DroppedUser& user : users) {
        bool known = false;
        for (int c = 0; c < parent->childCount() && !known; ++c)
            known = parent->child(c)->text(0) == user.name;
        if (!known)
            parent->addChild(
                new TqAddresseesWidget::TqUserItem(long(user.id), user.name, user.number, user.note, user.flag));
    }
    parent->setExpanded(true);
    return true;
}

void TqAddresseesGroupWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (event->matches(QKeySequence::Delete)) {
        for (QTreeWidgetItem* item : selectedItems()) {
            if (QTreeWidgetItem* contact = item->parent()) {
                contact->removeChild(item);
                delete item;
            }
        }
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace tq
