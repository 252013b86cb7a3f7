// Fuzz target: the device-store file (tq::NodeDB::load over an INI settings
// file), as the program reads it at start. The input is the file; the
// store is loaded, saved into a second file, and loaded from that.
// What must hold for any input: no crash, no sanitizer finding; counts in
// the file are held to their bounds (bounded time and memory); and the
// second load keeps every camera of the first that is persistent, each
// with everything the store keeps of it (name, model, firmware, control
// mode, addresses, ports, SSL, properties, login or its loss, bandwidth).

#include "FuzzSupport.h"

#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace {

QString describe(const tq::Node& node)
{
    QStringList fields{ QString::number(int(node.type())), node.name(), node.model(), node.firmwareVersion(),
                        QString::number(node.controlMode()), node.hostAddress(), QString::number(node.port()),
                        QString::number(node.useSSL()), node.secondAddress(), QString::number(node.secondPort()),
                        QString::number(node.isPersistent()) };
    for (const QString& key : node.properties().keys())
        fields << key + QLatin1Char('=') + node.properties().value(key);
    if (const auto* device = dynamic_cast<const tq::IPDeviceNode*>(&node)) {
        fields << device->userName() << device->password() << QString::number(device->loginUnreadable())
               << QString::number(device->loginValid()) << QString::number(device->bandwidth());
    }
    return fields.join(QLatin1Char('|'));
}

// The persistent cameras of the store, described by id.
QMap<QString, QString> persistentCameras()
{
    QMap<QString, QString> cameras;
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const tq::NodeID& id : db->nodeIdList()) {
        const tq::NodePtr node = db->node(id);
        if (node && node->isPersistent())
            cameras.insert(id, describe(*node));
    }
    return cameras;
}

void load(const QString& path)
{
    tq::Settings file(path, QSettings::IniFormat);
    tq::NodeDB::getDB()->load(&file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    orvanefuzz::installFixedSecretKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // New names for every input: the settings files are cached by name and
    // known by their time stamp and size, which two inputs may share.
    static int serial = 0;
    ++serial;
    const QString input = orvanefuzz::writeInput(QStringLiteral("input-%1.ndb").arg(serial), orvanefuzz::bytes(data, size));
    load(input);
    const QMap<QString, QString> first = persistentCameras();

    const QString saved = orvanefuzz::writeInput(QStringLiteral("saved-%1.ndb").arg(serial), QByteArray());
    {
        tq::Settings file(saved, QSettings::IniFormat);
        tq::NodeDB::getDB()->save(&file, false);
    }
    load(saved);
    const QMap<QString, QString> second = persistentCameras();
    QFile::remove(input);
    QFile::remove(saved);
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (second.value(it.key()) != it.value())
            orvanefuzz::fail("devicestore", QStringLiteral("camera %1 was %2, after a save and load %3")
                                                .arg(it.key(), it.value(), second.value(it.key(), QStringLiteral("gone"))));
    }
    return 0;
}
