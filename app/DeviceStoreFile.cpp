/*
 * Finds out at a start whether the device store's file can be used, gets a cut one back or sets a
 * damaged one aside, and later tells the user what became of it. The work runs in stages that
 * share state: open judges the file and leaves its findings in the static members,
 * awaitCamerasInUse enters the cameras of the settings again after a loss, and tell turns the
 * findings into message boxes. So open must come before tell, and the node database must be loaded
 * by then, because the last checks compare it with the file on disk. The log gets a line of its
 * own for most findings, apart from the boxes.
 */
#include "app/DeviceStoreFile.h"

#include "LogQt.h"
#include "LogStream.h"
#include "app/SecretKeyCheck.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
#include "commontools/Settings.h"
#include "control/LiveViewShared.h"
#include "core/TqMessageBox.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "windows/LiveViewSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The cameras' access data of the settings (the Administrator's), or none
// when none is set or its password cannot be opened.
void cameraAccessData(QString* user, QString* password)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    *user = settings.value(tq::kCameraAccessUserName).toString();
    // The tests run left to right: without a user name no password is opened at all, and a
    // password that opens to an empty text counts as one that cannot be opened.
    if (user->isEmpty() || !tq::SecretStore::unprotect(settings.value(tq::kCameraAccesPassword).toString(), password)
        || password->isEmpty()) {
        // Logged only when a user name is set: settings without access data are an ordinary case,
        // not a failure.
        if (!user->isEmpty())
            TQ_LOG(2) << L"TqApplication::init the camera password cannot be opened; the cameras are taken in "
                         L"with the factory login where they take it";
        // Both are cleared together, so that the caller gets a full pair or nothing, never a user
        // name whose password did not open.
        user->clear();
        password->clear();
    }
    settings.endGroup();
}

// Whether the window's settings give the environment its main cameras
// (LiveViewSettings takes the stored main cameras for the active
// environment when they are its own and cameras in use are stored).
bool windowKeepsMainCamerasOf(const QString& environment)
{
    if (LiveViewSettings::storedNodeIds(tq::kArrayUsedNodes, LiveViewShared::sMaxNodes).isEmpty())
        return false;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QString mainEnvironment = settings.value(tq::kMainNodesEnvironment).toString();
    settings.endGroup();
    // Settings that name no environment count for whichever one is asked about: a stored ""
    // matches "a", while a stored "b" does not.
    return mainEnvironment.isEmpty() || mainEnvironment == environment;
}

// Puts the last whole version in the place of a store that lost its end; a
// store missing was removed, not cut (a save never leaves its place empty),
// and is judged as lost.
bool takeBackCut(const QString& path, tq::WholeVersion::Finding against)
{
    // Every other finding leaves the file untouched, eNoneKept included, which open passes for a
    // missing file.
    if (against != tq::WholeVersion::eCutShort)
        return false;
    QString error;
    if (!tq::WholeVersion::takeBack(path, &error)) {
        TQ_LOG(3) << L"TqApplication::init the device store file is empty or cut short, and its last whole version "
                     L"cannot be put back (" << error << L"); it is judged as it is: " << path;
        // False also tells open to go on with the file as it stands: with 0 bytes it counts as
        // lost, otherwise it must still pass the test for a whole store.
        return false;
    }
    TQ_LOG(3) << L"TqApplication::init the device store file was empty or cut short; its last whole version was "
                 L"put back: " << path;
    return true;
}

void warn(const QString& text)
{
    // Plain text: paths and names may hold anything.
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}

} // namespace

// Narrower than the *lost of open: a file that has content but is no store sets *lost and leaves
// this false, which is how tell keeps the two cases apart.
bool DeviceStoreFile::s_missingOrEmpty = false;
bool DeviceStoreFile::s_takenBack = false;
QString DeviceStoreFile::s_earlierCopy;

// *aside is written only where a damaged file is set aside, so the caller passes it in empty: tell
// takes any text in it as the name of a copy. *lost is set on every path, also when null is
// returned.
tq::Settings* DeviceStoreFile::open(const QString& path, bool* lost, QString* aside)
{
    const tq::WholeVersion::Finding against =
        QFileInfo::exists(path) ? tq::WholeVersion::judge(path) : tq::WholeVersion::eNoneKept;
    // This comes before the size is looked at and before the file is opened: a 0-byte store that
    // gets its version back has a size again and is then read like any other, with *lost false.
    s_takenBack = takeBackCut(path, against);
    *lost = QFileInfo(path).size() == 0;
    s_missingOrEmpty = *lost;
    // Emptied at each call, so that a copy found by an earlier call is not named for a store that
    // was read this time.
    s_earlierCopy.clear();
    if (*lost) {
        // A store set aside at an earlier start that never came to save
        // (killed just after, say) holds what this start has lost.
        const QMap<int, QString> copies = tq::FileUtils::copiesAside(path);
        if (!copies.isEmpty()) {
            // The map is sorted by its number, so last() is the copy with the highest one: of 1, 2
            // and 5 it takes 5.
            s_earlierCopy = copies.last();
            TQ_LOG(3) << L"TqApplication::init the device store file is missing or empty; a copy set aside "
                         L"earlier stands beside it as " << s_earlierCopy;
        }
    }
    auto* file = new tq::Settings(path, QSettings::IniFormat);
    // A missing or empty file holds nothing worth setting aside, so it skips the test below and
    // its settings object is used at once, with *aside left alone.
    if (*lost)
        return file;
    // Both are needed: a file may parse as INI without an error and still be no device store.
    if (file->status() == QSettings::NoError && tq::NodeDB::holdsStore(file)) {
        // Read as it is: later cuts are judged against it.
        QString error;
        // Nothing is kept when the file already equals the kept version or has just been replaced
        // by it. A failure here is only logged, since the store itself was read.
        if (!s_takenBack && against != tq::WholeVersion::eSame && !tq::WholeVersion::keep(path, &error))
            TQ_LOG(2) << L"TqApplication::init the device store file is not kept as its last whole version: "
                      << error;
        return file;
    }
    // The object that read the damaged file goes first, so that none is left on this path when the
    // file is set aside and a new one is made for it.
    delete file;
    *lost = true;
    *aside = tq::FileUtils::setAside(path);
    if (aside->isEmpty()) {
        TQ_LOG(3) << L"TqApplication::init the device store file cannot be read nor set aside; it is left as it "
                     L"is and not written: " << path;
        // Without an object there is nothing to save through, which is what keeps the unreadable
        // file from being overwritten.
        return nullptr;
    }
    TQ_LOG(3) << L"TqApplication::init the device store file cannot be read; set aside as " << *aside << L" beside "
              << path;
    return new tq::Settings(path, QSettings::IniFormat);
}

// The object passed in may be deleted here, so the caller must go on with the returned pointer and
// drop its own.
tq::Settings* DeviceStoreFile::freshAfterError(tq::Settings* file)
{
    // A save cut short may leave the status as it was, never the file due.
    if (file->status() == QSettings::NoError && !tq::FailedSaves::isDue(file->fileName()))
        return file;
    // Copied before the delete, as the name comes from the object that goes away.
    const QString path = file->fileName();
    delete file;
    return new tq::Settings(path, QSettings::IniFormat);
}

tq::NodeIDList DeviceStoreFile::awaitCamerasInUse(tq::NodeIDList* main)
{
    *main = LiveViewSettings::storedNodeIds(tq::kArrayMainNodes, LiveViewShared::sMaxNodes);
    tq::NodeIDList inUse = LiveViewSettings::storedNodeIds(tq::kArrayUsedNodes, LiveViewShared::sMaxNodes);
    // The main cameras are joined to those in use without doubles, after them: in use A, B and
    // main B, C give A, B, C. *main itself stays as stored.
    for (const tq::NodeID& id : *main) {
        if (!inUse.contains(id))
            inUse.append(id);
    }
    QString user;
    QString password;
    cameraAccessData(&user, &password);
    const tq::NodeIDList entered = tq::NodeDB::getDB()->awaitCameras(inUse, user, password);
    if (!entered.isEmpty())
        TQ_LOG(2) << L"TqApplication::init no readable device store; the " << entered.size()
                  << L" cameras in use are taken in again as they are found";
    // The whole joined list is returned, not just the cameras awaitCameras reported as entered,
    // which serve the log line alone.
    return inUse;
}

// The first three cases exclude each other and each ends the call. A store that was read may bring
// up to three boxes in a row: the version put back, the camera lists, the logins.
void DeviceStoreFile::tell(const QString& path, bool leftAsItIs, const QString& aside, bool camerasInUse)
{
    const QString file = QDir::toNativeSeparators(path);
    // Tested first because open sets neither a copy's name nor s_missingOrEmpty in this case:
    // further down it would pass for a store that was read.
    if (leftAsItIs) {
        warn(QCoreApplication::translate("TqApplication",
                                         "The device store %1 cannot be read and cannot be set aside. It is left "
                                         "as it is, and nothing of this session is saved in it.")
                 .arg(file));
        return;
    }
    if (!aside.isEmpty()) {
        // Both places are filled by one arg call: in chained calls a path that itself contains
        // "%2" would have the copy's name put into it.
        if (camerasInUse)
            warn(QCoreApplication::translate("TqApplication",
                                             "The device store %1 cannot be read. It was kept beside it as %2, and "
                                             "the cameras in use are taken in again as they are found.")
                     .arg(file, aside));
        else
            warn(QCoreApplication::translate("TqApplication",
                                             "The device store %1 cannot be read. It was kept beside it as %2, as "
                                             "it was found. The settings name no camera in use either, so none is "
                                             "taken in again: choose the cameras again and enter their logins.")
                     .arg(file, aside));
        return;
    }
    if (s_missingOrEmpty) {
        tellMissing(file, camerasInUse);
        // Returns even when tellMissing shows no box, as there is no stored list or login to
        // check.
        return;
    }
    // No return after this box: the version put back may itself hold a short camera list or logins
    // that cannot be opened.
    if (s_takenBack)
        warn(QCoreApplication::translate("TqApplication",
                                         "The device store %1 was cut short or empty. Its last whole version, "
                                         "which the program kept, was put back in its place: its cameras, their "
                                         "logins and the network environments were kept.")
                 .arg(file));
    tellShortLists(path);
    tellUnreadableLogins();
}

void DeviceStoreFile::tellMissing(const QString& file, bool camerasInUse)
{
    // No file, no copy and no camera in use is also what a first start looks like, so nothing is
    // said then. With a copy beside it the user is told in either case.
    if (s_earlierCopy.isEmpty()) {
        if (camerasInUse)
            warn(QCoreApplication::translate("TqApplication",
                                             "The device store %1 was missing or empty. The cameras in use are "
                                             "taken in again as they are found; the names given to them and the "
                                             "network environments, with their proxy and bandwidth class, were "
                                             "lost with it.")
                     .arg(file));
        return;
    }
    if (camerasInUse)
        warn(QCoreApplication::translate("TqApplication",
                                         "The device store %1 was missing or empty. A store that an earlier start "
                                         "could not read stands beside it as %2, as it was found. The cameras in "
                                         "use are taken in again as they are found; the names given to them and "
                                         "the network environments, with their proxy and bandwidth class, stay "
                                         "in the copy.")
                 .arg(file, s_earlierCopy));
    else
        warn(QCoreApplication::translate("TqApplication",
                                         "The device store %1 was missing or empty. A store that an earlier start "
                                         "could not read stands beside it as %2, as it was found. The settings "
                                         "name no camera in use, so none is taken in again: choose the cameras "
                                         "again and enter their logins.")
                 .arg(file, s_earlierCopy));
}

void DeviceStoreFile::tellShortLists(const QString& path)
{
    // The file as the start read it: nothing was saved since.
    tq::Settings file(path, QSettings::IniFormat);
    // The database cannot show the gap, since it holds just what could be loaded; the file is
    // asked which lists are whole, the database which environments there are.
    const tq::NodeDB* db = tq::NodeDB::getDB();
    QStringList names;
    for (const auto& environment : db->environments().getList()) {
        // One the store does not name was made by its load (the default
        // one of a store that names none): it never had a list there.
        if (!tq::NodeDB::namesEnvironment(&file, environment.first) || tq::NodeView::holdsList(&file, environment.first))
            continue;
        // The active one gets its cameras from the window's settings.
        if (environment.first == db->activeEnvironment() && windowKeepsMainCamerasOf(environment.first))
            continue;
        TQ_LOG(3) << L"TqApplication::init the device store holds the camera list of the environment "
                  << environment.first << L" not whole; what is whole of it is kept";
        // The tests and the log go by the first of the pair, while the box shows the user the
        // second.
        names.append(environment.second);
    }
    if (names.isEmpty())
        return;
    warn(QCoreApplication::translate("TqApplication",
                                     "The device store %1 lost part of the camera lists of these network "
                                     "environments; what was left of them is kept. Choose their cameras again "
                                     "when you switch to them:\n%2")
             .arg(QDir::toNativeSeparators(path), names.join(QLatin1Char('\n'))));
}

void DeviceStoreFile::tellUnreadableLogins()
{
    const tq::NodeDB* db = tq::NodeDB::getDB();
    tq::NodeIDList unreadable;
    for (const tq::NodeID& id : db->nodeIdList()) {
        // The cast gives null for a node of another kind, which is passed over as it has no such
        // login.
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(id));
        if (device && device->loginUnreadable())
            unreadable.append(id);
    }
    if (unreadable.isEmpty())
        return;
    // A key that is missing, damaged or another computer's was told before
    // the start went on without the stored passwords: judged as the start
    // judged it, the cameras' state counted (a key that opens it is this
    // home's, and the store another's).
    if (SecretKeyCheck::keyAtFault())
        return;
    TQ_LOG(3) << L"TqApplication::init the stored logins of " << unreadable.size()
              << L" cameras cannot be opened with the user's key: " << unreadable.join(QStringLiteral(", "));
    TqMessageBox box(QMessageBox::Warning, QString(), QMessageBox::Ok, nullptr);
    box.setCameraText(QCoreApplication::translate("TqApplication",
                                                  "The stored logins of these cameras cannot be opened: they were "
                                                  "sealed with another key file (another computer's, say) or are "
                                                  "damaged. They are kept as they are; enter the user name and "
                                                  "password of each again (Cameras..., Edit...)."),
                      unreadable);
    box.ask();
}

void DeviceStoreFile::askForLogins(const tq::NodeIDList& refused)
{
    if (refused.isEmpty())
        return;
    // Unlike the boxes above, which have no parent, this one belongs to the active window;
    // activeWindow gives null when there is none, and the box then stands alone too.
    TqMessageBox box(QMessageBox::Warning, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setCameraText(QCoreApplication::translate("TqApplication",
                                                  "The device store was lost, and these cameras took neither the "
                                                  "access data of the cameras nor the factory login: enter their "
                                                  "user name and password again."),
                      refused);
    box.ask();
}
