#pragma once

#include "core/TqPrefsTable.h"

#include <QDialog>

class QListWidgetItem;
class TqBehaviourPage;
class TqConnectionsPage;
class TqGeneralPage;
class TqIntercomPage;
class TqPrefsPage;

namespace Ui {
class TqPreferencesDialog;
}

namespace tq {
class Language;
class UserManager;
} // namespace tq

// The preferences dialog: a list of pages (General, Connections, Behavior
// and, when asked for, Intercom) beside a stack that shows the chosen one,
// with OK, Cancel and Apply. Apply stores the pages the user changed, in
// that order, and stops at a page that refuses: the dialog then shows that
// page and, in a message box, the page's reason. OK closes only after a
// complete apply. The pages' change notifications are relayed as the
// dialog's own signals. Geometry and the current row are kept in
// kGroupPreferences.
//
// The dialog is shown without modality; its accepted() and rejected() reach
// the slot preferencesDone() of the done receiver, which deletes it.
class TqPreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    TqPreferencesDialog(tq::UserManager* userManager, tq::Language* language, bool intercom,
                        QObject* doneReceiver, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqPreferencesDialog() override;

    // The dialog's own key (the row shown at the start) with its default.
    static TqPrefsTable defaults();

    // Selects a row of the page list (an EPreferencesPage); a row that does
    // not exist selects none.
    void setCurrentRow(int row);
    // Translates the texts again after a language switch and loads every
    // page again; edits not yet applied are dropped.
    void retranslateUi();
    // What only some users may change follows the user logged on now
    // (TqGeneralPage::followUser).
    void followUser();

public slots:
    // Applies the dirty pages; false when a page refused.
    bool apply();
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    void accept() override;

signals:
    void localeDirty(const QString& localeCode);
    void hwAccelerationDirty();
    void sequencerTimeDirty();
    void alarmBehaviourDirty();
    void bandwidthDirty();
    void intercomModeDirty();

private:
    void readGeometry();
    void writeGeometry();
    void setRowTexts(bool retranslated);
    void fitPageList();
    void showRefusal(TqPrefsPage* page);
    QList<TqPrefsPage*> pages() const;

    Ui::TqPreferencesDialog* ui;
    int m_pageCount;
    QListWidgetItem* m_items[4];
    TqGeneralPage* m_generalPage;
    TqConnectionsPage* m_connectionsPage;
    TqBehaviourPage* m_behaviourPage;
    TqIntercomPage* m_intercomPage;
};
