/*
 * Locks a set of cameras behind a user name and password, and later unlocks them with the same
 * pair, which is kept sealed in the settings. Both directions take their list from cameras() and
 * hand it to one reused ConfigurationManager, whose per-camera and final signals are passed on as
 * privacyModeResult and privacyModesResult. A request that ends before its run starts only puts
 * the action's check mark back; one that is refused after startRun() goes through endRefusedRun().
 * When locking, the pair is stored before any camera is asked.
 */
#include "control/LiveViewPrivacy.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "cameramanagers/CoreManager.h"
#include "LogQt.h"
#include "basis/SecretStore.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewPropertyRoad.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/TqMessageBox.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "options/TqPrivacyModeDialog.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenHelper.h"
#include "core/TqAuthenticationDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

// The nodeState() value that switchOff() looks for: a camera in any other state is not asked to
// unlock.
constexpr int kPrivacyState = 7;
constexpr int kAccessKeyLength = 8;

// One stored secret: the sealed form, or the older Base64 text of its
// Latin-1 bytes, which is sealed again at once.
bool readSecret(tq::ApplSettings& settings, const char* key, QString* clear)
{
    // The key is relative to the settings group that readAccessData() has opened.
    const QString stored = settings.value(QLatin1String(key)).toString();
    // An empty entry counts as missing, so switchOff() asks for the login instead.
    if (stored.isEmpty())
        return false;
    if (tq::SecretStore::isProtected(stored))
        return tq::SecretStore::unprotect(stored, clear);
    QByteArray bytes;
    if (!tq::SecretStore::openOlderForm(stored, &bytes))
        return false;
    *clear = QString::fromLatin1(bytes);
    // The old entry is replaced only once the new sealed form exists. If sealing fails, the older
    // form stays stored and the read still succeeds, because the clear text is already known.
    QString sealed;
    if (tq::SecretStore::protect(*clear, &sealed))
        settings.setValue(QLatin1String(key), sealed);
    else
        TQ_LOG(2) << L"OrvaneWindow::setPrivacyMode - the stored access data could not be sealed again";
    return true;
}

} // namespace

LiveViewPrivacy::LiveViewPrivacy(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                 LiveViewCameraFacts& facts, LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

// Draws each character from the system's random source, not from a seeded sequence that would
// repeat. A length of 0 gives an empty string.
QString LiveViewPrivacy::randomAccessKey(int length)
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString key;
    // sizeof counts the terminating zero of the alphabet, so 1 is taken off: 63 - 1 = 62, and
    // bounded(62) gives an index from 0 to 61.
    for (int i = 0; i < length; ++i)
        key += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    return key;
}

// Succeeds only when both entries exist and can be read. The chain stops at the first failure, so
// the user name may already be filled in when the answer is false; use the results only after
// true.
bool LiveViewPrivacy::readAccessData(QString* user, QString* password)
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    const bool ok = settings.contains(QLatin1String(tq::kPrivacyUserName))
                    && settings.contains(QLatin1String(tq::kPrivacyPassWord))
                    && readSecret(settings, tq::kPrivacyUserName, user)
                    && readSecret(settings, tq::kPrivacyPassWord, password);
    settings.endGroup();
    // Also writes out an entry that readSecret() has just sealed again.
    settings.sync();
    return ok;
}

bool LiveViewPrivacy::storeAccessData(const QString& user, const QString& password)
{
    QString sealedUser;
    QString sealedPassword;
    // Both values are sealed before either is written, so a failure leaves the earlier stored pair
    // untouched and never mixes an old name with a new password.
    if (!tq::SecretStore::protect(user, &sealedUser) || !tq::SecretStore::protect(password, &sealedPassword))
        return false;
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    settings.setValue(QLatin1String(tq::kPrivacyUserName), sealedUser);
    settings.setValue(QLatin1String(tq::kPrivacyPassWord), sealedPassword);
    settings.endGroup();
    settings.sync();
    return true;
}

tq::NodeIDList LiveViewPrivacy::cameras() const
{
    const tq::NodeViewPtr view = m_views.environmentNodesView();
    // The Default View's nodes stand in only when there is no environment view; a view that exists
    // but is empty gives an empty list.
    return view ? view->nodeIdList() : m_shared.state().views[LiveViewShared::eDefaultView].nodes;
}

// Puts the check mark back to the state before the request: false for a lock that did not happen,
// true for an unlock that did not.
void LiveViewPrivacy::restoreAction(bool checked)
{
    m_actions.setActionChecked(tq::kActionPrivacy, checked, true);
}

tq::ConfigurationManager* LiveViewPrivacy::manager()
{
    if (!m_manager)
        m_manager = new tq::ConfigurationManager(m_shell.windowWidget());
    // The manager outlives a run, so the connections of the previous run must go first; otherwise
    // each result would be reported once per earlier run as well. Callers therefore connect after
    // this call, not before it.
    QObject::disconnect(m_manager, nullptr, this, nullptr);
    return m_manager;
}

// The action stays disabled while the run is on, so that a second request cannot call manager()
// and cut off the results of the first.
void LiveViewPrivacy::startRun()
{
    m_actions.setActionEnabled(tq::kActionPrivacy, false);
    emit busyStateWanted(m_shared.state().mainNode);
    tq::OnScreenHelper::showOnScreenProgress(m_onScreen.onScreenDisplay(), LiveViewPropertyRoad::kLongProgressMs,
                                             LiveViewPropertyRoad::kBottomAlignment,
                                             QPoint(0, LiveViewPropertyRoad::kProgressOffsetY));
}

// One match is enough: a new pair with the user name of one camera is refused even if the password
// differs. Nodes that are not IP devices are skipped.
bool LiveViewPrivacy::unsafe(const tq::NodeIDList& cameras, const QString& user, const QString& password) const
{
    tq::NodeDB* store = tq::NodeDB::getDB();
    for (const tq::NodeID& camera : cameras) {
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(store ? store->node(camera) : tq::NodePtr());
        if (device && (device->userName() == user || device->password() == password))
            return true;
    }
    return false;
}

void LiveViewPrivacy::setPrivacyMode(bool on)
{
    if (on)
        switchOn();
    else
        switchOff();
}

void LiveViewPrivacy::switchOn()
{
    QWidget* window = m_shell.windowWidget();
    // These random values are the proposal shown in the dialog, and are used as they stand when
    // the dialog is skipped.
    QString user = randomAccessKey(kAccessKeyLength);
    QString password = randomAccessKey(kAccessKeyLength);
    TQ_LOG(1) << L"OrvaneWindow::setPrivacyMode: ";

    // -1 lets the dialog open; the check box stores 1, which skips it from then on.
    if (tq::AskOnceDialog::value(QLatin1String(tq::kPrivacyMode)) == -1) {
        TqPrivacyModeDialog dialog(window);
        dialog.setAccessData(user, password);
        if (dialog.exec() != QDialog::Accepted) {
            restoreAction(false);
            return;
        }
        if (dialog.ui.dontAgainCheckBox->isChecked())
            tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
        dialog.accessData(user, password);
    }

    tq::NodeIDList locked = cameras();
    const QString title = QCoreApplication::translate("OrvaneWindow", "Privacy Mode");
    const tq::NodeIDList doorStations = tq::CoreManager::doorstationNodes(locked);
    if (!doorStations.isEmpty()) {
        tq::ApplSettings settings;
        const int answer = tq::AskOnceDialog::askMore(
            window, title,
            QCoreApplication::translate("OrvaneWindow",
                                        "Do you want to apply the privacy mode also to your door station(s)?"),
            QCoreApplication::translate("OrvaneWindow",
                                        "Please note that this will completely disable the door station(s). "
                                        "Ringing, message recording and keyless entry will be deactivated as well."),
            settings, QLatin1String(tq::kIntercomPrivacy),
            QMessageBox::YesToAll | QMessageBox::NoToAll | QMessageBox::Cancel, QMessageBox::Question);
        // NoToAll goes on without the door stations: of A, B and C with B a door station, A and C
        // remain. Any answer other than the two offered for all ends the whole request.
        if (answer == QMessageBox::NoToAll) {
            for (const tq::NodeID& station : doorStations)
                locked.removeAll(station);
        } else if (answer != QMessageBox::YesToAll) {
            restoreAction(false);
            return;
        }
    }

    // Checked after the door stations were taken out, so the login of a station that is left alone
    // cannot cause a refusal.
    if (unsafe(locked, user, password)) {
        TqMessageBox::critical(window,
                               QCoreApplication::translate("OrvaneWindow",
                                                           "Please try a different user name and password "
                                                           "combination as this one is not safe!"),
                               title);
        restoreAction(false);
        return;
    }

    tq::ConfigurationManager* run = manager();
    // Both checks come before storeAccessData(), so a refusal here keeps the pair of an earlier
    // lock in the settings.
    if (!run->configurableNodes(locked, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion, true)
        || !m_facts.supportsPrivacyMode(locked)) {
        restoreAction(false);
        return;
    }
    // Cameras locked with data this installation could not keep would stay
    // locked for good.
    if (!storeAccessData(user, password)) {
        TQ_LOG(3) << L"OrvaneWindow::setPrivacyMode - the access data could not be sealed; no camera is locked";
        TqMessageBox::critical(window,
                               QCoreApplication::translate("OrvaneWindow",
                                                           "The access data could not be stored safely, so no "
                                                           "camera was locked.<br>Please try again."),
                               title);
        restoreAction(false);
        return;
    }
    // Begins only after the last early return, since those returns do not take back the progress
    // display or the busy state.
    startRun();
    // Connected before the cameras are asked, so that a result reported during the call itself is
    // not lost.
    QObject::connect(run, &tq::ConfigurationManager::privacyModeSet, this,
                     [this](const tq::NodeID& camera, bool ok) { emit privacyModeResult(camera, ok, true); });
    QObject::connect(run, &tq::ConfigurationManager::privacyModesSet, this,
                     [this, run](bool ok) { emit privacyModesResult(run, ok, true); });
    if (!run->setPrivacyMode(locked, true, user, password))
        endRefusedRun(false);
}

void LiveViewPrivacy::switchOff()
{
    QWidget* window = m_shell.windowWidget();
    QString user;
    QString password;
    // Holding Alt asks for the login even when a stored pair exists, which allows unlocking
    // cameras that were locked with other data.
    if (tq::KeyboardState::instance()->altHeld() || !readAccessData(&user, &password)) {
        TqAuthenticationDialog dialog(false, false, false, window, tq::sheetDialogFlags(window));
        dialog.setWindowTitle(QCoreApplication::translate("OrvaneWindow", "Privacy Mode"));
        dialog.setLabelText(QCoreApplication::translate(
            "OrvaneWindow", "The access to your cameras may have been restricted by another Orvane installation.<br>"
                            "Please enter user name and password to unlock the access restriction."));
        if (!dialog.exec()) {
            restoreAction(true);
            return;
        }
        dialog.getUserAndPassword(user, password);
    }
    TQ_LOG(1) << L"OrvaneWindow::setPrivacyMode: ";

    tq::ConfigurationManager* run = manager();
    startRun();
    QObject::connect(run, &tq::ConfigurationManager::privacyModeUnset, this,
                     [this](const tq::NodeID& camera, bool ok) { emit privacyModeResult(camera, ok, false); });
    QObject::connect(run, &tq::ConfigurationManager::privacyModesUnset, this,
                     [this, run](bool ok) { emit privacyModesResult(run, ok, false); });

    tq::NodeIDList locked;
    // Cameras that are not locked are reported as done at once. With A in state 7 and B in state
    // 0, B gets its result here and only A is sent to the manager.
    for (const tq::NodeID& camera : cameras()) {
        if (m_facts.nodeState(camera) == kPrivacyState)
            locked.append(camera);
        else
            emit privacyModeResult(camera, true, false);
    }
    if (locked.isEmpty()) {
        // Nothing to unlock: the run ends here.
        emit privacyModesResult(nullptr, true, false);
        return;
    }
    if (!run->setPrivacyMode(locked, false, user, password))
        endRefusedRun(true);
}

// Takes back the three steps of startRun() when the manager turns the request down, then sets the
// check mark to the state the cameras still have.
void LiveViewPrivacy::endRefusedRun(bool checked)
{
    TQ_LOG(2) << L"OrvaneWindow::setPrivacyMode - the cameras were not asked";
    m_actions.setActionEnabled(tq::kActionPrivacy, true);
    tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
    emit busyStateDone(m_shared.state().mainNode);
    restoreAction(checked);
}
