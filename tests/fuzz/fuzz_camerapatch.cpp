// Fuzz target: a configuration patch as the simulated camera reads it
// (tq::sim::SimCameraConfig::applyPatch), on a fresh copy of the concierge
// door station for every input (door-bell lines reach its bell data).
// What must hold for any input: no crash, no sanitizer finding; a refused
// patch names the line and changes nothing (configuration text, owner,
// login); an accepted one keeps no password in the configuration text, and
// the same patch sent again is accepted and leaves the camera as it was
// after the first.

#include "FuzzSupport.h"
#include "support/SimFixture.h"

#include "sim/SimCamera.h"
#include "sim/SimCameraConfig.h"

using tq::sim::SimCamera;
using tq::sim::SimCameraConfig;
using tq::sim::SimCameraPtr;

namespace {

const SimCamera* s_prototype = nullptr;

QString stateOf(const SimCameraConfig& config)
{
    QStringList state{ config.camera()->owner, config.camera()->user, config.camera()->password };
    const QMap<QString, QString> configuration = config.configuration();
    for (auto it = configuration.begin(); it != configuration.end(); ++it)
        state << it.key() + QLatin1Char('=') + it.value();
    return state.join(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    orvanetest::resetSimulation();
    s_prototype = new SimCamera(*tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(orvanetest::demo::kEntrance)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString patch = QString::fromUtf8(orvanefuzz::bytes(data, size));
    SimCameraConfig config(SimCameraPtr(new SimCamera(*s_prototype)));
    const QString before = stateOf(config);
    bool reboot = false;
    QString problem;
    if (!config.applyPatch(patch, &reboot, &problem)) {
        if (!problem.startsWith(QLatin1String("line ")) || stateOf(config) != before)
            orvanefuzz::fail("camerapatch", QStringLiteral("a refused patch changed the camera or named no line: ") + problem);
        return 0;
    }
    if (config.configuration().contains(QStringLiteral("access/PASSWORD")))
        orvanefuzz::fail("camerapatch", QStringLiteral("the configuration text keeps a password"));
    const QString once = stateOf(config);
    if (!config.applyPatch(patch, &reboot, &problem) || stateOf(config) != once)
        orvanefuzz::fail("camerapatch", QStringLiteral("the patch sent again changed the camera: ") + problem);
    return 0;
}
