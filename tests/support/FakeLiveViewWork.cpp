/*
 * Turns each request into one journal entry, a name and its arguments as text, and passes it on
 * through record. Nothing is kept here between calls, so the order of requests can be read from
 * the journal alone. Flags go through CallJournal::flag, enum values and sizes are written as
 * numbers, and camera lists are joined into one argument. The two queries for control modes are
 * different: they return empty lists and leave no entry.
 */
#include "support/FakeLiveViewWork.h"

namespace orvanetest {

// The journal is borrowed and must outlive this object; other fakes may write to the same one,
// which puts their calls in one sequence.
FakeLiveViewWork::FakeLiveViewWork(CallJournal& journal)
    : m_journal(journal)
{
}

FakeLiveViewWork::~FakeLiveViewWork() = default;

void FakeLiveViewWork::record(const char* name, const QStringList& arguments)
{
    // Each entry made by this class passes through here. Names are string literals, so renaming a
    // method does not change what is journalled.
    m_journal.record(name, arguments);
}

void FakeLiveViewWork::applyLayoutSize(int size)
{
    record("applyLayoutSize", { QString::number(size) });
}

void FakeLiveViewWork::layoutGeometry(int size)
{
    record("layoutGeometry", { QString::number(size) });
}

void FakeLiveViewWork::arrangeCameraOverview(int size)
{
    record("arrangeCameraOverview", { QString::number(size) });
}

void FakeLiveViewWork::setMainNode(const tq::NodeID& id, bool retrieve, bool force)
{
    // Arguments keep the order of the parameters: the id, then retrieve, then force.
    record("setMainNode", { id, CallJournal::flag(retrieve), CallJournal::flag(force) });
}

void FakeLiveViewWork::startViewing(bool extraImages, bool start)
{
    record("startViewing", { CallJournal::flag(extraImages), CallJournal::flag(start) });
}

void FakeLiveViewWork::arrangeSecondView()
{
    record("arrangeSecondView", {});
}

void FakeLiveViewWork::closeSecondView()
{
    record("closeSecondView", {});
}

void FakeLiveViewWork::setAlarmBehaviour()
{
    record("setAlarmBehaviour", {});
}

void FakeLiveViewWork::setDisplayMode()
{
    record("setDisplayMode", {});
}

void FakeLiveViewWork::switchMainNode(const tq::NodeID& id, bool force)
{
    // An entry separate from setMainNode, with one flag fewer, so the two ways of changing the
    // main camera can be told apart.
    record("switchMainNode", { id, CallJournal::flag(force) });
}

void FakeLiveViewWork::addNewNodes(const tq::NodeIDList& nodes)
{
    // The whole list becomes one argument: ids a and b are recorded as "a b", in the order given.
    // An empty list still leaves one argument, an empty text.
    record("addNewNodes", { nodes.join(QLatin1Char(' ')) });
}

void FakeLiveViewWork::getNewNodes(const tq::NodeIDList& nodes)
{
    record("getNewNodes", { nodes.join(QLatin1Char(' ')) });
}

void FakeLiveViewWork::fillCameraOverview()
{
    record("fillCameraOverview", {});
}

void FakeLiveViewWork::connectAudioActions()
{
    record("connectAudioActions", {});
}

void FakeLiveViewWork::enableImageActions(const tq::NodeID& id)
{
    record("enableImageActions", { id });
}

void FakeLiveViewWork::updatePTZActions()
{
    record("updatePTZActions", {});
}

void FakeLiveViewWork::changeDisplayMode(const QString& mode, bool commit)
{
    // The mode is journalled as the text received, with no check that it names a known mode.
    record("changeDisplayMode", { mode, CallJournal::flag(commit) });
}

void FakeLiveViewWork::showActiveEyeFrame()
{
    record("showActiveEyeFrame", {});
}

void FakeLiveViewWork::hideBusyState(const tq::NodeID& id)
{
    record("hideBusyState", { id });
}

void FakeLiveViewWork::hideBusyBackgroundState(const tq::NodeID& id)
{
    record("hideBusyBackgroundState", { id });
}

void FakeLiveViewWork::updateAudioActions(const tq::NodeID& id)
{
    record("updateAudioActions", { id });
}

void FakeLiveViewWork::showPrivacyState(bool on)
{
    record("showPrivacyState", { CallJournal::flag(on) });
}

void FakeLiveViewWork::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                           const QMap<long, tq::SBellProfiles>&)
{
    // Only the number of addressees is kept, not their keys or contents, and the profiles are
    // dropped. Two menus with three addressees each leave the same entry if the action is the
    // same.
    record("fillBellProfileMenu", { QString::number(action), QString::number(addressees.size()) });
}

void FakeLiveViewWork::nodesForUpdate()
{
    record("nodesForUpdate", {});
}

void FakeLiveViewWork::showSecondViewName(const tq::NodeID& id)
{
    record("showSecondViewName", { id });
}

void FakeLiveViewWork::openSecondView(int kind)
{
    // The kind is not checked, and no open state is kept, so closeSecondView is recorded whether
    // or not this came before.
    record("openSecondView", { QString::number(kind) });
}

void FakeLiveViewWork::updateNodeLabels(const tq::NodeID& id)
{
    record("updateNodeLabels", { id });
}

void FakeLiveViewWork::updatePrivacyAction(const tq::NodeID& id)
{
    record("updatePrivacyAction", { id });
}

void FakeLiveViewWork::enableConciergeActions(const tq::NodeID& id)
{
    record("enableConciergeActions", { id });
}

void FakeLiveViewWork::retrieveNodeActions(const tq::NodeID& id, bool enable)
{
    // The journalled name differs from the method's name, so look for "retrieveActions" when
    // matching entries.
    record("retrieveActions", { id, CallJournal::flag(enable) });
}

void FakeLiveViewWork::connectNodeStore()
{
    record("connectNodeStore", {});
}

void FakeLiveViewWork::setImageQualityMode(EControlMode mode)
{
    // The enum is written as its number, so inserting a value earlier in EControlMode shifts what
    // is recorded.
    record("setImageQualityMode", { QString::number(mode) });
}

void FakeLiveViewWork::setFrameRateMode(EControlMode mode)
{
    record("setFrameRateMode", { QString::number(mode) });
}

void FakeLiveViewWork::applyMountingMode(EControlMode mode)
{
    record("applyMountingMode", { QString::number(mode) });
}

void FakeLiveViewWork::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    // Modes numbered 3 and 5 become the single argument "3 5", in the vector's order and with
    // duplicates kept.
    QStringList numbers;
    for (const EControlMode mode : modes)
        numbers << QString::number(mode);
    record("setControlModesStatusTip", { numbers.join(' ') });
}

QList<EControlMode> FakeLiveViewWork::currentControlModes(EControlMode, const bool*) const
{
    // Both parameters are ignored and the pointer is never read, so null is fine here.
    return QList<EControlMode>();
}

QVector<QList<EControlMode>> FakeLiveViewWork::eyeControlModeMenus(EApplAction) const
{
    // The outer vector itself is empty, so a caller must check its size before indexing it.
    return QVector<QList<EControlMode>>();
}

void FakeLiveViewWork::checkMountingActions(const tq::NodeID& id)
{
    record("checkMountingActions", { id });
}

void FakeLiveViewWork::panoConfigModeActive(const tq::NodeID& id)
{
    record("panoConfigModeActive", { id });
}

void FakeLiveViewWork::followCameraImageModes(const tq::NodeID& id)
{
    record("followCameraImageModes", { id });
}

} // namespace orvanetest
