/*
 * Reads a camera's sound files and capacity, collects deletions until a commit, and transfers
 * single files. Reads, commits and transfers note the request and send it through
 * StoreLogin::send; the callback runs the matching answer method, which looks the camera up afresh
 * and emits the result signal. A read fills m_files and m_capacity, deleteMediaFile accepts names
 * found in m_files, and a commit works off m_deletions. So a read has to succeed before a deletion
 * can be queued.
 */
#include "devicedriverkit/SoundListSession.h"

#include "LogQt.h"
#include "devicedriverkit/MediaListAnswer.h"
#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"

#include <QPointer>

namespace tq {

namespace {

const char kMediaPath[] = "/media/";

QString mediaPath(const QString& fileName)
{
    return QLatin1String(kMediaPath) + fileName;
}

bool serves(const CameraLinkPtr& camera)
{
    // CameraLink::to gives a null link for a camera it cannot find, so the pointer is tested
    // before isOnline is called on it.
    return camera && camera->isOnline();
}

} // namespace

SoundListSession::SoundListSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_capacity(0)
{
}

SoundListSession::~SoundListSession() = default;

NodeID SoundListSession::nodeID() const
{
    return m_camera;
}

SessionStatusInfo SoundListSession::statusInfo(bool ok, const QString& error) const
{
    // The error text is used only on failure, so a caller may pass one whatever the outcome, as
    // answerCommit does.
    return SessionStatusInfo(ok ? eSsReady : eSsError, ok ? ErrorData() : ErrorData(ErrorData::eSession, 2, error),
                             m_camera);
}

// ---------------------------------------------------------------- reading

void SoundListSession::retrieveConfiguration()
{
    DeviceRequests::note(QStringLiteral("soundListRead"), m_camera);
    // The session may be deleted before the answer comes; the QPointer is then null and the
    // callback does nothing. The other requests guard themselves the same way.
    QPointer<SoundListSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eSessionRead, [self](bool ok) {
        if (self)
            self->answerRead(ok);
    });
}

void SoundListSession::answerRead(bool ok)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // The camera can go offline between the sending and the answer, so ok alone does not settle
    // it.
    if (!ok || !serves(camera)) {
        emit configurationRetrieved(false, statusInfo(false, QStringLiteral("the camera does not answer")));
        return;
    }
    // Parsed into locals first: after a malformed list m_files and m_capacity still hold the last
    // good read.
    MediaFileInfoList files;
    quint32 capacity = 0;
    QString problem;
    if (!MediaListAnswer::parse(camera->mediaListAnswer(), &files, &capacity, &problem)) {
        TQ_LOG(3) << L"SoundListSession::retrieveConfiguration - malformed media list of " << m_camera << L": "
                  << problem;
        emit configurationRetrieved(false, statusInfo(false, QStringLiteral("malformed media list")));
        return;
    }
    m_files = files;
    m_capacity = capacity;
    emit configurationRetrieved(true, statusInfo(true, QString()));
}

QtSignal SoundListSession::configurationRetrievedSignal() const
{
    // SIGNAL turns the signature into text that Qt matches, so the argument types have to be
    // spelled, tq:: included, as in the signal's declaration.
    return QtSignal(const_cast<SoundListSession*>(this),
                    SIGNAL(configurationRetrieved(bool, tq::SessionStatusInfo)));
}

MediaFileInfoList SoundListSession::mediaFiles() const
{
    return m_files;
}

quint32 SoundListSession::soundCapacity() const
{
    return m_capacity;
}

// ------------------------------------------------------ deleting, commit

bool SoundListSession::deleteMediaFile(const QString& fileName)
{
    DeviceRequests::note(QStringLiteral("soundDelete"), m_camera, fileName);
    // A name is queued only if the last read listed it and it is not a system file. Asking twice
    // returns true again but queues it once; an unknown name returns false.
    for (const MediaFileInfo& file : m_files) {
        if (!file.system && file.fileName == fileName) {
            if (!m_deletions.contains(fileName))
                m_deletions.append(fileName);
            return true;
        }
    }
    return false;
}

QStringList SoundListSession::pendingDeletions() const
{
    return m_deletions;
}

void SoundListSession::commitConfiguration(bool flag)
{
    DeviceRequests::note(QStringLiteral("soundListCommit"), m_camera, QStringLiteral("flag=%1").arg(flag ? 1 : 0));
    QPointer<SoundListSession> self(this);
    // The copy fixes what this commit covers. With a queued now and b added before the answer, a
    // is removed from the camera and b stays in m_deletions.
    const QStringList deletions = m_deletions;
    StoreLogin::send(m_camera, DeviceRequests::eSessionCommit, [self, deletions](bool ok) {
        if (self)
            self->answerCommit(ok, deletions);
    });
}

void SoundListSession::answerCommit(bool ok, const QStringList& deletions)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    const bool done = ok && serves(camera) && !camera->refusesCommits();
    // On failure m_deletions is left whole, so the next commit sends the same names again. m_files
    // is not touched either way; it changes with the next good read.
    if (done) {
        camera->removeMediaFiles(deletions);
        // Deletions asked after the call wait for the next commit.
        for (const QString& name : deletions)
            m_deletions.removeAll(name);
    }
    emit configurationCommitted(done, statusInfo(done, QStringLiteral("the camera refused the commit")));
}

QtSignal SoundListSession::configurationCommittedSignal() const
{
    return QtSignal(const_cast<SoundListSession*>(this),
                    SIGNAL(configurationCommitted(bool, tq::SessionStatusInfo)));
}

// ---------------------------------------------------------- file requests

bool SoundListSession::canServe(bool ok, const QString& path, HttpResponse* failure) const
{
    // Offline is tested before ok, so an offline camera reports status 0 even when the request
    // failed too; 503 means the camera is online but the request did not succeed. On true, failure
    // is left untouched.
    if (!serves(CameraLink::to(m_camera)))
        *failure = HttpResponse::failure(path, 0, QStringLiteral("the camera does not answer"));
    else if (!ok)
        *failure = HttpResponse::failure(path, 503, QStringLiteral("the camera could not serve the request"));
    else
        return true;
    return false;
}

RequestID SoundListSession::downloadMediaFile(const QString& fileName)
{
    // Taken before sending, so that the callback can carry the same id the caller gets back and
    // the caller can pair fileDownloaded with its request.
    const RequestID request = nextRequestId();
    DeviceRequests::note(QStringLiteral("soundDownload"), m_camera, fileName);
    QPointer<SoundListSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eRequest, [self, request, fileName](bool ok) {
        if (self)
            self->answerDownload(ok, request, fileName);
    });
    return request;
}

void SoundListSession::answerDownload(bool ok, RequestID request, const QString& fileName)
{
    const QString path = mediaPath(fileName);
    HttpResponse response;
    QByteArray bytes;
    if (canServe(ok, path, &response)) {
        // canServe has just found the link, so this lookup may be dereferenced; keep the two
        // together. When canServe fails, the signal carries empty bytes.
        response = CameraLink::to(m_camera)->mediaFile(fileName, &bytes)
            ? HttpResponse(path, 200)
            : HttpResponse::failure(path, 404, QStringLiteral("no such file"));
    }
    emit fileDownloaded(request, m_camera, response, bytes);
}

QtSignal SoundListSession::downloadSignal() const
{
    return QtSignal(const_cast<SoundListSession*>(this),
                    SIGNAL(fileDownloaded(tq::RequestID, tq::NodeID, tq::HttpResponse, QByteArray)));
}

RequestID SoundListSession::uploadMediaFile(const QString& fileName, const QByteArray& bytes)
{
    const RequestID request = nextRequestId();
    DeviceRequests::note(QStringLiteral("soundUpload"), m_camera, fileName);
    QPointer<SoundListSession> self(this);
    // The bytes are captured by value, because the caller's array may be gone when the answer
    // comes.
    StoreLogin::send(m_camera, DeviceRequests::eRequest, [self, request, fileName, bytes](bool ok) {
        if (self)
            self->answerUpload(ok, request, fileName, bytes);
    });
    return request;
}

void SoundListSession::answerUpload(bool ok, RequestID request, const QString& fileName, const QByteArray& bytes)
{
    const QString path = mediaPath(fileName);
    HttpResponse response;
    // The status is whatever storeMediaFile returns, so passing canServe does not yet mean that
    // the file was stored.
    if (canServe(ok, path, &response))
        response = HttpResponse(path, CameraLink::to(m_camera)->storeMediaFile(fileName, bytes));
    emit fileUploaded(request, m_camera, response);
}

QtSignal SoundListSession::uploadSignal() const
{
    return QtSignal(const_cast<SoundListSession*>(this),
                    SIGNAL(fileUploaded(tq::RequestID, tq::NodeID, tq::HttpResponse)));
}

} // namespace tq
