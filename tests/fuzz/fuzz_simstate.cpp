// Fuzz target: the simulated cameras' state file as the program reads it at
// start (tq::sim::SimCameraState::start on the demonstration network): the
// file's JSON, each camera's sealed login and configuration text, and its
// properties (tq::sim::SimPropertyJson) with time tables, configuration sets,
// profiles, windows and counting lines, the permanent memory and backups.
// What must hold for any input: no crash, no sanitizer finding (a number is
// range-checked before it is converted), bounded time and memory; a refused
// file is named in the problem and every camera answers to its factory
// login; a file read, written by the program and read again gives the same
// cameras.

#include "FuzzSupport.h"
#include "support/SimFixture.h"

#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "sim/SimPropertyJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

using tq::sim::SimCameraConfig;
using tq::sim::SimCameraState;
using tq::sim::SimNetwork;

namespace {

QString stateFile()
{
    return SimCameraState::filePath(QStringLiteral("demo"));
}

// What the cameras are now, with no sealed value in it (a seal differs at
// every write).
QByteArray camerasNow()
{
    QJsonObject cameras;
    for (const QString& id : SimNetwork::instance()->cameraIds()) {
        const tq::sim::SimCameraPtr camera = SimNetwork::instance()->camera(id);
        const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(id);
        QJsonObject configuration;
        const QMap<QString, QString> text = config->configuration();
        for (auto it = text.begin(); it != text.end(); ++it)
            configuration.insert(it.key(), it.value());
        cameras.insert(id, QJsonObject{ { QStringLiteral("login"), camera->user + QLatin1Char(':') + camera->password },
                                        { QStringLiteral("name"), camera->name },
                                        { QStringLiteral("configuration"), configuration },
                                        { QStringLiteral("backups"), config->backupCount() },
                                        { QStringLiteral("stored"), config->hasStored() } });
    }
    return QJsonDocument(cameras).toJson(QJsonDocument::Compact);
}

bool writeFile(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(stateFile()).path());
    QFile file(stateFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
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
    // The writes a start queued for the next event-loop turn (nothing is due
    // after the last input's discard).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    orvanetest::resetSimulation();
    if (!writeFile(orvanefuzz::bytes(data, size)))
        orvanefuzz::fail("simstate", QStringLiteral("cannot write the state file"));
    QString problem;
    if (!SimCameraState::start(&problem)) {
        SimCameraState::discard();
        if (!problem.startsWith(QDir::toNativeSeparators(stateFile())))
            orvanefuzz::fail("simstate", QStringLiteral("a refusal does not name the file: ") + problem);
        for (const QString& id : SimNetwork::instance()->cameraIds()) {
            if (!SimNetwork::instance()->camera(id)->checkLogin(SimNetwork::factoryUser(), SimNetwork::factoryPassword()))
                orvanefuzz::fail("simstate", QStringLiteral("a refused file changed camera ") + id);
        }
        QFile::remove(stateFile() + QStringLiteral(".damaged"));
        return 0;
    }
    // Written as the program writes it, and read again on a new start.
    const QByteArray first = camerasNow();
    SimCameraState::changed();
    if (!SimCameraState::flush())
        orvanefuzz::fail("simstate", QStringLiteral("what was read cannot be written"));
    orvanetest::restartSimulation();
    if (!SimCameraState::start(&problem))
        orvanefuzz::fail("simstate", QStringLiteral("what the program wrote is refused: ") + problem);
    if (camerasNow() != first)
        orvanefuzz::fail("simstate", QStringLiteral("read, written and read again the cameras differ"));
    SimCameraState::discard();
    return 0;
}
