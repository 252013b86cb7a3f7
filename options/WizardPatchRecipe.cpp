#include "options/WizardPatchRecipe.h"

#include "cameramanagers/ConfigurationManager.h"
#include "cameramanagers/CoreManager.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqOptionsDialog.h"

namespace {

// The template blocks the wizard sends: LEDs, time and mail; for a camera
// that is not a door station VoIP as well, and the video analytics with the
// report profiles, so that a camera added later holds the report profiles
// the other cameras were given (a door station has no analytics options).
const unsigned kDoorStationBlocks = LEDsDirty | TimeDirty | MailDirty;
const unsigned kCameraBlocks = kDoorStationBlocks | VOIPDirty | ObjectTrackingDirty;
static_assert(kDoorStationBlocks == 0x54 && kCameraBlocks == 0x474, "the wizard's template blocks");

} // namespace

QString WizardPatchRecipe::languageCode(const QString& language)
{
    for (const char* code : { "en", "de", "fr" }) {
        if (language.startsWith(QLatin1String(code)))
            return QLatin1String(code);
    }
    return QString();
}

QString WizardPatchRecipe::build(QString* refusedField) const
{
    QString refused;
    QString patch = tq::ConfigurationManager::getPatchConfiguration(camera, QStringLiteral("Orvane_") + version,
                                                                    languageCode(language));
    if (patch.isEmpty())
        refused = QStringLiteral("patch name");
    if (refused.isEmpty() && tq::CoreManager::canBeDoorstation(camera))
        patch += QStringLiteral("userdata/use_as_ds=%1\n").arg(useAsDoorStation ? 1 : 0);
    if (refused.isEmpty()) {
        const unsigned blocks = tq::CoreManager::doorstationNode(camera) ? kDoorStationBlocks : kCameraBlocks;
        patch += TqOptionsDialog::getTemplatePatch(camera, blocks, &refused);
    }
    if (refused.isEmpty() && firstRun)
        patch += tq::ConfigurationManager::getProxyConfiguration(cameras, camera);
    if (refused.isEmpty() && !accessUser.isEmpty() && !accessPassword.isEmpty()) {
        const QString access = tq::ConfigurationManager::getAccessConfiguration(
            accessUser, accessPassword, QStringLiteral("admins"), QStringLiteral("admin"), true);
        if (access.isEmpty())
            refused = QStringLiteral("access data");
        patch += access;
    }
    if (refusedField)
        *refusedField = refused;
    return refused.isEmpty() ? patch : QString();
}
