#pragma once

#include <boost/shared_ptr.hpp>

class TqOptionsDialog;
class Ui_TqOptionsDialog;

namespace tq {
class INodeConfigSession;
}

// Fills the options dialog's editors from the current camera's
// configuration session: each page reads its property sets only when the
// session has read them, and leaves its editors as they are otherwise (or
// asks the dialog to wait for the camera where the page cannot do without).
// Option lists become combo items with the option as item data, so that a
// camera's own choices are shown and written back as the camera named them.
class CameraPropertyReader
{
public:
    explicit CameraPropertyReader(TqOptionsDialog& dialog);

    void read();

private:
    typedef boost::shared_ptr<tq::INodeConfigSession> Session;

    void readAudio(const Session& session);
    void readLEDs(const Session& session);
    void readDoorStation(const Session& session);
    void readConnection(const Session& session);
    void readTime(const Session& session);
    void readMail(const Session& session);
    void readVoip(const Session& session);
    void readVoipProfiles(const Session& session);
    void readVoipAccount(const Session& session);
    void readRecording(const Session& session);
    void readAnalytics(const Session& session);
    void readCountingLines(const Session& session);
    void readCountingLineProfiles(const Session& session);
    void readHeatmapProfiles(const Session& session);
    void placeAnalyticsTab(bool ready);
    bool formattingReady() const;

    TqOptionsDialog& m_dialog;
    Ui_TqOptionsDialog& m_ui;
};
