#pragma once

#include "cameramanagers/ConfigurationManager.h"
#include "sessionwindow/NodeHelper.h"
#include "TqTypes.h"
#include "EPropertySet.h"
#include "devicedriverkit/HttpResponse.h"
#include "RequestID.h"
#include "TStatusInfo.h"
#include "deviceproperties/SRemoteStations.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class QAbstractButton;
class QListWidgetItem;
class QSettings;
class QTabWidget;
class QWidget;
class Ui_TqOptionsDialog;

namespace tq {
class ApplSettings;
class TqProfiles;
class TqSIPWidget;
class TqSoundlist;
} // namespace tq

// The camera and door-station options dialog: ten pages of one form
// (forms/TqOptionsDialog.ui), of which a camera keeps audio, LEDs,
// connection, time, VoIP, e-mail, recording and analytics and a door station
// door bell and equipment. It shows the option template (the values last
// applied, for every camera) and applies the edited pages to the current
// camera, or to all cameras of the list, as configuration patches.
//
// Every edit sets OptionsDirtyFlag bits; Apply (and OK) validates the dirty
// pages, saves them into the template, builds one patch per target camera
// and commits them with the dialog's configuration manager. OK closes the
// dialog only when every commit of that apply has answered and none failed;
// a failure keeps it open with its message and its dirty bits. Patches carry
// passwords: only camera ids are logged.
//
// The definitions are spread over files by job (TqOptionsDialog.cpp lists
// them); each group of declarations below names the file of its job.
class TqOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // The logical pages; kRemovedPage for a page the dialog does not have.
    enum OptionsPage {
        AudioPage = 0,
        LEDsPage = 1,
        ConnectionPage = 2,
        TimePage = 3,
        VoipPage = 4,
        MailPage = 5,
        RecordingPage = 6,
        DoorBellPage = 7,
        EquipmentPage = 8,
        AnalyticsPage = 9,
        kRemovedPage = -1
    };
    static constexpr int kPageCount = 10;

    // doorStation: the door-station options; nodes: the cameras the
    // dialog may switch to and apply to all (may be null); the session maps
    // are the window's (tq::NodeHelper).
    TqOptionsDialog(bool doorStation, const tq::NodeID& node, QStringList* nodes,
                    tq::NodeHelper::ConfigSessionMap& configSessions,
                    tq::NodeHelper::RecordingDiskSessionMap& recordingSessions,
                    tq::NodeHelper::ConciergeSessionMap& conciergeSessions,
                    tq::NodeHelper::SoundListSessionMap& soundListSessions,
                    tq::NodeHelper::FormattingSessionMap& formattingSessions, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqOptionsDialog() override;

    // --- What the dialog shows (TqOptionsDialog.cpp)
    // The tab of a logical page; -1 for a page the dialog does not have.
    int tabIndex(int page) const;
    QTabWidget* tabs() const;
    unsigned dirtyFlags() const;
    // The tab text of a logical page.
    static QString pageName(int page);
    // The camera whose values the form shows.
    tq::NodeID node() const;
    // Commits started by apply and not yet answered.
    int pendingCommits() const;
    Ui_TqOptionsDialog* form() const;

    // --- Dirty flags (TqOptionsDialogDirtyFlags.cpp)
    // ORs OptionsDirtyFlag bits into the dirty flags (the live view presets
    // 0x20 or 0x40: OK then writes those blocks even when nothing changed).
    void setDirty(int flags);

    // --- Patch builders (TqOptionsDialogCameraWriting.cpp; no patch is ever
    // logged: they carry passwords)
    // The option-template part, the blocks chosen by the flags
    // (TemplatePatch). Empty when nothing is chosen or a value cannot go
    // into a patch; the refused field is then in *refusedField.
    static QString getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField = nullptr);
    // The door-bell part, from the equipment page and the door-bell widget.
    QString getBellPatch(const tq::NodeID& node, unsigned flags);
    // The recording-target part, from the recording page; may set the
    // active storage of the camera's recording-disk session.
    QString getFileServerPatch(const tq::NodeID& node, unsigned flags);
    // One patch per camera, in list order (empty patches included). A
    // camera whose template part is refused gets an empty patch and its
    // refused field in *refusedFields (same index). The SIP accounts shown
    // are the dialog's camera's: its patch replaces the camera's accounts
    // with them (or removes them when the user switched SIP telephony off),
    // the other cameras of "Apply To All Cameras" keep their own.
    QStringList getPatchConfiguration(const QStringList& nodes, unsigned flags, QStringList* refusedFields = nullptr);
    // The maximum age of the recording page in days.
    double maxAgeInDays() const;

    // --- SIP account tabs (TqOptionsDialogSipAccounts.cpp)
    // The domain of the registrar preset whose text this is; any other
    // text as it is (a registrar typed by hand is stored as typed).
    static QString getAccountForEntry(const QString& text);
    // The preset text of a domain; the domain itself when no preset has it.
    static QString getEntryForAccount(const QString& domain);
    // A camera's SIP profile is named by the position of its tab.
    static int getSipWidgetIndexFromProfileName(const QString& name);
    static QString getProfileNameFromSipWidgetIndex(int index);
    // Whether a registrar names no outside server: empty, or this camera's
    // own address.
    bool isLocalAccount(const QString& registrar) const;
    QList<tq::TqSIPWidget*> sipWidgets() const;
    // "Activate SIP telephony" was ticked as read from the camera (or as
    // the last apply sent it) and the user has unticked it: applying
    // removes the camera's SIP accounts. Unticked as read, an apply writes
    // the accounts as shown.
    bool sipTelephonySwitchedOff() const;

    // --- Report profiles (TqOptionsDialog.cpp)
    // The counting-line (type 0) and heatmap (type 1) report profiles.
    tq::TqProfiles* exportProfiles() const;
    tq::TqProfiles* heatmapProfiles() const;

    // --- Reading the camera (TqOptionsDialogCameraReading.cpp)
    // When the camera answers but refuses the login the device store holds
    // for it, nothing of it can be read: says so in a box over parent that
    // names the camera, and answers true. The dialog is then not shown on
    // that camera, whose pages would show values never read from it.
    static bool loginRefusalTold(const tq::NodeID& node, QWidget* parent);

public slots:
    // --- Cameras (TqOptionsDialog.cpp)
    void nextNode();
    void nodeSwitched(const tq::NodeID& node);
    void showNode();
    void tabChanged(int index);

    // --- Apply (TqOptionsDialog.cpp)
    void accept() override;
    void apply();

    // --- Dirty flags (TqOptionsDialogDirtyFlags.cpp)
    void setAudioDirty();
    void setAudioFilesDirty();
    void setEchoCancellerDirty();
    void setLEDsDirty();
    void setBellConfigDirty();
    void setBellRulesDirty();
    void setConnectionDirty();
    void setTimeDirty();
    void setVOIPDirty();
    void setMailDirty();
    void setRecordingDirty();
    void setObjectTrackingDirty();
    void setRouterDirty();
    void setDNSDirty();
    void setSSLDirty();

    // --- SIP account tabs (TqOptionsDialogSipAccounts.cpp)
    tq::TqSIPWidget* createSipWidget();
    void addSipWidget(int index, tq::TqSIPWidget* widget, bool isNew);
    void sipAddressChanged();
    void sipAddressChanged(tq::TqSIPWidget* widget);
    void localAccountToggled(bool on);
    void sipTabCloseRequest(int index);
    void appendNewSipProfile();
    void clearAllSipWidgets();

    // --- Page slots (TqOptionsDialogPageSlots.cpp)
    void notProperties();
    void testAudioLevel();
    void enableAudioTest(bool on);
    void audioTest(const tq::NodeID& node);
    void dnsChanged(int index);
    void useMasterCamera(bool on);
    void beMasterCamera(bool on);
    void enableDateTimeSync();
    void dateTimeChanged();
    void syncCurrentDateTime();
    void smtpChanged(int index);
    void recordingChanged(int state);
    void recordingTarget(int index);
    void analysisChanged(int state);
    void modeChanged(int index);
    void methodChanged(int index);
    void haloColorChanged(int index);
    void statisticChanged(int state);
    void showExportProfiles();
    void showHeatmapProfiles();
    void openRefImageGenDialog();
    void openRefImageDelDialog();
    void refImageResult(const tq::NodeID& node, tq::RequestID request, const tq::HttpResponse& response);

signals:
    void reloadNode(const tq::NodeID& node);
    void nodesDirty(bool dirty);
    void conciergeCommitted(const tq::NodeID node, bool ok);
    void nodeRebooted(const tq::NodeID node, bool ok);
    void nodeFormatting(const tq::NodeID node);

private slots:
    // --- Commit results (TqOptionsDialog.cpp)
    void nodeConfigured(const tq::NodeID& node, bool ok, bool reboot);
    void nodesConfigured(bool ok, bool reboot);
    void rebootInitiated(const tq::NodeID& node, bool ok);
    void rebootsInitiated(bool ok);
    void nodesRebooted(bool ok);
    void recordingCommited(bool ok, tq::SessionStatusInfo status);
    void conciergeCommited(bool ok, tq::SessionStatusInfo status);
    void audioFilesCommited();
    void conciergeCommitCancelled();
    // Sets 10 and 17 of a concierge door station have been committed: its
    // concierge session commits next.
    void conciergeSetsCommitted(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);

    // --- Reading the camera (TqOptionsDialogCameraReading.cpp)
    void waitSessionRetrieved();
    void sessionRetrieved(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    // The recording-disk and concierge sessions report their activation;
    // a page waiting for one fills itself then.
    void waitRecordingRetrieved();
    void recordingRetrieved(bool ok, tq::SessionStatusInfo status);
    void waitConciergeRetrieved();
    void conciergeRetrieved(bool ok, tq::SessionStatusInfo status);

    // --- Page slots (TqOptionsDialogPageSlots.cpp)
    void showCurrentDateTime();
    void showMasterCameras();
    void identificationChanged(int index);
    void showFormatDialog();

private:
    // --- Construction and setup (TqOptionsDialog.cpp)
    void buildTabTable();
    void setupButtons();
    void initTimeAndDnsLists();
    void setupDoorBellWidget();
    void setupPreview();
    void disableUnbuiltParts();
    void restoreGeometryAndPage();
    QString sessionGroup() const;
    QString cameraAddress() const;

    // --- Page slots (TqOptionsDialogPageSlots.cpp)
    void connectPageSlots();
    void setShadowControlsVisible(bool visible);
    void showIdentificationFields(int index);
    void sendReferenceImageRequest(const tq::NodeID& camera, const QString& path);
    // The position of the camera of that address in the master-camera
    // list; -1 when none has it.
    int masterCameraIndex(const QString& address) const;

    // --- Dirty flags (TqOptionsDialogDirtyFlags.cpp)
    void connectDirtySignals();
    void blockEditorSignals(bool block);
    void connectSwitches();
    void followSwitches();
    void emitDirty();

    // --- Option template (TqOptionsDialogTemplate.cpp)
    void loadSettings();
    void saveSettings();
    void saveAudio(QSettings& settings) const;
    void saveLEDs(QSettings& settings) const;
    void saveConnection(QSettings& settings) const;
    void saveTime(QSettings& settings) const;
    void saveMail(QSettings& settings) const;
    void saveVoip(QSettings& settings) const;
    void saveAnalytics(QSettings& settings) const;
    void saveAnalyticsEditors(QSettings& settings) const;
    void saveReportProfiles(QSettings& settings) const;
    void loadTime(QSettings& settings);
    void loadSipAccounts(tq::ApplSettings& settings);

    // --- Validation (TqOptionsDialogValidation.cpp)
    bool validate();
    bool validateAddresses();
    bool validatePatchTexts();
    void refuseField(QWidget* field, const QString& text);

    // --- Reading the current camera into the editors, and writing them
    // into the cameras' sessions (CameraPropertyReader, CameraPropertyWriter;
    // TqOptionsDialogCameraReading.cpp, TqOptionsDialogCameraWriting.cpp)
    void getProperties();
    void getRecordings();
    void getConcierge();
    void setRecordingControlsEnabled(bool on);
    void setAllProperties();
    void setProperties(const tq::NodeID& node);

    // --- Apply (TqOptionsDialog.cpp)
    void commitPatches();
    QStringList targets() const;
    void finishApply();
    void clearAppliedBits(unsigned bits);
    void closeAccepted();

    Ui_TqOptionsDialog* m_ui;
    int m_tabOfPage[kPageCount];
    bool m_doorStation;
    unsigned m_dirty = 0;
    int m_pendingCommits = 0;
    // Something of the last apply failed: OK keeps the dialog open.
    bool m_applyFailed = false;
    // Bits set while an apply was outstanding: edits it did not carry.
    unsigned m_editedWhilePending = 0;
    // Apply or OK was pressed while an apply was outstanding.
    bool m_applyWaiting = false;
    // Edits since the dialog opened or the last apply ("Next Camera...").
    bool m_editedSinceApply = false;
    tq::NodeID m_node;
    QStringList* m_nodes;
    tq::NodeHelper::ConfigSessionMap& m_configSessions;
    tq::NodeHelper::RecordingDiskSessionMap& m_recordingSessions;
    tq::NodeHelper::ConciergeSessionMap& m_conciergeSessions;
    tq::NodeHelper::SoundListSessionMap& m_soundListSessions;
    tq::NodeHelper::FormattingSessionMap& m_formattingSessions;
    tq::SRemoteStations m_remoteStations;
    tq::ConfigurationManager* m_manager;
    QString m_mailIdentification;
    QTimer m_clock;
    bool m_dateTimeEdited = false;
    tq::TqSoundlist* m_soundlist;
    QList<tq::TqSIPWidget*> m_sipWidgets;
    // "Activate SIP telephony" as read from the camera, or as the last
    // apply that reached the cameras sent it; and what the apply under way
    // sends (none: it carries no VoIP page).
    bool m_sipTelephonyRead = true;
    std::optional<bool> m_sipTelephonySent;
    // The analytics editors hold the camera's values (filled by reading
    // the camera); until then a save keeps the template's analytics
    // options as they are and writes the report profiles only.
    bool m_analyticsFromCamera = false;
    QAbstractButton* m_addSipButton;
    tq::TqProfiles* m_exportProfiles;
    tq::TqProfiles* m_heatmapProfiles;
    // The camera's counting lines, offered by every counting-line profile
    // (the list and its items belong to the counting-line profiles dialog).
    QList<QListWidgetItem*>* m_countingLines = nullptr;
    // Concierge door stations whose sets 10 and 17 are being committed.
    QSet<tq::NodeID> m_conciergeWaiting;

    // The reference-image requests sent and not yet answered: the camera's
    // device carries other requests too, whose answers are not ours.
    QList<tq::RequestID> m_refImageRequests;

    friend class CameraPropertyReader;
    friend class CameraPropertyWriter;
};
