#pragma once

#include <QTreeWidget>

class QKeyEvent;

namespace tq {

// The contacts of a concierge door station with the users assigned to them,
// the target of the drags of the addressees dialog. A drop assigns the
// dragged users to the contact it lands on (or whose child it lands on); a
// user the contact has already is not added twice. Delete removes the
// selected assignment, never a contact.
//
// The dropped data can come from any program: it is read only in the form
// the users list writes (at most kMaxDroppedUsers users, each exactly the
// six values of their types, the icon without a picture), and anything
// else is refused whole, changing nothing.
class TqAddresseesGroupWidget : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int kValuesPerUser = 6;
    static constexpr int kMaxDroppedUsers = 64;
    // A drag of the users list holds some hundred bytes per user.
    static constexpr int kMaxPayloadBytes = 64 * 1024;

    explicit TqAddresseesGroupWidget(QWidget* parent = nullptr);

    QStringList mimeTypes() const override;

protected:
    bool dropMimeData(QTreeWidgetItem* parent, int index, const QMimeData* data, Qt::DropAction action) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tq
