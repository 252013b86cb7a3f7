#pragma once

#include "TqTypes.h"
#include "devicedriverkit/HttpResponse.h"
#include "MediaFileInfo.h"
#include "RequestID.h"
#include "TStatusInfo.h"

#include <QFileInfoList>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QWidget>

#include <boost/shared_ptr.hpp>

#include <functional>

class QState;
class QStateMachine;
class QTableWidgetItem;
class Ui_Soundlist;

namespace tq {

class AudioFileRecorder;
class AudioFileRecorderDialog;
class ISoundListSession;

// The page of a camera's sound files (audio messages): one local folder per
// camera (<user data>/Velmora/Orvane/sounds/<factory address>), listed in a
// table whose checked rows are the files wanted on the cameras. A nine-state
// machine switches pages and buttons and starts playing, recording, the
// reading of the cameras and their synchronisation.
//
// Camera data never becomes a path unchecked: a factory address names a
// folder only when it is a plain folder name, a media name is downloaded
// only when it is one plain file name, and a download is never written
// through a link. A camera without a usable folder is skipped.
class TqSoundlist : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ESoundlistState soundlistState READ soundlistState WRITE setSoundlistState)
public:
    enum ESoundlistState
    {
        essUninitialized = 0,
        essInitializing = 1,
        essPlaying = 2,
        essSynchronizing = 3,
        essRecording = 4,
        essStopping = 5,
        essStopped = 6,
        essCanceling = 7,
        essError = 8
    };
    Q_ENUM(ESoundlistState)

    typedef QMap<NodeID, boost::shared_ptr<ISoundListSession>> SessionMap;

    static const char kSuffix[];
    // How long an answer of a camera is waited for.
    static constexpr int kRequestTimeoutMs = 30000;

    explicit TqSoundlist(QWidget* parent = nullptr);
    ~TqSoundlist() override;

    // The cameras whose sound files the page keeps; reads them all (again).
    void setSessions(const SessionMap& sessions);
    // Writes the checked files to the cameras; while the page is busy the
    // run is remembered once and starts when the page is idle again.
    void synchronize();

    ESoundlistState soundlistState() const;
    void setSoundlistState(ESoundlistState state);

    // The camera's folder, created when missing; empty when the camera is
    // unknown, its factory address is refused or the folder cannot be made.
    QString soundsDir(const NodeID& node) const;
    // Milliseconds an answer is waited for (tests shorten it).
    void setRequestTimeout(int ms);

signals:
    void dataChanged();
    void synchronizing();
    void synchronizingfinished();
    void restart();
    void nodeDirty(tq::NodeID node);
    // A synchronisation in which these cameras failed to answer or refused
    // a request; comes before its synchronizingfinished().
    void synchronizationFailed(tq::NodeIDList cameras);
    // Internal: a reading of the cameras ended (drives the machine, which
    // must move on also while a synchronisation waits in the queue).
    void readingFinished();
    // Internal: the recorder dialog is gone.
    void recorderDialogClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void configRetrieved(bool ok, tq::SessionStatusInfo status);
    void configCommitted(bool ok, tq::SessionStatusInfo status);
    void fileDownloaded(tq::RequestID request, tq::NodeID node, tq::HttpResponse response, QByteArray bytes);
    void fileUploaded(tq::RequestID request, tq::NodeID node, tq::HttpResponse response);
    void on_deletePushButton_clicked();
    void on_AddPushButton_clicked();
    void itemSelected();
    void on_itemEdited(QTableWidgetItem* item);
    void stateChanged();
    void cancelSynchronizing();
    void revealSoundFolder();

private:
    // Form, table and local files
    void reloadTableView(const QString& currentName);
    void fitColumns();
    void addSoundsFromSoundsDir(const NodeID& node);
    void addFileToSoundList(const QString& path);
    void insertRow(int row, const QFileInfo& file, bool checked);
    void makeCurrent(QTableWidgetItem* item);
    void connectItemEdits(bool connected);
    bool isFileInList(const QFileInfo& file) const;
    qint64 checkedFilesSize() const;
    QFileInfoList getActiveMediaFileList() const;
    void updateSpaceLeft();
    void localChange();
    void addFileToAllNodes(const QString& source);
    void checkItem(QTableWidgetItem* item);
    // Unchecks the box without taking it as the user's edit.
    void uncheck(QTableWidgetItem* item);
    // True when the file reads as sound (a camera can play it); otherwise
    // one level-3 line.
    static bool isUploadable(const QString& path);
    static void showNotSound(const QString& path);
    void renameItem(QTableWidgetItem* item);
    bool renameFilesForAllNodes(const QString& oldName, const QString& newName);
    void deleteSelectedFiles(const QList<QTableWidgetItem*>& items);
    void playCurrentFile();
    void recordSound();
    void writeRecording();
    AudioFileRecorderDialog* recorderDialog();

    // State machine
    void buildStateMachine();
    QState* addState(ESoundlistState number);
    void addTransitions();

    // Cameras
    void retrieveAllConfigs();
    void updateCapacity();
    void addMediaFilesFromNode(const NodeID& node);
    void downloadFile(const NodeID& node, const QString& fileName);
    void synchronizeAllNodes();
    void addLocalFilesToNode(const NodeID& node);
    void deleteFile(const NodeID& node, const QString& fileName);
    void commitConfig(const NodeID& node);
    void uploadFile(const NodeID& node, const QFileInfo& file);
    void announceRetrieveRequestFinished();
    void announceCommitRequestFinished();
    void reportFailures();
    void registerFileRequest(const NodeID& node, RequestID request, const QString& path);
    void unregisterFileRequest(const NodeID& node, RequestID request);
    QString getFileRequestPath(const NodeID& node, RequestID request) const;
    void printMediaFiles(const MediaFileInfoList& files) const;
    void addSystemFilesSize(const MediaFileInfoList& files);
    void clearRequests();
    void failed(const NodeID& node);

    // Time limits of the requests (key: kind and request)
    void startDeadline(const QString& key, const std::function<void()>& expired);
    void endDeadline(const QString& key);

    static MediaFileInfoList userMediaFiles(const MediaFileInfoList& files);
    static bool isSameFile(const MediaFileInfo& media, const QFileInfo& local);
    static bool isMediaFileInLocalList(const MediaFileInfo& media, const QFileInfoList& locals);
    static bool isLocalFileOnNode(const QFileInfo& local, const MediaFileInfoList& files);
    static QFileInfoList localSoundFiles(const QString& dir);

    Ui_Soundlist* m_ui;
    AudioFileRecorderDialog* m_recorderDialog;
    AudioFileRecorder* m_recorder;
    QStateMachine* m_machine;
    QMap<int, QState*> m_states;
    ESoundlistState m_soundlistState;
    SessionMap m_sessions;
    NodeIDList m_pendingRetrievals;
    NodeIDList m_pendingCommits;
    QMap<QPair<NodeID, RequestID>, QString> m_fileRequests;
    qint64 m_systemFilesSize;
    qint64 m_capacity;

    // The amends to the plain course: queued synchronisation, one reading
    // after a whole writing, failures reported, time limits.
    bool m_synchronizeQueued;
    bool m_writing;
    bool m_writingCameras;
    bool m_reportFailures;
    NodeIDList m_failedCameras;
    int m_requestTimeoutMs;
    QHash<QString, int> m_deadlines;
};

} // namespace tq
