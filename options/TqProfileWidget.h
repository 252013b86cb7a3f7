#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QLineEdit;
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
    // What both kinds of page do with a name: store it, report it and show
    // it in the page's name editor (without echoing the editor's signal).
    void showName(QLineEdit* editor, const QString& name);

    // An editor's signal, and the page's slot that keeps its value.
    struct Edit
    {
        const QObject* sender;
        const char* signal;
        const char* slot;
    };
    // Connects each editor to its slot and, with a dialog as parent, to the
    // dialog's setDirty().
    void connectEdits(std::initializer_list<Edit> edits, QWidget* parent);

private:
    int m_index;
    QString m_name;
    QString m_id;
};

} // namespace tq
