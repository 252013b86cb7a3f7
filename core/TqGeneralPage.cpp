/*
 * Moves the general preferences between the settings and the page's widgets. The table from
 * defaults() names the settings group and supplies the fallback values to load(), apply() and the
 * static readers. load() fills the widgets and remembers the language code and the automatic
 * login; apply() checks the folder first, then stores, compares language and login with what was
 * remembered, and sends the change signals last. loadAutomaticLogin() serves both load() and
 * followUser(), so the login group can return to its stored state without reloading the whole
 * page.
 */
#include "core/TqGeneralPage.h"

#include "ui_TqGeneralPage.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "byteio/FileUtils.h"
#include "core/TqMessageBox.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/Language.h"
#include "guitools/UserManager.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

namespace {

// The languages the program ships, named in themselves.
struct BuiltInLanguage
{
    // UTF-8 bytes, so fillLanguages() must decode them with fromUtf8().
    const char* name;
    // Kept as the item data of the combo box; apply() writes it to kLanguage.
    const char* code;
};

// The first entry is also row 0, which load() selects when the stored code is not in the list. The
// split literal ends the hex escape before the "a" of "ais", which would otherwise be read as a
// further hex digit.
const BuiltInLanguage kBuiltInLanguages[] = {
    { "English", "en_EN" },
    { "Fran\xc3\xa7" "ais", "fr_FR" },
    { "Deutsch", "de_DE" },
};

// Codes already covered by the built-in entries.
const char* const kCoveredCodes[] = { "en_US", "en_EN", "de_DE", "fr_FR" };

} // namespace

TqPrefsTable TqGeneralPage::defaults()
{
    // kAutomaticUser has no default here: automaticUserKey() says whom
    // no stored user means.
    return TqPrefsTable({ tq::kGroupPreferences, tq::kGroupGeneral },
                        {
                            { tq::kLanguage, QLocale::system().name() },
                            { tq::kOpenGLAvailable, true },
                            { tq::kHwAcceleration, false },
                            { tq::kAutomaticLogin, true },
                            // A fresh account may have no desktop folder: the
                            // pictures folder is made when first needed.
                            { tq::kSnapShots, tq::FileUtils::userPictures() },
                        });
}

// Both pointers may be null: without a user manager the user list is empty and the login group
// disabled, without a language object only the built-in languages are offered. The page does not
// delete either of them.
TqGeneralPage::TqGeneralPage(tq::UserManager* userManager, tq::Language* language, QWidget* parent)
    : TqPrefsPage(parent)
    , ui(new Ui::TqGeneralPage)
    , m_userManager(userManager)
    , m_language(language)
{
    ui->setupUi(this);
    ui->folderErrorLabel->hide();

    connect(ui->restoreButton, SIGNAL(clicked()), this, SLOT(resetAskOnce()));
    connect(ui->folderButton, SIGNAL(clicked()), this, SLOT(chooseFolder()));

    // Edits in these five widgets mark the page as changed. load() has to block the same five
    // while it fills them, so a widget added here needs a guard there too.
    connect(ui->loginGroupBox, SIGNAL(toggled(bool)), this, SLOT(setDirty()));
    connect(ui->loginComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setDirty()));
    connect(ui->languageComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setDirty()));
    connect(ui->folderLineEdit, SIGNAL(textChanged(QString)), this, SLOT(setDirty()));
    connect(ui->hwAccelerationCheckBox, SIGNAL(stateChanged(int)), this, SLOT(setDirty()));
}

TqGeneralPage::~TqGeneralPage()
{
    // Frees only the structure of pointers; the widgets are children of the page and go with it.
    delete ui;
}

bool TqGeneralPage::hwAcceleration()
{
    return defaults().read(tq::kHwAcceleration).toBool();
}

bool TqGeneralPage::openGLAvailable()
{
    return defaults().read(tq::kOpenGLAvailable).toBool();
}

bool TqGeneralPage::automaticLoginEditable(const tq::UserManager* users)
{
    // Without a user manager nobody counts as the Administrator.
    return users && users->authenticatedUserID() == tq::eAdministrator;
}

QString TqGeneralPage::automaticUserKey(const QList<tq::UserInfo>& users)
{
    tq::ApplSettings settings;
    settings.beginGroup(defaults().group());
    // Asked separately from the value, because no stored key and a stored key that matches nobody
    // have different results. With the Administrator "a" and a user "b": nothing stored gives "a",
    // a stored "b" gives "b", and a stored "c" gives an empty string, not "a".
    const bool stored = settings.contains(tq::kAutomaticUser);
    const QString key = settings.value(tq::kAutomaticUser).toString();
    for (const tq::UserInfo& user : users) {
        if (stored ? user.userKey == key : user.level == tq::eAdministrator)
            return user.userKey;
    }
    return QString();
}

bool TqGeneralPage::isUsableFolder(const QString& path)
{
    // A relative path would be resolved against the current working directory, so the same text
    // could mean another folder at the next start.
    if (path.trimmed().isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo folder(path);
    return folder.isDir() && folder.isWritable();
}

void TqGeneralPage::fillLanguages()
{
    QComboBox* combo = ui->languageComboBox;
    combo->clear();
    for (const BuiltInLanguage& entry : kBuiltInLanguages)
        combo->addItem(QString::fromUtf8(entry.name), QString::fromLatin1(entry.code));

    if (!m_language)
        return;
    QList<QLocale> further = m_language->availableLocales(QStringLiteral("Orvane"), QStringLiteral(".qm"));
    // Counts down because removeAt() moves the later entries forward: removing index 2 leaves 1
    // and 0, which are still to be checked, in their places.
    for (int i = further.size() - 1; i >= 0; --i) {
        const QString code = tq::Language::localeCode(further.at(i), true);
        for (const char* covered : kCoveredCodes) {
            if (code == QLatin1String(covered)) {
                further.removeAt(i);
                break;
            }
        }
    }
    // Leaves before the separator is added, so that the list does not end with one.
    if (further.isEmpty())
        return;
    const QStringList names = tq::Language::localeDisplayNames(further);
    const QStringList codes = tq::Language::localeCodes(further);
    // The separator takes a row of its own: with three built-in languages it is row 3 and the
    // first further language row 4. Languages are therefore looked up by item data, not by row
    // number.
    combo->insertSeparator(combo->count());
    // Stops at the shorter list, so that a difference in length cannot lead to an index out of
    // range.
    for (int i = 0; i < qMin(names.size(), codes.size()); ++i)
        combo->addItem(names.at(i), codes.at(i));
}

void TqGeneralPage::load()
{
    // The guards come before the first clear(), which already changes the current index and would
    // mark the page as changed.
    tq::StBlockSignals blockLogin(ui->loginComboBox);
    tq::StBlockSignals blockLanguage(ui->languageComboBox);
    tq::StBlockSignals blockGroup(ui->loginGroupBox);
    tq::StBlockSignals blockFolder(ui->folderLineEdit);
    tq::StBlockSignals blockHw(ui->hwAccelerationCheckBox);

    ui->loginComboBox->clear();
    // The row in the combo box equals the index in this list. loadAutomaticLogin() and apply()
    // rely on that to get from a user to a row and back.
    const QList<tq::UserInfo> users = m_userManager ? m_userManager->getUserInfos() : QList<tq::UserInfo>();
    for (const tq::UserInfo& user : users)
        ui->loginComboBox->addItem(user.applUsername);

    fillLanguages();

    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());

    // The code is remembered as stored even if no row matches. With "en_US" the lookup gives -1
    // and row 0 (en_EN) is shown; Apply then stores "en_EN" and reports a language change.
    m_localeCode = table.value(settings, tq::kLanguage).toString();
    const int languageRow = ui->languageComboBox->findData(m_localeCode);
    ui->languageComboBox->setCurrentIndex(languageRow >= 0 ? languageRow : 0);

    // Without OpenGL the box is disabled but still shows the stored wish, which apply() leaves as
    // it is.
    ui->hwAccelerationCheckBox->setEnabled(table.value(settings, tq::kOpenGLAvailable).toBool());
    ui->hwAccelerationCheckBox->setChecked(table.value(settings, tq::kHwAcceleration).toBool());

    // Needs the user rows added above, since a row can be selected only once it exists.
    loadAutomaticLogin(users);
    ui->loginGroupBox->setEnabled(administratorLoggedOn());

    // A stored folder that is gone shows the default, with a warning; the
    // default itself is shown as it is.
    const QString folder = table.value(settings, tq::kSnapShots).toString();
    // Only the display changes here; the stored path stays until Apply. The test for a stored
    // value keeps a default folder that has not been made yet from raising the warning.
    const bool gone = settings.contains(tq::kSnapShots) && !isUsableFolder(folder);
    if (gone)
        TQ_LOG(2) << L"TqGeneralPage::load - snapshot folder gone, showing the pictures folder: " << folder;
    m_snapshotDir = QDir(gone ? table.fallback(tq::kSnapShots).toString() : folder);
    ui->folderErrorLabel->setVisible(gone);
    ui->folderLineEdit->setText(m_snapshotDir.absolutePath());
}

bool TqGeneralPage::apply()
{
    const QString folder = ui->folderLineEdit->text();
    // The default folder is made when it is first needed; a folder the
    // user chose must be there.
    const QString standard = defaults().fallback(tq::kSnapShots).toString();
    // Both paths are cleaned so that a trailing slash or a doubled separator does not hide that
    // they are the same folder. If mkpath() fails, the check below refuses the folder.
    if (!standard.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(standard) && !QFileInfo::exists(folder)
        && QDir().mkpath(folder))
        TQ_LOG(1) << L"TqGeneralPage::apply - snapshot folder made: " << folder;
    if (!isUsableFolder(folder)) {
        ui->folderErrorLabel->show();
        // Leaves before any setting is written, so a refusal cannot store half of the page.
        return refuse(tr("Please select a valid snapshot directory!"));
    }
    ui->folderErrorLabel->hide();

    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());

    const QString localeCode = ui->languageComboBox->currentData().toString();
    // Written even when unchanged, so after the first Apply the language no longer follows the
    // system locale.
    settings.setValue(tq::kLanguage, localeCode);
    const bool localeChanged = localeCode != m_localeCode;
    if (localeChanged)
        m_localeCode = localeCode;

    const bool hwAccelerationOn = ui->hwAccelerationCheckBox->isChecked();
    // Compared with the stored value, not with a remembered one, and therefore read before it is
    // overwritten. Stored false and a checked box write true and send the signal; a second Apply
    // does neither.
    const bool hwAccelerationChanged = table.value(settings, tq::kHwAcceleration).toBool() != hwAccelerationOn;
    if (hwAccelerationChanged)
        settings.setValue(tq::kHwAcceleration, hwAccelerationOn);

    // Only the Administrator logged on now stores the automatic login,
    // whoever loaded the page, and only what he changed in its group: a
    // value shown as loaded stays as it is stored (or not stored).
    if (administratorLoggedOn()) {
        const bool loginOn = ui->loginGroupBox->isChecked();
        if (loginOn != m_loadedLogin) {
            settings.setValue(tq::kAutomaticLogin, loginOn);
            m_loadedLogin = loginOn;
        }
        const QList<tq::UserInfo> users = m_userManager ? m_userManager->getUserInfos() : QList<tq::UserInfo>();
        const int userRow = ui->loginComboBox->currentIndex();
        // The list is fetched anew, so the row is checked against its present size; -1 means that
        // no user is selected. If the page loaded row 1 and row 0 is chosen, the key of row 0 is
        // stored. An untouched row writes nothing, so an Administrator shown only by default does
        // not become a stored choice.
        if (userRow != m_loadedUserRow && userRow >= 0 && userRow < users.size()) {
            settings.setValue(tq::kAutomaticUser, users.at(userRow).userKey);
            m_loadedUserRow = userRow;
        }
    }

    // Stores the default folder as well. From then on it counts as a stored folder, and load()
    // warns when it is gone.
    settings.setValue(tq::kSnapShots, folder);
    m_snapshotDir = QDir(folder);

    settings.endGroup();
    // Written out before the signals are sent, so that slots reading the settings find the new
    // values.
    settings.sync();

    if (localeChanged) {
        TQ_LOG(1) << L"TqGeneralPage::apply - language " << localeCode;
        emit localeDirty(localeCode);
    }
    if (hwAccelerationChanged)
        emit hwAccelerationDirty();
    return applied();
}

bool TqGeneralPage::administratorLoggedOn() const
{
    return automaticLoginEditable(m_userManager);
}

void TqGeneralPage::loadAutomaticLogin(const QList<tq::UserInfo>& users)
{
    tq::StBlockSignals blockGroup(ui->loginGroupBox);
    tq::StBlockSignals blockUser(ui->loginComboBox);
    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());
    m_loadedLogin = table.value(settings, tq::kAutomaticLogin).toBool();
    ui->loginGroupBox->setChecked(m_loadedLogin);
    // Whom the start logs on; none shown when the stored user is unknown
    // (the start asks then).
    const QString automaticUser = automaticUserKey(users);
    // Stays -1 when no user matches, which clears the selection below and lets apply() recognise
    // any row picked later as a change.
    m_loadedUserRow = -1;
    for (int row = 0; row < users.size(); ++row) {
        if (users.at(row).userKey == automaticUser) {
            m_loadedUserRow = row;
            break;
        }
    }
    ui->loginComboBox->setCurrentIndex(m_loadedUserRow);
}

void TqGeneralPage::followUser()
{
    const bool administrator = administratorLoggedOn();
    // Reloads only while the group is still enabled, that is, when the right to edit is being
    // lost. If it is already disabled, there are no edits to drop; if the Administrator is logged
    // on, his unapplied edits stay.
    if (!administrator && ui->loginGroupBox->isEnabled())
        loadAutomaticLogin(m_userManager ? m_userManager->getUserInfos() : QList<tq::UserInfo>());
    ui->loginGroupBox->setEnabled(administrator);
}

void TqGeneralPage::retranslateUi()
{
    ui->retranslateUi(this);
}

void TqGeneralPage::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Snapshot Directory"),
                                                             ui->folderLineEdit->text(), QFileDialog::ShowDirsOnly);
    // An empty path means that the dialog was cancelled; the old folder and its warning stay.
    if (folder.isEmpty())
        return;
    // The text change marks the page as changed; the folder is checked and stored only by apply().
    ui->folderLineEdit->setText(folder);
    ui->folderErrorLabel->hide();
}

void TqGeneralPage::resetAskOnce()
{
    {
        // The inner block ends the settings object before the message box starts to wait for the
        // user.
        tq::ApplSettings settings;
        tq::AskOnceDialog::reset(settings);
    }
    TqMessageBox::information(this, tr("All message boxes that were disabled by checking the \"Don't ask me again\" "
                                       "option are now visible again."));
}
