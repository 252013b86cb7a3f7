/*
 * Common ground for camera managers: it checks whether cameras can be configured, shows messages
 * and a progress dialog, and answers questions about capabilities, firmware, owners and names.
 * Live facts come from the device directory; the node database is the fallback for firmware but
 * the first source for names. configurableNodes() ties these together, storing the cameras that
 * fail as bad nodes and, if asked, naming them through informUser(). One progress dialog is kept
 * at a time, and its cancel button leads through progressCancelled() to the slot remembered by
 * showProgressDialog().
 */
#include "cameramanagers/CoreManager.h"

#include "LogQt.h"
#include "basis/NameOrder.h"
#include "LogStream.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "devicelink/DeviceDirectory.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

namespace tq {

const VersionNumber CoreManager::sMinVersion(3, 9, 0, 0);
// 2147483647 is the largest signed 32-bit value, so this bound in practice excludes no firmware.
const VersionNumber CoreManager::sMaxVersion(2147483647u, 2147483647u, 2147483647u, 2147483647u);

namespace {

bool cameraHas(const NodeID& camera, DeviceFacts::ECapability capability)
{
    // A camera the directory does not know counts as lacking the capability, so false does not
    // prove that the device is without it.
    const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
    return found && found->has(capability);
}

// Keeps the order of the input and any duplicates; cameras unknown to the directory drop out.
NodeIDList filter(const NodeIDList& cameras, DeviceFacts::ECapability capability)
{
    NodeIDList result;
    for (const NodeID& camera : cameras) {
        if (cameraHas(camera, capability))
            result.append(camera);
    }
    return result;
}

QWidget* parentWidget(QObject* object)
{
    // The search starts at the object's parent, not at the object itself. Null means no widget is
    // above it, and a dialog created with that becomes a top-level window.
    for (QObject* parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        if (QWidget* widget = qobject_cast<QWidget*>(parent))
            return widget;
    }
    return nullptr;
}

} // namespace

CoreManager::CoreManager(QObject* parent)
    : QObject(parent)
{
}

CoreManager::~CoreManager()
{
    // The dialog is parented to a widget above the manager or to nothing, never to the manager, so
    // it would otherwise outlive it.
    hideProgressDialog();
}

// ----------------------------------------------------------- operations

bool CoreManager::configurableNodes(const NodeIDList& cameras, const VersionNumber& minVersion,
                                    const VersionNumber& maxVersion, bool inform)
{
    NodeIDList bad;
    for (const NodeID& camera : cameras) {
        const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
        // The null test must come first, as the later terms read through the pointer.
        const bool ok = found && found->online && found->nodeState != eNodeStateInvalidNetwork
            && found->nodeState != eNodeStateError && nodeUpToDate(camera, minVersion, maxVersion);
        if (!ok)
            bad.append(camera);
    }
    // Replaced on each call, also by an empty list, so failures of an earlier check do not linger.
    setBadNodes(bad);
    if (!bad.isEmpty()) {
        TQ_LOG(1) << L"CoreManager::configurableNodes - " << bad.size() << L" cameras cannot be configured";
        if (inform)
            informUser(tr("The following cameras cannot be configured now. They do not answer, their network "
                          "settings must be configured first, or their firmware lies outside the supported range "
                          "(%1 or newer):<br>")
                           .arg(minVersion.toString()),
                       bad);
    }
    // An empty camera list gives false although no camera is bad, and no message appears then.
    // Callers cannot take false to mean that badNodes() has entries.
    return !cameras.isEmpty() && bad.isEmpty();
}

NodeIDList CoreManager::badNodes() const
{
    return m_badNodes;
}

void CoreManager::setBadNodes(const NodeIDList& cameras)
{
    m_badNodes = cameras;
}

// Quiet suppresses the boxes of informUser() only; progress dialogs still appear.
void CoreManager::setQuiet(bool quiet)
{
    m_quiet = quiet;
}

bool CoreManager::isQuiet() const
{
    return m_quiet;
}

void CoreManager::informUser(const QString& text, const NodeIDList& cameras)
{
    if (m_quiet)
        return;
    // The box is not modal and deletes itself on closing, so this returns at once and nobody has
    // to keep the pointer. The text is shown as HTML: nodeNames() escapes the names, but the
    // caller must escape whatever it puts into the text.
    QMessageBox* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(),
                                       text + nodeNames(cameras), QMessageBox::Ok, parentWidget(this));
    box->setObjectName(QStringLiteral("coreManagerMessage"));
    box->setTextFormat(Qt::RichText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CoreManager::showProgressDialog(const QString& text, QObject* receiver, const char* slot, int minimum,
                                     int maximum, int value)
{
    hideProgressDialog();
    QProgressDialog* dialog = new QProgressDialog(parentWidget(this));
    dialog->setObjectName(QStringLiteral("coreManagerProgressDialog"));
    dialog->setWindowTitle(QCoreApplication::applicationName());
    dialog->setLabelText(text);
    dialog->setRange(minimum, maximum);
    dialog->setValue(value);
    // Without these two settings the dialog would reset and hide itself on reaching the maximum;
    // here it stays until hideProgressDialog() or a cancel.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setModal(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_cancelReceiver = receiver;
    m_cancelSlot.clear();
    if (receiver && slot && *slot) {
        // SLOT() puts a code digit in front of the signature.
        const char* signature = (*slot >= '0' && *slot <= '9') ? slot + 1 : slot;
        // indexOfMethod() compares normalized signatures. For example, SLOT(stop( int )) arrives
        // as "1stop(int)" or with its spaces, and is stored as "stop(int)".
        m_cancelSlot = QMetaObject::normalizedSignature(signature);
        dialog->setCancelButtonText(tr("Cancel"));
        connect(dialog, &QProgressDialog::canceled, this, &CoreManager::progressCancelled);
    } else {
        dialog->setCancelButton(nullptr);
    }
    m_progressDialog = dialog;
    dialog->show();
}

void CoreManager::hideProgressDialog()
{
    if (!m_progressDialog)
        return;
    QProgressDialog* dialog = m_progressDialog;
    // The member is cleared and the signals are cut before hiding, so nothing from the closing
    // dialog reaches this manager. Deletion is deferred because progressCancelled() gets here from
    // within the dialog's own signal.
    m_progressDialog = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

QProgressDialog* CoreManager::progressDialog() const
{
    return m_progressDialog;
}

void CoreManager::progressCancelled()
{
    // Local copies, because the called slot may open another progress dialog and so replace the
    // members. The QPointer turns null if the receiver is destroyed.
    QPointer<QObject> receiver = m_cancelReceiver;
    const QByteArray slot = m_cancelSlot;
    hideProgressDialog();
    if (!receiver || slot.isEmpty())
        return;
    const int index = receiver->metaObject()->indexOfMethod(slot.constData());
    if (index < 0) {
        TQ_LOG(2) << L"CoreManager::progressCancelled - no slot " << QString::fromLatin1(slot);
        return;
    }
    // Runs the slot inside this call, in the current thread. No arguments are passed, so a slot
    // that requires parameters is not run.
    receiver->metaObject()->method(index).invoke(receiver, Qt::DirectConnection);
}

// ------------------------------------------------------------ camera facts

bool CoreManager::doorstationNode(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapDoorStation);
}

bool CoreManager::conciergeNode(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapConcierge);
}

bool CoreManager::hemisphericNode(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapHemispheric);
}

bool CoreManager::canBeDoorstation(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapCanBeDoorStation);
}

bool CoreManager::hasVantry(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapVantry);
}

bool CoreManager::hasKeypad(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapKeypad);
}

bool CoreManager::hasChimlet(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapChimlet);
}

bool CoreManager::hasDoorOpener(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapDoorOpener);
}

bool CoreManager::hasGPSBox(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapGPSBox);
}

bool CoreManager::hasInfoModule(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapInfoModule);
}

bool CoreManager::hasMiniIO(const NodeID& camera)
{
    return cameraHas(camera, DeviceFacts::eCapMiniIO);
}

bool CoreManager::hasDoorstationNodes(const NodeIDList& cameras)
{
    return !doorstationNodes(cameras).isEmpty();
}

// The directory wins whenever it knows the camera, even if the firmware it holds is not valid; the
// database text is read only for cameras it does not know.
VersionNumber CoreManager::nodeVersion(const NodeID& camera)
{
    const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
    if (found)
        return found->firmware;
    const NodePtr entry = NodeDB::getDB()->node(camera);
    return entry ? VersionNumber::fromString(entry->firmwareVersion()) : VersionNumber();
}

bool CoreManager::nodeUpToDate(const NodeID& camera, const VersionNumber& minVersion,
                               const VersionNumber& maxVersion)
{
    const VersionNumber version = nodeVersion(camera);
    return version.isValid() && version >= minVersion && version <= maxVersion;
}

bool CoreManager::nodesUpToDate(const NodeIDList& cameras, const VersionNumber& minVersion,
                                const VersionNumber& maxVersion)
{
    // True for an empty list, unlike configurableNodes().
    return nodesNotUpToDate(cameras, minVersion, maxVersion).isEmpty();
}

NodeIDList CoreManager::nodesNotUpToDate(const NodeIDList& cameras, const VersionNumber& minVersion,
                                         const VersionNumber& maxVersion)
{
    NodeIDList result;
    for (const NodeID& camera : cameras) {
        if (!nodeUpToDate(camera, minVersion, maxVersion))
            result.append(camera);
    }
    return result;
}

NodeIDList CoreManager::doorstationNodes(const NodeIDList& cameras)
{
    return filter(cameras, DeviceFacts::eCapDoorStation);
}

NodeIDList CoreManager::conciergeNodes(const NodeIDList& cameras)
{
    return filter(cameras, DeviceFacts::eCapConcierge);
}

NodeIDList CoreManager::hemisphericNodes(const NodeIDList& cameras)
{
    return filter(cameras, DeviceFacts::eCapHemispheric);
}

NodeIDList CoreManager::ownedNodes(const NodeIDList& cameras, const QString& owner)
{
    NodeIDList result;
    for (const NodeID& camera : cameras) {
        const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
        // An empty owner matches nothing, so this cannot be used to find cameras without an owner.
        if (found && !owner.isEmpty() && found->owner == owner)
            result.append(camera);
    }
    return result;
}

// The name in the database takes precedence over the one the directory reports. With neither, the
// ID itself is returned, so a camera can still be told apart in lists.
QString CoreManager::nodeName(const NodeID& camera)
{
    const NodePtr entry = NodeDB::getDB()->node(camera);
    if (entry && !entry->name().isEmpty())
        return entry->name();
    const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
    if (found && !found->name.isEmpty())
        return found->name;
    return camera;
}

// Returns HTML for rich text: a name such as "A<B" becomes "A&lt;B" and is not read as markup. Not
// meant for plain-text output.
QString CoreManager::nodeNames(const NodeIDList& cameras)
{
    QStringList names;
    for (const NodeID& camera : cameras)
        names.append(nodeName(camera).toHtmlEscaped());
    return names.join(QStringLiteral("<br>"));
}

QList<QPair<QString, NodeID>> CoreManager::sortedNodeNames(const NodeIDList& cameras, const NodeID& preferred)
{
    QList<QPair<QString, NodeID>> pairs;
    for (const NodeID& camera : cameras) {
        if (camera != preferred)
            pairs.append(qMakePair(nodeName(camera), camera));
    }
    // Equal names are ordered by ID, so the result does not depend on the input order. With c3
    // "Yard", c2 "Gate", c1 "Gate" and c3 preferred, the list is c3, c1, c2.
    std::stable_sort(pairs.begin(), pairs.end(), [](const QPair<QString, NodeID>& a, const QPair<QString, NodeID>& b) {
        const int byName = NameOrder::compare(a.first, b.first);
        return byName != 0 ? byName < 0 : a.second < b.second;
    });
    // The preferred camera goes first regardless of its name, but only if it is in the list. Since
    // the loop skipped it, it appears once even if the input repeats it.
    if (!preferred.isEmpty() && cameras.contains(preferred))
        pairs.prepend(qMakePair(nodeName(preferred), preferred));
    return pairs;
}

} // namespace tq
