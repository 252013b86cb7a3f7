#pragma once

#include "TqTypes.h"

#include <boost/shared_ptr.hpp>

class TqOptionsDialog;
class Ui_TqOptionsDialog;

namespace tq {
class INodeConfigSession;
}

// Writes the options dialog's dirty pages into one camera's configuration
// session (the values travel to the camera with the configuration patch
// that follows) and starts the commits that go their own ways: the
// recording target and a concierge door station's bell data. Only what the
// dirty bits name is touched; a property the camera does not offer is
// skipped.
class CameraPropertyWriter
{
public:
    CameraPropertyWriter(TqOptionsDialog& dialog, const tq::NodeID& camera);

    void write();

private:
    typedef boost::shared_ptr<tq::INodeConfigSession> Session;

    void writeAudio(const Session& session);
    void writeLEDs(const Session& session);
    void writeBellConfig(const Session& session);
    void writeBellRules(const Session& session);
    void writeConnection(const Session& session);
    void writeTime(const Session& session);
    void writeMail(const Session& session);
    void writeVoip(const Session& session);
    void writeVoipProfiles(const Session& session);
    void writeVoipAccount(const Session& session);
    void writeRecording(const Session& session);
    void writeAnalytics(const Session& session);
    void writeCountingLineProfiles(const Session& session);
    void writeHeatmapProfiles(const Session& session);
    void commitRecordingTarget();
    void commitConcierge();
    bool dirty(unsigned bit) const;

    TqOptionsDialog& m_dialog;
    Ui_TqOptionsDialog& m_ui;
    tq::NodeID m_camera;
};
