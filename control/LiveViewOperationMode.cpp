#include "control/LiveViewOperationMode.h"

#include "appblocks/ApplActions.h"
#include "appblocks/MenuHandler.h"
#include "basis/LogQt.h"
#include "LogStream.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "devicedriverkit/ConfigSet.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/PropertyValues.h"
#include "devicedriverkit/TimeTable.h"
#include "interfaces/INodeConfigSession.h"

namespace {

constexpr quint32 kArming = 0x7002000;
constexpr quint32 kConfigService = 0x7005000;
constexpr quint32 kConfigSets = 0x13005000;
constexpr quint32 kTimeTables = 0x11004000;

bool activeTable(const tq::TimeTables& tables, const QString& name)
{
    for (const tq::TimeTable& table : tables) {
        if (table.name() == name && table.active())
            return true;
    }
    return false;
}

// A configuration set of the alarm planner bound to its own time table.
bool plannerSet(const tq::ConfigSet& set)
{
    const QString name = set.name();
    const QLatin1String prefix(tq::kOrvaneTimeTable);
    return name != QLatin1String(tq::kTqAlarmTimeTable) && name != QLatin1String(tq::kTqFallbackTimeTable)
        && name.startsWith(prefix, Qt::CaseSensitive) && set.timeTable().startsWith(prefix, Qt::CaseSensitive)
        && name == set.timeTable();
}

} // namespace

LiveViewOperationMode::LiveViewOperationMode(LiveViewSessions& sessions, LiveViewActions& actions)
    : m_sessions(sessions), m_actions(actions)
{
}

LiveViewOperationMode::~LiveViewOperationMode() = default;

int LiveViewOperationMode::operationMode(const tq::NodeID& id)
{
    for (const tq::EPropertySet set : { tq::ePsEvents, tq::ePsConfigSets, tq::ePsTimeTables }) {
        if (!m_sessions.supportsPropertySet(id, set))
            return eModeOff;
    }
    const boost::shared_ptr<tq::INodeConfigSession> session = m_sessions.getConfigSession(id);
    if (!session)
        return eModeOff;
    const tq::StringOptionsProperty* arming = session->property(tq::EStringOptionsProperty(kArming));
    const tq::StringOptionsProperty* service = session->property(tq::EStringOptionsProperty(kConfigService));
    const tq::ConfigSetsProperty* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
    const tq::TimeTableProperty* tables = session->property(tq::ETimeTableProperty(kTimeTables));
    if (!arming || !arming->value().hasValidSelection() || !service || !service->value().hasValidSelection() || !sets
        || !tables)
        return eModeOff;
    const QString prefix = QStringLiteral("OrvaneWindow::operationMode for ") + id;
    if (arming->value().getSelectedValue() == QLatin1String(tq::kPropertyDisable)) {
        TQ_LOG(1) << prefix << L": OFF (not armed)";
        return eModeOff;
    }
    if (service->value().getSelectedValue() == QLatin1String(tq::kPropertyDisable)) {
        TQ_LOG(1) << prefix << L": OFF (service disabled)";
        return eModeNormal;
    }
    int mode = eModeNormal;
    for (const tq::ConfigSet& set : sets->value()) {
        if (plannerSet(set) && activeTable(tables->value(), set.name()))
            mode = eModeTimeTable;
    }
    TQ_LOG(1) << prefix << (mode == eModeTimeTable ? L": TIMETABLE" : L": NORMAL");
    return mode;
}

void LiveViewOperationMode::setControlModeButtons(int mode)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    EApplAction look97 = 231;
    EApplAction look92 = 92;
    if (mode == eModeNormal) {
        look97 = 97;
    } else if (mode == eModeTimeTable) {
        look97 = 230;
        look92 = 93;
    }
    handler.setToolBarActionButton(97, look97);
    handler.setToolBarActionButton(92, look92);
    handler.setMenuActionTitle(92, tq::applActionText(look92));
}
