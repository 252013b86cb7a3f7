#pragma once

#include "appsettings/SPreviewSettings.h"
#include "TqTypes.h"
#include "core/TqPrefsPage.h"
#include "core/TqPrefsTable.h"

namespace Ui {
class TqConnectionsPage;
}

// The "Connections" page of the preferences: the network environments of
// the device store, the proxy and the bandwidth class of the active
// environment, and the size of the shared network cache.
//
// Its static readers turn a bandwidth class (tq::ENodeBandwidth) or a
// camera into the view mode and frame rate of the large (main) view and of
// the small views. The profile of a class lives in kGroupBandwidth/<class>;
// every read writes the effective profile back, so that it can be edited.
class TqConnectionsPage : public TqPrefsPage
{
    Q_OBJECT
public:
    explicit TqConnectionsPage(QWidget* parent = nullptr);
    ~TqConnectionsPage() override;

    // The profile of a class (its sub-group of kGroupBandwidth) with its
    // defaults; a class outside 0 to 3 has the slow-local defaults, in its
    // own sub-group.
    static TqPrefsTable profileDefaults(int bandwidth);

    // View mode (of the video widgets) and frame rate of a class's large
    // and small views; a frame rate that is not a number reads as 0.
    static void largeViewSettings(int bandwidth, int& viewMode, float& frameRate);
    static void smallViewSettings(int bandwidth, int& viewMode, float& frameRate);
    // The same for a camera, by its bandwidth class. A minimized window
    // gets fixed low rates instead (nothing is read or written then).
    static void largeViewSettingsForNode(const tq::NodeID& id, bool minimized, int& viewMode, float& frameRate);
    static void smallViewSettingsForNode(const tq::NodeID& id, bool minimized, int& viewMode, float& frameRate);
    // Fills the record for a camera of a remote class (0, 1) and answers
    // true; any other class answers false and leaves the record alone.
    static bool previewSettings(const tq::NodeID& id, tq::SPreviewSettings& settings);

public slots:
    void load() override;
    // Refuses (the proxy editor marks it, the reason is in refusal()) when
    // the proxy is switched on without a usable address; nothing is stored
    // then.
    bool apply() override;
    void retranslateUi() override;

    void setEnvironmentMenu();
    void environmentChanged(int index);
    void clearNetworkCache();

signals:
    // Apply stored a bandwidth class other than the one loaded or applied
    // before.
    void bandwidthDirty();

private:
    static void viewSettings(bool large, int bandwidth, int& viewMode, float& frameRate);

    Ui::TqConnectionsPage* ui;
    int m_bandwidth;
};
