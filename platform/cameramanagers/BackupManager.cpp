/*
 * Runs one backup or restore at a time over a list of cameras and reports the outcome by signals.
 * Each camera gets its own request, whose answer comes to a lambda that does the work through
 * CameraLink and hands the result to answered(). That method sorts the cameras into good and bad,
 * counts m_outstanding down and, at zero, ends the run and emits the closing signals.
 * queryBackup() puts a message box before the same restore path. The lambdas hold the manager
 * through a QPointer, as an answer may come after it is gone.
 */
#include "cameramanagers/BackupManager.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace tq {

namespace {

// Starts at the parent and yields null when no ancestor is a widget; the box in queryBackup() is
// then application modal.
QWidget* owningWidget(QObject* object)
{
    for (QObject* parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        if (QWidget* widget = qobject_cast<QWidget*>(parent))
            return widget;
    }
    return nullptr;
}

// A restored camera has the login of its restored configuration again: the
// store takes it, so that the program (and a later wizard) reaches the
// camera with it rather than with the login the restore took away. An
// empty login stays empty: the camera is then tried with the factory login.
// The login itself is never written to the log.
void takeRestoredLogin(const NodeID& camera, const QString& user, const QString& password)
{
    NodeDB* db = NodeDB::getDB();
    const boost::shared_ptr<IPDeviceNode> entry =
        boost::dynamic_pointer_cast<IPDeviceNode>(db->node(camera));
    if (!entry)
        return;
    // The store is written only when the login differs, but the device is told below in either
    // case.
    if (entry->userName() != user || entry->password() != password) {
        const boost::shared_ptr<IPDeviceNode> update =
            boost::dynamic_pointer_cast<IPDeviceNode>(db->beginUpdateNode(camera, -1));
        if (update)
            update->setLogin(user, password);
        db->endUpdateNode(camera);
    }
    TQ_LOG(1) << L"BackupManager::restoreCaptured - " << camera
              << L" keeps the login of its restored configuration";
    if (const boost::shared_ptr<INodeDevice> device = NodeDevice::nodeDevice(camera))
        device->loginDataChanged();
}

} // namespace

BackupManager::BackupManager(QObject* parent)
    : CoreManager(parent)
    , m_running(false)
    , m_restoring(false)
    , m_outstanding(0)
{
}

BackupManager::~BackupManager()
{
    // The box is a child of the owning widget or of nothing, not of the manager, so it would
    // otherwise outlive the manager on the screen.
    if (m_question)
        m_question->deleteLater();
}

bool BackupManager::isRunning() const
{
    // An open question counts as running, which keeps createBackup() and a second queryBackup()
    // out until it is answered.
    return m_running || m_question;
}

NodeIDList BackupManager::goodNodes() const
{
    return m_good;
}

bool BackupManager::createBackup(int point, const NodeIDList& cameras, const QString& name)
{
    if (cameras.isEmpty() || isRunning())
        return false;
    m_running = true;
    m_restoring = false;
    // The full count stands before the first request, so an early answer cannot bring it to zero
    // while cameras are still to be asked.
    m_outstanding = cameras.size();
    m_good.clear();
    m_bad.clear();
    QPointer<BackupManager> self(this);
    for (const NodeID& camera : cameras) {
        DeviceRequests::note(QStringLiteral("backup"), camera, QStringLiteral("point=%1;name=%2").arg(point).arg(name));
        StoreLogin::send(camera, DeviceRequests::eBackup, [self, camera, point, name](bool ok) {
            if (!self)
                return;
            const CameraLinkPtr config = CameraLink::to(camera);
            const bool taken = ok && config && config->isOnline();
            if (taken)
                config->captureBackup(point, name);
            self->answered(camera, taken);
        });
    }
    return true;
}

bool BackupManager::queryBackup(const NodeIDList& cameras)
{
    if (isRunning())
        return false;
    m_queried.clear();
    for (const NodeID& camera : cameras) {
        const CameraLinkPtr config = CameraLink::to(camera);
        if (config && config->backupCount() > 0)
            m_queried.append(camera);
    }
    if (m_queried.isEmpty())
        return false;
    QMessageBox* box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                       tr("Do you want to restore the following cameras to the configuration they "
                                          "had before they were configured by this program?<br>")
                                           + nodeNames(m_queried),
                                       QMessageBox::Yes | QMessageBox::No, owningWidget(this));
    box->setObjectName(QStringLiteral("backupManagerQuestion"));
    box->setTextFormat(Qt::RichText);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(box->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, this, &BackupManager::queryAnswered);
    m_question = box;
    box->open();
    return true;
}

void BackupManager::queryAnswered(int result)
{
    // The box can still exist while its finished signal is handled, so the pointer is cleared by
    // hand; isRunning() would otherwise go on counting the question.
    m_question = nullptr;
    if (result == QMessageBox::Yes)
        restoreCaptured(m_queried);
}

bool BackupManager::restoreCaptured(const NodeIDList& cameras)
{
    if (cameras.isEmpty() || m_running)
        return false;
    m_running = true;
    m_restoring = true;
    m_outstanding = cameras.size();
    m_good.clear();
    m_bad.clear();
    QPointer<BackupManager> self(this);
    // Queued, so that the signal comes from the event loop after restoreCaptured() has returned to
    // its caller.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                emit self->restoreStarted();
        },
        Qt::QueuedConnection);
    for (const NodeID& camera : cameras) {
        DeviceRequests::note(QStringLiteral("restore"), camera);
        StoreLogin::send(camera, DeviceRequests::eRestore, [self, camera](bool ok) {
            if (!self)
                return;
            const CameraLinkPtr config = CameraLink::to(camera);
            QString user;
            QString password;
            // Read before the restore is asked for; the store takes it only once the restore has
            // succeeded.
            const bool login = config && config->oldestBackupLogin(&user, &password);
            // The restore stands last in the chain, so a failed request or an offline camera
            // counts as bad without a restore being tried.
            const bool restored = ok && config && config->isOnline() && config->restoreOldestBackup();
            if (restored && login)
                takeRestoredLogin(camera, user, password);
            self->answered(camera, restored);
        });
    }
    return true;
}

void BackupManager::answered(const NodeID& camera, bool ok)
{
    (ok ? m_good : m_bad).append(camera);
    // With three cameras the count goes from 3 to 2, 1 and 0, and only the third answer gets past
    // this line.
    if (--m_outstanding > 0)
        return;
    // Cleared before the signals, so a receiver of backupDone or restoreDone can start the next
    // run.
    m_running = false;
    setBadNodes(m_bad);
    const bool allOk = m_bad.isEmpty();
    // What the cameras took is kept before the receivers store what
    // follows from it.
    CameraLink::keepChangesNow();
    TQ_LOG(1) << L"BackupManager::answered - " << (m_restoring ? L"restore" : L"backup") << L" done, ok " << allOk;
    QPointer<BackupManager> self(this);
    if (m_restoring) {
        if (!m_good.isEmpty())
            emit nodesGone(m_good);
        // A receiver of nodesGone may have deleted the manager.
        if (self)
            emit restoreDone(allOk);
    } else {
        emit backupDone(allOk);
    }
}

} // namespace tq
