#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/PropertyID.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <Qt>

#include <boost/shared_ptr.hpp>


class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewViews;

// The one road by which every camera-control family changes a camera: the
// support test, the camera's session, the typed read (with the lens rule),
// the change of an option, the commit of the sets the feature touches, the
// camera's default, the re-read, and the short feedback on the main image.
// A family holds one road and never walks the steps on its own, so that
// every control reads, changes and commits a camera alike (see
// docs/camera-control.md, "The property road of camera control").
class LiveViewPropertyRoad
{
public:
    typedef boost::shared_ptr<tq::INodeConfigSession> Session;

    // What a feature commits (commitSets).
    enum EFeature {
        eSensorArming,      // the event sets, then 2
        eIntercomModes,     // the event sets
        eNotificationModes, // 13, 10, 9, then the event sets
        eCallTarget,        // 10, then the event sets
        eEmailAddresses,    // 9
        eManualAlarm,       // 4, 5, 2
        eImageReset,        // 0 and 1
        eImageAreas,        // 0 (obscured areas, custom image size)
        eExposureWindows,   // 1
        eAnalytics          // 20
    };

    // The feedback on the main image: a confirming text for 2000 ms in the
    // centre (3000 ms for the custom-size hint), progress bars at the
    // bottom centre of 15000 ms (waiting for the image, committing the
    // custom size) and 60000 ms (privacy mode, geometry corrections), the
    // manual alarm's text above the bottom.
    static constexpr int kTextMs = 2000;
    static constexpr int kLongTextMs = 3000;
    static constexpr Qt::Alignment kTextAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    static constexpr int kShortProgressMs = 15000;
    static constexpr int kLongProgressMs = 60000;
    static constexpr Qt::Alignment kBottomAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    static constexpr int kProgressOffsetY = -32;
    static constexpr int kAlarmTextOffsetY = -20;

    // A text of the window's own (translated in its context), as every
    // control family shows them.
    static QString windowText(const char* text);
    // The value types camera control reads (the others have no use here).
    static bool usedValueType(tq::EPropertyValueType type);
    // The property sets camera control tests, reads or commits.
    static const QVector<tq::EPropertySet>& propertySets();
    // A property read with the main image's active lens as context (all
    // others with the default context).
    static bool lensDependent(tq::PropertyID property);
    // The sets a feature commits, in order, for the camera of the session
    // (its event sets expanded; none without a session).
    static QVector<tq::EPropertySet> commitSets(EFeature feature, const Session& session);
    // Selects value among the options and marks the property changed; false
    // where there is no such property or the camera does not offer the value.
    static bool selectOffered(tq::StringOptionsProperty* options, const QString& value);

    LiveViewPropertyRoad(LiveViewShared& shared, LiveViewViews& views, LiveViewCameraFacts& facts,
                         LiveViewSessions& sessions, LiveViewOnScreen& onScreen);

    // The guard of most controls: the Default View shows, with a main
    // camera.
    bool inDefaultView() const;
    tq::NodeID mainNode() const;

    // 1. Support tests.
    bool supports(const tq::NodeID& id, tq::EPropertySet set) const;
    bool supports(const tq::NodeID& id, tq::PropertyID property) const;
    // 2. The camera's session; empty when it has none (treated like a
    // missing property).
    Session session(const tq::NodeID& id) const;
    // The main image's active lens (0 without one).
    int activeLens() const;
    // The context a property of the camera is read with: the active lens
    // for a lens-dependent property of the main camera, else the default.
    int contextIndex(const tq::NodeID& id, tq::PropertyID property) const;
    // 3. Typed read: P is the property class of the id's value type
    // (tq::StringOptionsProperty for 0x7...); null without a session or
    // property.
    template <typename P>
    P* read(const tq::NodeID& id, tq::PropertyID property) const
    {
        const Session held = session(id);
        return held ? held->template property<P>(property, contextIndex(id, property)) : nullptr;
    }
    // The same with the lens given: the per-lens areas of the area editors,
    // which treat each lens of a two-lens picture in turn.
    template <typename P>
    P* read(const tq::NodeID& id, tq::PropertyID property, int lens) const
    {
        const Session held = session(id);
        return held ? held->template property<P>(property, lens) : nullptr;
    }
    // 4. Change: selects the value of a string option (a value not offered
    // yet is appended and selected); false when the camera lacks it.
    bool selectOption(const tq::NodeID& id, tq::PropertyID property, const QString& value);
    // 5. Commit of the feature's sets, or of the given sets; false when
    // nothing could be committed.
    bool commit(const tq::NodeID& id, EFeature feature);
    bool commit(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets);
    // 6. The camera's default of the property back in the session (not
    // committed); false when it has none.
    bool restoreDefault(const tq::NodeID& id, tq::PropertyID property);
    // 7. The camera's properties read again.
    void reRead(const tq::NodeID& id);
    // 8. The confirming text on the main image.
    void showText(const QString& text);

private:
    LiveViewShared& m_shared;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewOnScreen& m_onScreen;
};
