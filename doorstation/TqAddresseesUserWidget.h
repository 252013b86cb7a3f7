#pragma once

#include <QTreeWidget>

namespace tq {

// The users of a concierge door station, the source of the drags of the
// addressees dialog. A drag carries the dragged users as one stream of
// QVariant values, six per user: name, icon, id, second text, third text,
// flag.
class TqAddresseesUserWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TqAddresseesUserWidget(QWidget* parent = nullptr);

    QStringList mimeTypes() const override;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;
};

} // namespace tq
