#pragma once

#include "core/TqPrefsPage.h"
#include "core/TqPrefsTable.h"
#include "guitools/UserInfo.h"

#include <QDir>
#include <QList>
#include <QString>

namespace Ui {
class TqGeneralPage;
}

namespace tq {
class Language;
class UserManager;
} // namespace tq

// The "General" page of the preferences: language of the user interface,
// automatic login and its user, the snapshot folder, the hardware-
// accelerated video display, and the restoring of silenced questions.
// Settings: kGroupPreferences / kGroupGeneral.
class TqGeneralPage : public TqPrefsPage
{
    Q_OBJECT
public:
    TqGeneralPage(tq::UserManager* userManager, tq::Language* language, QWidget* parent = nullptr);
    ~TqGeneralPage() override;

    // The page's keys with their defaults.
    static TqPrefsTable defaults();

    // The user wants hardware-accelerated video (kHwAcceleration).
    static bool hwAcceleration();
    // OpenGL can be used on this machine (kOpenGLAvailable). The video
    // windows accelerate only when both readers answer true.
    static bool openGLAvailable();
    // The logged-on user may change the automatic login (the group
    // "Automatic Authentication"): only the Administrator, who decides
    // whether and as whom the program logs on at its start.
    static bool automaticLoginEditable(const tq::UserManager* users);
    // The key of the user whom the start logs on when the automatic login
    // is on: the stored kAutomaticUser, the Administrator when none is
    // stored; empty when the stored user is none of `users` (the start
    // asks with the logon dialog then). The start and the page both ask
    // here, so that the page shows what the start does.
    static QString automaticUserKey(const QList<tq::UserInfo>& users);

public slots:
    void load() override;
    // Refuses (warning image, the reason in refusal(), nothing stored) when
    // the snapshot folder is not an existing folder given by its absolute
    // path.
    bool apply() override;
    void retranslateUi() override;

    // Brings back every question silenced with "Don't ask me again", at
    // once; not part of Apply.
    void resetAskOnce();
    void chooseFolder();
    // The automatic login is the Administrator's: its group is enabled
    // while he is logged on; for anyone else it is disabled and shows the
    // stored values again, so that what was left unapplied in it is
    // dropped. Loading and every logon run it.
    void followUser();

signals:
    // Apply stored a language code other than the one loaded or applied
    // before.
    void localeDirty(const QString& localeCode);
    // Apply changed the stored hardware-acceleration switch.
    void hwAccelerationDirty();

private:
    void fillLanguages();
    bool administratorLoggedOn() const;
    // The group's controls from the settings (signals held).
    void loadAutomaticLogin(const QList<tq::UserInfo>& users);
    static bool isUsableFolder(const QString& path);

    Ui::TqGeneralPage* ui;
    tq::UserManager* m_userManager;
    tq::Language* m_language;
    QString m_localeCode;
    // The automatic login as loaded or last applied: apply() stores only
    // what differs from it.
    bool m_loadedLogin = true;
    int m_loadedUserRow = -1;
    QDir m_snapshotDir;
};
