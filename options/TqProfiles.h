#pragma once

#include <QDialog>
#include <QList>

class QListWidgetItem;
class Ui_TqProfilesDialog;

namespace tq {

class TqProfileWidget;

// The analytics report profiles of the options dialog's camera, one tab per
// profile: type 0 counting-line export profiles, type 1 heatmap profiles.
// Every edit is in the pages at once, so OK and Cancel only close. Removed
// pages stay listed (and alive) while the dialog lives: each save of the
// analytics options writes their removal entries, which become the delete
// lines of the next patch.
class TqProfiles : public QDialog
{
    Q_OBJECT
public:
    TqProfiles(int type, QWidget* parent = nullptr);
    ~TqProfiles() override;

    int type() const;
    // Replaces the pages (built for this dialog, index = list position);
    // the pages shown before become removed pages.
    void setProfiles(const QList<TqProfileWidget*>& profiles);
    // The camera's counting lines, handed to every page (which copy the
    // items); a counting-line dialog owns the list and its items, and frees
    // both when given another list and in its destructor.
    void setLines(QList<QListWidgetItem*>* lines);
    QList<TqProfileWidget*> profiles() const;
    QList<TqProfileWidget*> removedProfiles() const;

signals:
    void dirty();

public slots:
    void setDirty();
    void updateProfileName(int index, const QString& name);
    void tabChanged(int index);
    void appendNewProfile();
    void removeProfile(int index);

private:
    Ui_TqProfilesDialog* m_ui;
    int m_type;
    QList<TqProfileWidget*> m_profiles;
    QList<TqProfileWidget*> m_removed;
    QList<QListWidgetItem*>* m_lines = nullptr;
};

} // namespace tq
