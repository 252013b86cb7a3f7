/*
 * Shows the users as a flat list that can be dragged from but not dropped on, and packs the
 * dragged items into a stream under the MIME type that TqAddresseesGroupWidget accepts.
 */
#include "doorstation/TqAddresseesUserWidget.h"

#include "doorstation/TqAddresseesWidget.h"

#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QVariant>

namespace tq {

TqAddresseesUserWidget::TqAddresseesUserWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(false);
    setAlternatingRowColors(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    setAnimated(true);
}

QStringList TqAddresseesUserWidget::mimeTypes() const
{
    return QStringList(QLatin1String(TqAddresseesWidget::kMimeType));
}

QMimeData* TqAddresseesUserWidget::mimeData(const QList<QTreeWidgetItem*> items) const
{
    QVector<QVariant> values;
    for (const QTreeWidgetItem* item : items) {
        // Order and types must match readUser() in TqAddresseesGroupWidget.cpp, which refuses the
        // whole drop at the first value of another type.
        values << item->text(0) << QVariant::fromValue(item->icon(0)) << item->data(0, TqAddresseesWidget::eRoleId)
               << item->data(0, TqAddresseesWidget::eRoleNumber) << item->data(0, TqAddresseesWidget::eRoleNote)
               << item->data(0, TqAddresseesWidget::eRoleFlag);
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The vector's stream form starts with its value count: two users give 12, which the reader
    // divides by six.
    stream << values;
    auto* data = new QMimeData();
    data->setData(QLatin1String(TqAddresseesWidget::kMimeType), bytes);
    return data;
}

} // namespace tq
