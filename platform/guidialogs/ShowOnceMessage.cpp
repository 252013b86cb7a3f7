/*
 * Keeps a list of the existing boxes, shared by the whole program, so that code without a pointer
 * to a box can find or close it by key. The constructor adds a box and the destructor takes it
 * out; the static methods search the list and count only visible boxes, since one that is closed
 * or not yet shown is listed too.
 */
#include "guidialogs/ShowOnceMessage.h"

#include "LogQt.h"

namespace tq {

ShowOnceMessage::ShowOnceMessage(const QString& key, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent,
                                 Qt::WindowFlags flags, const QVariant& userData)
    : QMessageBox(icon, title, text, buttons, parent, flags)
    , m_key(key)
    , m_userData(userData)
{
    setObjectName(QStringLiteral("showOnceMessage"));
    openMessages().append(this);
}

ShowOnceMessage::~ShowOnceMessage()
{
    // The QPointers still point to this box here, as the QObject part is destroyed later, so
    // removeAll() can find it.
    openMessages().removeAll(this);
}

QString ShowOnceMessage::key() const
{
    return m_key;
}

QVariant ShowOnceMessage::userData() const
{
    return m_userData;
}

bool ShowOnceMessage::hasMessage(const QString& key)
{
    for (const QPointer<ShowOnceMessage>& box : qAsConst(openMessages())) {
        if (box && box->m_key == key && box->isVisible())
            return true;
    }
    return false;
}

bool ShowOnceMessage::hasMessage(const QString& key, const QVariant& userData)
{
    for (const QPointer<ShowOnceMessage>& box : qAsConst(openMessages())) {
        if (box && box->m_key == key && box->m_userData == userData && box->isVisible())
            return true;
    }
    return false;
}

void ShowOnceMessage::clearMessage(const QString& key)
{
    // Closing may run code that opens or deletes boxes: work on a copy.
    const QList<QPointer<ShowOnceMessage>> boxes = openMessages();
    for (const QPointer<ShowOnceMessage>& box : boxes) {
        // The pointer is tested in each round because closing one box may have deleted the next.
        if (box && box->m_key == key && box->isVisible()) {
            TQ_LOG(1) << L"tq::ShowOnceMessage::clearMessage - " << key;
            box->done(QMessageBox::NoButton);
        }
    }
}

QList<QPointer<ShowOnceMessage>>& ShowOnceMessage::openMessages()
{
    static QList<QPointer<ShowOnceMessage>> messages;
    return messages;
}

} // namespace tq
