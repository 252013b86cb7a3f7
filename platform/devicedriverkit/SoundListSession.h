#pragma once

#include "interfaces/ISoundListSession.h"
#include "TqTypes.h"
#include "devicedriverkit/HttpResponse.h"
#include "TStatusInfo.h"

#include <QObject>

namespace tq {

// The sound-list session of a camera. A read takes the camera's media
// list and capacity (tq::MediaListAnswer checks the answer; a malformed one
// fails the read with a level-3 line). Deletions wait in the session until
// a commit carries them out; uploads take effect when the camera answers.
// Answers come through tq::DeviceRequests (kinds session read, session
// commit and request), so tests can make them fail or never come; a camera
// that is offline fails every request.
class SoundListSession : public QObject, public ISoundListSession
{
    Q_OBJECT
public:
    explicit SoundListSession(const NodeID& camera, QObject* parent = nullptr);
    ~SoundListSession() override;

    NodeID nodeID() const;

    void retrieveConfiguration() override;
    QtSignal configurationRetrievedSignal() const override;
    void commitConfiguration(bool flag) override;
    QtSignal configurationCommittedSignal() const override;
    MediaFileInfoList mediaFiles() const override;
    bool deleteMediaFile(const QString& fileName) override;
    QStringList pendingDeletions() const override;
    RequestID downloadMediaFile(const QString& fileName) override;
    QtSignal downloadSignal() const override;
    RequestID uploadMediaFile(const QString& fileName, const QByteArray& bytes) override;
    QtSignal uploadSignal() const override;
    quint32 soundCapacity() const override;

signals:
    void configurationRetrieved(bool ok, tq::SessionStatusInfo status);
    void configurationCommitted(bool ok, tq::SessionStatusInfo status);
    void fileDownloaded(tq::RequestID request, tq::NodeID camera, tq::HttpResponse response, QByteArray bytes);
    void fileUploaded(tq::RequestID request, tq::NodeID camera, tq::HttpResponse response);

private:
    void answerRead(bool ok);
    void answerCommit(bool ok, const QStringList& deletions);
    SessionStatusInfo statusInfo(bool ok, const QString& error) const;
    void answerDownload(bool ok, RequestID request, const QString& fileName);
    void answerUpload(bool ok, RequestID request, const QString& fileName, const QByteArray& bytes);
    // False with the camera's failure answer when it cannot serve the
    // request (offline, or the answer was made to fail).
    bool canServe(bool ok, const QString& path, HttpResponse* failure) const;

    NodeID m_camera;
    MediaFileInfoList m_files;
    quint32 m_capacity;
    QStringList m_deletions;
};

} // namespace tq
