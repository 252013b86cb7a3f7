#pragma once

#include "deviceproperties/PresetWindows.h"

#include "devicedriverkit/INodeConfigSession.h"

#include <QHash>
#include <QSet>
#include <QObject>

namespace tq {

// The configuration session of a camera (tq::INodeConfigSession).
// Its properties are the session's copies: a retrieve copies the camera's
// sets into the session, a commit copies the session's sets (as they were
// at the call) to the camera. Answers come later through retrieved and
// committed, one report per set and then set 36; the first successful
// retrieve also makes the session ready (statusChanged).
//
// A commit of a set the session has read replaces the camera's set (a
// property unset in the session is gone on the camera too); a commit of a
// set the session has not read sends only the properties the session holds
// of it (created ones), so that the camera's other values are never wiped.
class ConfigSession : public QObject, public INodeConfigSession
{
    Q_OBJECT
public:
    using HasProperties::property;

    explicit ConfigSession(const NodeID& camera, QObject* parent = nullptr);
    ~ConfigSession() override;

    // INodeSession
    NodeID nodeID() const override;
    ESessionStatus status() const override;
    QtSignal statusSignal() const override;
    void startActivation() override;

    // INodeConfigSession
    boost::shared_ptr<INodeDevice> device() const override;
    QString identification() const override;
    bool hasPropertySet(EPropertySet set) const override;
    PropertySetList propertySets() const override;
    EArcStatus propertySetStatus(EPropertySet set) const override;
    void retrieve(bool flag) override;
    void retrievePropertySets(const PropertySetList& sets, bool flag) override;
    QtSignal retrieveSignal() const override;
    void commitPropertySets(const PropertySetList& sets, bool flag, bool notify) override;
    QtSignal commitSignal() const override;

    // IContextSwitch (type 0: the lens)
    int contextCount(int contextType) const override;
    int currentContext(int contextType) const override;
    bool setCurrentContext(int contextType, int context) override;
    void setContextsJoined(int contextType, bool joined) override;
    bool contextsJoined(int contextType) const override;

    // The windows of the camera's named presets (tq::PresetWindows) in its
    // lens image: an exposure-window preset of 0x7001000, a video-motion
    // preset 0 to 9 (every lens has the same).
    ExposureWindowList getPresetExposureWindowList(const QString& preset) const;
    VideoMotionWindowList getPresetVideoMotionWindowList(int preset, int lens = -1) const;

    // The sets that hold changed properties (changed since the last
    // retrieve or commit), ascending.
    PropertySetList changedPropertySets() const;

    // The sets as text for journals and logs: "0,2,36".
    static QString setsText(const PropertySetList& sets);

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void retrieved(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void committed(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);

private:
    void answerActivation(bool ok);
    void answerRetrieve(const PropertySetList& sets, bool ok);
    void answerCommit(const PropertySetList& sets, const QSet<int>& read, const PropertyMap& values, bool ok);
    bool becomeReady();

    NodeID m_camera;
    ESessionStatus m_status;
    bool m_activating;
    QHash<int, EArcStatus> m_setStatus;
    QSet<int> m_readSets;
    int m_currentLens;
    bool m_lensesJoined;
};

} // namespace tq
