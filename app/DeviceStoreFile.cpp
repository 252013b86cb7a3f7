#include "app/DeviceStoreFile.h"

#include "LogQt.h"
#include "LogStream.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "control/LiveViewShared.h"
#include "core/TqMessageBox.h"
#include "devicestore/NodeDB.h"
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
    if (user->isEmpty() || !tq::SecretStore::unprotect(settings.value(tq::kCameraAccesPassword).toString(), password)
        || password->isEmpty()) {
        if (!user->isEmpty())
            TQ_LOG(2) << L"TqApplication::init the camera password cannot be opened; the cameras are taken in "
                         L"with the factory login where they take it";
        user->clear();
        password->clear();
    }
    settings.endGroup();
}

} // namespace

tq::Settings* DeviceStoreFile::open(const QString& path, bool* lost, QString* aside)
{
    *lost = QFileInfo(path).size() == 0;
    auto* file = new tq::Settings(path, QSettings::IniFormat);
    if (*lost || (file->status() == QSettings::NoError && tq::NodeDB::holdsStore(file)))
        return file;
    delete file;
    *lost = true;
    *aside = tq::FileUtils::setAside(path);
    if (aside->isEmpty()) {
        TQ_LOG(3) << L"TqApplication::init the device store file cannot be read nor set aside; it is left as it "
                     L"is and not written: " << path;
        return nullptr;
    }
    TQ_LOG(3) << L"TqApplication::init the device store file cannot be read; set aside as " << *aside << L" beside "
              << path;
    return new tq::Settings(path, QSettings::IniFormat);
}

tq::Settings* DeviceStoreFile::freshAfterError(tq::Settings* file)
{
    if (file->status() == QSettings::NoError)
        return file;
    const QString path = file->fileName();
    delete file;
    return new tq::Settings(path, QSettings::IniFormat);
}

tq::NodeIDList DeviceStoreFile::awaitCamerasInUse(tq::NodeIDList* main)
{
    *main = LiveViewSettings::storedNodeIds(tq::kArrayMainNodes, LiveViewShared::sMaxNodes);
    tq::NodeIDList inUse = LiveViewSettings::storedNodeIds(tq::kArrayUsedNodes, LiveViewShared::sMaxNodes);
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
    return inUse;
}

void DeviceStoreFile::tell(const QString& path, bool leftAsItIs, const QString& aside, bool camerasInUse)
{
    const QString file = QDir::toNativeSeparators(path);
    QString text;
    if (leftAsItIs) {
        text = QCoreApplication::translate("TqApplication",
                                           "The device store %1 cannot be read and cannot be set aside. It is left "
                                           "as it is, and nothing of this session is saved in it.")
                   .arg(file);
    } else if (!aside.isEmpty()) {
        text = QCoreApplication::translate("TqApplication",
                                           "The device store %1 cannot be read. It was kept beside it as %2, and "
                                           "the cameras in use are taken in again as they are found.")
                   .arg(file, aside);
    } else if (camerasInUse) {
        text = QCoreApplication::translate("TqApplication",
                                           "The device store %1 was missing or empty. The cameras in use are taken "
                                           "in again as they are found; the names given to them and the network "
                                           "environments, with their proxy and bandwidth class, were lost with it.")
                   .arg(file);
    }
    if (text.isEmpty())
        return;
    // Plain text: the path may hold anything.
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}

void DeviceStoreFile::askForLogins(const tq::NodeIDList& refused)
{
    if (refused.isEmpty())
        return;
    TqMessageBox box(QMessageBox::Warning, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setCameraText(QCoreApplication::translate("TqApplication",
                                                  "The device store was lost, and these cameras took neither the "
                                                  "access data of the cameras nor the factory login: enter their "
                                                  "user name and password again."),
                      refused);
    box.ask();
}
