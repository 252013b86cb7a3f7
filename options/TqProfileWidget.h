#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QListWidgetItem;

namespace tq {

// One page of a report profiles dialog (tq::TqProfiles): a profile's name,
// its id on the camera and in the option template, and its position among
// the dialog's tabs, which the dialog keeps up to date.
class TqProfileWidget : public QWidget
{
    Q_OBJECT
public:
    // idPrefix: "sep_" (counting-line export) or "hep_" (heatmap); the id is
    // the prefix and 8 capital letters, none of a stored profile's nor of
    // another page of the same dialog.
    TqProfileWidget(int index, const QString& name, const QString& idPrefix, QWidget* parent = nullptr);

    int index() const;
    void setIndex(int index);
    QString name() const;
    QString id() const;
    // The camera's own profiles keep the name the camera gives them.
    void setId(const QString& id);

    // Stores the name, reports it and shows it in the page's name editor.
    virtual void setName(const QString& name) = 0;
    // The counting lines of the camera (items to copy); only export pages
    // have lines.
    virtual void setLines(QList<QListWidgetItem*>* lines);

signals:
    void nameChanged(int index, const QString& name);

public slots:
    void profileNameChanged(const QString& name);

protected:
    void storeName(const QString& name);

private:
    int m_index;
    QString m_name;
    QString m_id;
};

} // namespace tq
