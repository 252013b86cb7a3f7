#pragma once

#include "QtSignal.h"
#include "MediaFileInfo.h"
#include "RequestID.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tq {

// The sound-list session of a camera: the camera's media files (audio
// messages), read with its configuration, deleted with a commit, and
// downloaded and uploaded one by one. Every answer comes later through the
// signal handed out for it, on the GUI thread.
class ISoundListSession
{
public:
    virtual ~ISoundListSession() {}

    // Reads the media list and the capacity; answered through
    // (bool ok, tq::SessionStatusInfo), the status naming the camera.
    virtual void retrieveConfiguration() = 0;
    virtual QtSignal configurationRetrievedSignal() const = 0;
    // Carries out the deletions asked since the last commit; answered
    // through (bool ok, tq::SessionStatusInfo). A failed commit keeps them.
    virtual void commitConfiguration(bool flag) = 0;
    virtual QtSignal configurationCommittedSignal() const = 0;
    // The media files of the last successful read (empty before one).
    virtual MediaFileInfoList mediaFiles() const = 0;
    // Asks to delete a user file at the next commit; false when the last
    // read listed no user file of that name.
    virtual bool deleteMediaFile(const QString& fileName) = 0;
    // The deletions waiting for the next commit, in the order asked.
    virtual QStringList pendingDeletions() const = 0;
    // Answered through (tq::RequestID, tq::NodeID, tq::HttpResponse,
    // QByteArray bytes of the file).
    virtual RequestID downloadMediaFile(const QString& fileName) = 0;
    virtual QtSignal downloadSignal() const = 0;
    // Answered through (tq::RequestID, tq::NodeID, tq::HttpResponse).
    virtual RequestID uploadMediaFile(const QString& fileName, const QByteArray& bytes) = 0;
    virtual QtSignal uploadSignal() const = 0;
    // The camera's room for sound files in bytes, system files included,
    // as last read (0 before a read).
    virtual quint32 soundCapacity() const = 0;

    static const char* ID() { return "tq::ISoundListSession"; }
};

} // namespace tq
