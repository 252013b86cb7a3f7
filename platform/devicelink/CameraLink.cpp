/*
 * Gives the rest of the program one interface to a camera and backs it with the simulated camera.
 * CameraLink::to looks up the configuration for an id and wraps it in a SimCameraLink, whose
 * methods forward to that configuration, or by id to the door station and custom request helpers.
 * The link stores nothing but the pointer, so what is set through it lives in the configuration
 * and outlasts the link. The static functions at the end pass on to the simulation's property sets
 * and saved state.
 */
#include "devicelink/CameraLink.h"

#include "devicelink/DeviceDirectory.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimCustomRequests.h"
#include "sim/SimDoorStation.h"
#include "sim/SimPropertySets.h"

namespace tq {

namespace {

// The link over the simulated network: the camera's end is the simulated
// camera's configuration (tq::sim::SimCameraConfig).
class SimCameraLink : public CameraLink
{
public:
    // The pointer must not be null, as the methods use it unchecked; CameraLink::to builds a link
    // only after testing it.
    explicit SimCameraLink(const sim::SimCameraConfigPtr& camera) : m_camera(camera) {}

    NodeID id() const override { return m_camera->id(); }
    DeviceFacts facts() const override { return *DeviceDirectory::instance()->camera(m_camera->id()); }
    bool isOnline() const override { return m_camera->isOnline(); }

    PropertyMap& properties() override { return m_camera->properties(); }
    // m_camera points to a non-const configuration even inside a const method, so the cast is what
    // selects the const overload of properties.
    const PropertyMap& properties() const override { return static_cast<const sim::SimCameraConfig&>(*m_camera).properties(); }
    quint64 settingsRevision() const override { return m_camera->settingsRevision(); }
    const PropertyMap& factoryDefaults() const override { return m_camera->factoryDefaults(); }
    const Property* propertyInForce(PropertyID id, int contextIndex) const override
    {
        return m_camera->propertyInForce(id, contextIndex);
    }
    bool hasPropertySet(EPropertySet set) const override { return m_camera->hasPropertySet(set); }
    PropertySetList propertySets() const override { return m_camera->propertySets(); }
    bool takePropertySet(EPropertySet set, const PropertyMap& source, bool replace) override
    {
        return m_camera->takePropertySet(set, source, replace);
    }

    // This and the following failure switches are read from the configuration at each call, so a
    // switch that is flipped shows at once on links already handed out. The link only reports
    // them; acting on them is up to the caller, as SoundListSession::answerCommit does with
    // refusesCommits.
    bool failsSet(int set) const override { return m_camera->failingSets.contains(set); }
    bool refusesCommits() const override { return m_camera->refusesCommits; }
    bool patchFails() const override { return m_camera->patchFails; }
    bool rebootFails() const override { return m_camera->rebootFails; }
    bool eventCachingFails() const override { return m_camera->eventCachingFails; }
    int requestStatus() const override { return m_camera->requestStatus; }
    bool pictureFails() const override { return m_camera->pictureFails; }

    void storePermanently() override { m_camera->storePermanently(); }
    bool restorePermanent() override { return m_camera->restorePermanent(); }

    QMap<QString, QString> configuration() const override { return m_camera->configuration(); }
    QString configurationValue(const QString& key) const override { return m_camera->configurationValue(key); }
    bool applyPatch(const QString& patch, bool* needsReboot, QString* problem) override
    {
        return m_camera->applyPatch(patch, needsReboot, problem);
    }

    int rebootCount() const override { return m_camera->rebootCount(); }
    void noteReboot() override { m_camera->noteReboot(); }

    bool isPrivacyLocked() const override { return m_camera->isPrivacyLocked(); }
    bool lockPrivacy(const QString& user, const QString& password) override
    {
        return m_camera->lockPrivacy(user, password);
    }
    bool unlockPrivacy(const QString& user, const QString& password) override
    {
        return m_camera->unlockPrivacy(user, password);
    }

    void setNotificationTarget(quint16 port, const QByteArray& token) override
    {
        m_camera->setNotificationTarget(port, token);
    }
    void clearNotificationTarget() override { m_camera->clearNotificationTarget(); }
    bool hasNotificationTarget() const override { return m_camera->hasNotificationTarget(); }
    quint16 notificationPort() const override { return m_camera->notificationPort(); }
    QByteArray notificationToken() const override { return m_camera->notificationToken(); }
    bool sendNotification(ENotification event, quint64 time, const QByteArray& trigger, int mailbox,
                          int bell) override
    {
        // The event is converted by its number, so both ENotification enums have to keep the same
        // values for the same events. A value added or moved in one must be changed in the other
        // as well.
        return m_camera->sendNotification(sim::SimCameraConfig::ENotification(event), time, trigger, mailbox, bell);
    }
    void receiveAcknowledgement(int status) override { m_camera->receiveAcknowledgement(status); }

    bool audioOn() const override { return m_camera->audioOn; }
    bool microOn() const override { return m_camera->microOn; }
    bool lightOn() const override { return m_camera->lightOn; }
    bool doorOpen() const override { return m_camera->doorOpen; }

    // The values go into LensView by position, so their order has to stay pan, tilt, zoom.
    LensView view() const override { return { m_camera->ptzPan, m_camera->ptzTilt, m_camera->ptzZoom }; }
    void setView(const LensView& view) override
    {
        // The wanted view passes through a temporary SimImageLook and is read back from it, so the
        // camera stores what SimImageLook::setView made of the numbers rather than the numbers as
        // given. Writing view.pan and the others straight into the camera would bypass that step.
        sim::SimImageLook look;
        look.setView(view.pan, view.tilt, view.zoom);
        m_camera->ptzPan = look.pan;
        m_camera->ptzTilt = look.tilt;
        m_camera->ptzZoom = look.zoom;
    }
    LensView lensView(int lens) const override
    {
        // Lenses are numbered 0 and 1. The test keeps other numbers from indexing lensPTZ; they
        // get a default LensView here, and setLensView ignores them without a report.
        if (lens < 0 || lens > 1)
            return LensView();
        const sim::SimImageLook::LensView& view = m_camera->lensPTZ[lens];
        return { view.pan, view.tilt, view.zoom };
    }
    void setLensView(int lens, const LensView& view) override
    {
        if (lens >= 0 && lens <= 1)
            m_camera->lensPTZ[lens].set(view.pan, view.tilt, view.zoom);
    }
    // Tells whether the lenses are pointed separately; StepPTZSession::gotoSubWindowPTZ falls back
    // to the view of the whole picture when it is false.
    bool lensPTZOwn() const override { return m_camera->lensPTZOwn(); }

    int clickedWindow() const override { return m_camera->clickedWindow; }
    int windowClicks() const override { return m_camera->windowClicks; }
    void clickWindow(int window) override
    {
        m_camera->clickedWindow = window;
        // The counter also rises when the same window is clicked again, which clickedWindow alone
        // cannot show: two clicks on window 2 leave clickedWindow at 2 but add 2 to windowClicks.
        ++m_camera->windowClicks;
    }
    int stepSubViews() const override { return m_camera->stepSubViews; }
    // The bits are stored as they come, replacing the earlier ones rather than adding to them.
    void setStepSubViews(int subViews) override { m_camera->stepSubViews = subViews; }

    QList<QPair<QString, QString>> storages() const override { return m_camera->storages; }
    QString activeStorage() const override { return m_camera->recordingStorage(); }
    void setActiveStorage(const QString& storage) override { m_camera->setRecordingStorage(storage); }

    void captureBackup(int point, const QString& name) override { m_camera->captureBackup(point, name); }
    int backupCount() const override { return m_camera->backupCount(); }
    bool restoreOldestBackup() override { return m_camera->restoreOldestBackup(); }
    bool oldestBackupLogin(QString* user, QString* password) const override
    {
        return m_camera->oldestBackupLogin(user, password);
    }

    QByteArray mediaListAnswer() const override { return m_camera->mediaListAnswer(); }
    bool mediaFile(const QString& name, QByteArray* bytes) const override { return m_camera->mediaFile(name, bytes); }
    // Returns a status number, not a bool; SoundListSession::answerUpload puts it into its
    // HttpResponse as it is.
    int storeMediaFile(const QString& name, const QByteArray& bytes) override
    {
        return m_camera->storeMediaFile(name, bytes);
    }
    void removeMediaFiles(const QStringList& names) override { m_camera->removeMediaFiles(names); }

    void noteRequest(const QString& path) override { m_camera->noteRequest(path); }
    // This and setClock reach the camera by its id through SimCustomRequests instead of going
    // through m_camera.
    bool takeRequest(const QString& path) override { return sim::SimCustomRequests::take(m_camera->id(), path); }
    bool setClock(const QDateTime& utc) override { return sim::SimCustomRequests::setClock(m_camera->id(), utc); }

    bool autoConfigure(const NodeIDList& cameras) override
    {
        // The link's own camera is the door station here and comes first; the list holds the
        // cameras it is to be configured with.
        return sim::SimDoorStation::autoConfigure(m_camera->id(), cameras);
    }

private:
    // The pointer is const but the configuration behind it is not, which is why const methods can
    // still reach it as a non-const object.
    const sim::SimCameraConfigPtr m_camera;
};

} // namespace

CameraLinkPtr CameraLink::to(const NodeID& id)
{
    // An id without a configuration gives a null link, so callers have to test the result. Each
    // successful call makes a new link object; compare cameras by id, not by link pointer.
    const sim::SimCameraConfigPtr camera = sim::SimCameraConfig::of(id);
    return camera ? CameraLinkPtr(new SimCameraLink(camera)) : CameraLinkPtr();
}

long CameraLink::stepOf(long minimum, long maximum)
{
    return sim::SimPropertySets::stepOf(minimum, maximum);
}

void CameraLink::keepChanges()
{
    // Setters that write the camera's fields directly, such as setView and clickWindow, do not
    // make this call themselves.
    sim::SimCameraState::changed();
}

void CameraLink::keepChangesNow()
{
    // Calls flush where keepChanges calls changed, for callers that cannot leave the state
    // waiting.
    sim::SimCameraState::flush();
}

} // namespace tq
