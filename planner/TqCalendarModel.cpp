/*
 * Holds one camera's plan, the ranges and the rest of the week, and translates between each row's
 * config set and the role values that are read and written through the model. Rows count from 1 in
 * model indexes and from 0 in m_rows. Loading begins with switchNode; a time table and a config
 * set of the same name may come in either order, and the second one completes the row. Edits go
 * through setData, which passes the start events of the whole row to the family setters, and
 * commitConfigForNodes writes the rows to a session as numbered sets and tables.
 */
#include "planner/TqCalendarModel.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModeProperties.h"
#include "controlmodes/ControlModes.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "deviceproperties/VideoMotionWindow.h"
#include "guidialogs/StringListChooser.h"

#include <QColor>
#include <QSettings>

#include <sstream>

namespace tq {

namespace {

// The sounds the camera can play, as its configuration session lists them.
QStringList soundList(const boost::shared_ptr<INodeConfigSession>& session)
{
    QStringList sounds;
    const auto* names =
        session ? session->property(EStringMultiOptionsProperty(CameraPropertyIds::kSoundNames)) : nullptr;
    if (names) {
        for (const QString& name : names->value().options())
            sounds << name;
    }
    return sounds;
}

typedef SessionConfigurator SC;

// Wraps the modes as a list of variants, the form that modesOfRole unpacks again.
QVariantList modeList(const QList<EControlMode>& modes)
{
    QVariantList list;
    for (const EControlMode mode : modes)
        list << mode;
    return list;
}

// At least 1, so that loops over the lenses run once even without a session.
int lensCount(const boost::shared_ptr<INodeConfigSession>& session)
{
    return session ? qMax(1, session->contextCount(0)) : 1;
}
} // namespace

// Pairs the parent mode of each family with the role that carries it. roleForControlMode searches
// it by parent and getIconList walks through it, so a family missing here would get neither a role
// nor an icon.
const QList<QPair<EControlMode, int>>& TqCalendarModel::controlModeRoleTable()
{
    static const QList<QPair<EControlMode, int>> table = {
        { 67, eRoleRecording }, { 82, eRoleVideoMotion }, { 98, eRolePIR },          { 104, eRoleMicrophone },
        { 110, eRoleInput },    { 118, eRoleTemperature }, { 124, eRoleIllumination }, { 139, eRoleIntercom },
        { 152, eRolePlaySound }, { 156, eRoleCall },        { 161, eRoleEmail },
    };
    return table;
}

// The roles from which startEvents gathers the events of a row. Play sound, call and e-mail stand
// in the role table but not here, so their modes are not collected as events of the other
// families.
const QList<int>& TqCalendarModel::eventRoles()
{
    static const QList<int> roles = { eRoleRecording, eRoleVideoMotion, eRolePIR,          eRoleMicrophone,
                                      eRoleInput,     eRoleTemperature, eRoleIllumination, eRoleIntercom };
    return roles;
}

TqCalendarModel::TqCalendarModel(SessionMap* sessions, QObject* parent)
    : QAbstractItemModel(parent), m_sessions(sessions)
{
    registerCalendarTimeMetaType();
    // One signal stands for changed data, added rows and removed rows, so a listener need not tell
    // them apart.
    connect(this, &QAbstractItemModel::dataChanged, this, &TqCalendarModel::modelDataUpdated);
    connect(this, &QAbstractItemModel::rowsInserted, this, &TqCalendarModel::modelDataUpdated);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TqCalendarModel::modelDataUpdated);
}

TqCalendarModel::~TqCalendarModel()
{
    qDeleteAll(m_rows);
}

// Neither checks bounds nor looks at the parent. The row is the number counted from 1, and
// config() decides later whether it exists.
QModelIndex TqCalendarModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column, nullptr);
}

QModelIndex TqCalendarModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

// At the top level this is also the highest valid row number, because rows count from 1.
int TqCalendarModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 1 : m_rows.size();
}

int TqCalendarModel::columnCount(const QModelIndex&) const
{
    return 0;
}

// While the hold is on, storedList reads each key from the settings once and repeats that answer.
// Switching it on or off empties the held lists, so each hold starts with fresh settings.
void TqCalendarModel::holdStoredLists(bool hold)
{
    m_holdStoredLists = hold;
    m_heldLists.clear();
}

QStringList TqCalendarModel::storedList(const char* key) const
{
    if (m_holdStoredLists) {
        // The test is for the key and not for content, so an empty list is held as well.
        const auto held = m_heldLists.constFind(QByteArray(key));
        if (held != m_heldLists.constEnd())
            return held.value();
    }
    ApplSettings settings;
    const QStringList list = StringListChooser::getStringList(settings, QString::fromLatin1(key), true);
    if (m_holdStoredLists)
        m_heldLists.insert(QByteArray(key), list);
    return list;
}

// With three rows the numbers 1 to 3 are valid and stand for positions 0 to 2 of m_rows; 0 and 4
// are refused, as is the -1 of an invalid index.
bool TqCalendarModel::validRow(int row) const
{
    return row >= 1 && row <= m_rows.size();
}

// Null for a row that does not exist. The model keeps ownership, and the pointer ends with the
// row's removal or the next switchNode or resetRows.
const TqCalendarConfig* TqCalendarModel::config(int row) const
{
    return validRow(row) ? m_rows.at(row - 1) : nullptr;
}

// Announces rows without creating them; addItem has put the entry into m_rows before it calls
// this.
bool TqCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

// Takes the row number counted from 1 and deletes the entries themselves. Removing two rows from
// row 2 on takes position 1 twice.
bool TqCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0)
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    const int position = row - 1;
    for (int i = 0; i < count; ++i) {
        TQ_LOG(1) << L"TqCalendarModel::removeRows () -> removed row " << position + i;
        // The rows after a removed one move up into its position.
        if (position >= 0 && position < m_rows.size())
            delete m_rows.takeAt(position);
    }
    endRemoveRows();
    return true;
}

// A row whose tag is 0 stays enabled but can be neither selected nor edited.
Qt::ItemFlags TqCalendarModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    TQ_LOG(1) << L"TqCalendarModel::flags () -> row " << index.row();
    const TqCalendarConfig* row = config(index.row());
    if (!row) {
        TQ_LOG(3) << L"TqCalendarModel::flags() -> ERROR accessing row " << index.row();
        return Qt::NoItemFlags;
    }
    if (row->tag != 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled;
}

// Keeps the half of a row that has arrived until the other half comes under the same name; a later
// copy replaces an earlier one. Entries stay after their row was added, until switchNode or
// resetRows empties the map.
void TqCalendarModel::takePending(const QString& name, const TqCalendarConfig& copy)
{
    m_pending.insert(name, copy);
}

// Supplies the times of a row. If the config set of this name came first, its waiting copy is
// completed and added as a row; otherwise a fresh copy waits in m_pending for addConfigSet.
void TqCalendarModel::addTimeTable(const TimeTable& table)
{
    const QString name = table.name();
    // Must be read before takePending stores the name below. Read afterwards, the first half to
    // arrive would already look known and be added without its config set.
    const bool known = m_pending.contains(name);
    TqCalendarConfig copy = known ? m_pending.value(name, TqCalendarConfig(1)) : TqCalendarConfig(1);
    const bool rest = name == SessionConfigurator::k_complementRangeName;
    // The planner writes one range per table; a table of several keeps only
    // its last range here, and the next write drops the others.
    if (table.entries().size() > 1)
        TQ_LOG(2) << L"TqCalendarModel::addTimeTable () -> " << m_currentNode << L": time table " << name
                  << L" holds " << table.entries().size() << L" ranges, only the last one is kept";
    for (const TimeTableRange& range : table.entries()) {
        copy.setFromTimeTableRange(range);
        copy.itemType = rest ? eCalendarItemComplement : eCalendarItemRange;
        takePending(name, copy);
    }
    // A table without ranges is recorded too, so that its config set finds the name known when it
    // arrives.
    if (table.entries().isEmpty())
        takePending(name, copy);
    if (known)
        addItem(copy);
}

// Supplies the settings of a row, the counterpart of addTimeTable. Sets whose name lacks the
// planner's prefix are no part of the plan and are passed over.
void TqCalendarModel::addConfigSet(const ConfigSet& set)
{
    if (!set.name().startsWith(QLatin1String(kOrvaneTimeTable)))
        return;
    TQ_LOG(1) << L"TqCalendarModel::addConfigSet () -> applying config set " << set.displayName() << L" name "
              << set.name();
    const bool known = m_pending.contains(set.name());
    TqCalendarConfig copy = known ? m_pending.value(set.name(), TqCalendarConfig(1)) : TqCalendarConfig(1);
    // The set keeps its name inside the row. complementIndex later finds the rest of the week by
    // that name together with the item type.
    copy.configSet = set;
    copy.itemType = set.name() == SessionConfigurator::k_complementRangeName ? eCalendarItemComplement
                                                                           : eCalendarItemRange;
    takePending(set.name(), copy);
    if (known)
        addItem(copy);
}

// Replaces the planner's sets and tables in one session with the present rows. All entries with
// the prefix are removed and written anew, so a range deleted from the plan disappears here as
// well, while entries with other names stay. If either property is missing nothing is written,
// because a set refers to its table by name. The session is only changed; committing it is left to
// the caller.
void TqCalendarModel::commitConfigForNodes(const boost::shared_ptr<INodeConfigSession>& session)
{
    if (!session)
        return;
    TQ_LOG(1) << L"TqCalendarModel::commitConfigForNodes() -> " << session->identification();
    ConfigSetsProperty* setsProperty = session->property<ConfigSetsProperty>(CameraPropertyIds::kConfigSets);
    TimeTableProperty* tablesProperty = session->property<TimeTableProperty>(CameraPropertyIds::kTimeTables);
    if (!setsProperty || !tablesProperty)
        return;
    // Has to come before the numbering, since a rest row made here goes to the front and moves the
    // others by one. Its values come from the current camera, even when the session belongs to
    // another.
    ensureComplementRow();
    const QLatin1String prefix(kOrvaneTimeTable);
    // The sets are edited in a copy that setValue hands back at the end, unlike the tables, which
    // are changed through a reference.
    ConfigSets sets = setsProperty->value();
    for (auto it = sets.begin(); it != sets.end();) {
        if (it->name().startsWith(prefix))
            it = sets.erase(it);
        else
            ++it;
    }
    TimeTables& tables = tablesProperty->value();
    for (auto it = tables.begin(); it != tables.end();) {
        if (it->name().startsWith(prefix)) {
            TQ_LOG(1) << L"TqCalendarModel::commitConfigForNodes() -> removing timeTable " << it->name();
            it = tables.erase(it);
        } else {
            ++it;
        }
    }
    // Looked up after the old planner sets are gone, so that the position fits the shortened list.
    // It advances with each insertion: starting at 2, three rows land at 2, 3 and 4, and the set
    // that stood at 2 ends at 5.
    int position = planSetPosition(sets);
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString name = QString(prefix) + QString::number(i);
        // Only this copy is renamed; the row keeps its own name. Set and table receive the same
        // name, the prefix followed by 0 for the first row and 1 for the second, and by this
        // common name the two halves are joined again on loading.
        ConfigSet set(m_rows.at(i)->configSet);
        set.setName(name);
        set.setTimeTable(name);
        sets.insert(position++, set);
        TQ_LOG(1) << L"TqCalendarModel::commitConfigForNodes() -> adding timeTable " << name;
        TimeTable table(name);
        table.addEntry(m_rows.at(i)->toTimeTableRange(session->identification()));
        tables.append(table);
    }
    // Optional, unlike the two properties above: a session without it still gets its sets and
    // tables.
    if (StringOptionsProperty* service = session->property<StringOptionsProperty>(CameraPropertyIds::kConfigService)) {
        service->value().setSelectedValue(QString::fromLatin1(kPropertyEnable));
        service->change();
    }
    setsProperty->setValue(sets);
    // Changed in place: marked, so that the commit of its set carries it.
    tablesProperty->change();
}

// The planner's sets go directly before the first alarm or fallback set, whichever comes earlier,
// or to the end if there is neither. With the fallback set at 1 and the alarm set at 3 the answer
// is 1.
int TqCalendarModel::planSetPosition(const ConfigSets& sets)
{
    for (int i = 0; i < sets.size(); ++i) {
        const QString& name = sets.at(i).name();
        if (name == QLatin1String(kTqAlarmTimeTable) || name == QLatin1String(kTqFallbackTimeTable))
            return i;
    }
    return sets.size();
}

// Writes the same rows to each of the given cameras. A null session, which is also what a missing
// session map leads to, is skipped by commitConfigForNodes, and the remaining nodes are still
// served.
void TqCalendarModel::commitNodes(const NodeIDList& nodeIds)
{
    for (const NodeID& id : nodeIds)
        commitConfigForNodes(m_sessions ? m_sessions->value(id) : boost::shared_ptr<INodeConfigSession>());
}

// Builds the row for the rest of the week without adding it to the model. It runs from weekday 1
// at 00:00:00 to weekday 7 at 23:59:59 and so spans the whole week. Without a session it holds
// these times and the name of its set, but no modes.
TqCalendarConfig TqCalendarModel::currentValuesOfCamera() const
{
    TqCalendarTime monday(eCalendarTimeWeekly);
    monday.weekday = 1;
    monday.setTime(QTime(0, 0));
    TqCalendarTime sunday(eCalendarTimeWeekly);
    sunday.weekday = 7;
    sunday.setTime(QTime(23, 59, 59));
    TqCalendarConfig rest(monday, sunday, 1);
    rest.itemType = eCalendarItemComplement;
    rest.configSet.setName(SC::k_complementRangeName);
    const auto session = configSession();
    if (!session)
        return rest;
    // What the camera does now becomes what it does outside the ranges; a
    // family the camera lacks is left out of the set.
    ConfigSet& set = rest.configSet;
    SC::setRecordingMode(set, session, SC::getRecordingMode(session), {});
    for (int lens = 0; lens < lensCount(session); ++lens) {
        SC::setVideoMotionMode(set, session, SC::getVideoMotionMode(session, lens, nullptr, SC::k_vmProfileName), {},
                               lens, nullptr, SC::k_vmProfileName, lens == 0);
        SC::setIlluminationMode(set, session, SC::getIlluminationMode(session, lens), {}, lens);
    }
    SC::setPIRMode(set, session, SC::getPIRMode(session), {});
    SC::setMicrophoneMode(set, session, SC::getMicrophoneMode(session), {});
    SC::setInputMode(set, session, SC::getInputMode(session), {});
    SC::setTemperatureMode(set, session, SC::getTemperatureMode(session), {});
    return rest;
}

// Does nothing if the rest of the week is already there, so writing the plan to several cameras
// creates it at most once.
void TqCalendarModel::ensureComplementRow()
{
    if (complementIndex().isValid())
        return;
    TQ_LOG(1) << L"TqCalendarModel::ensureComplementRow() -> " << m_currentNode
              << L" has no rest of the week yet, taking the camera's present values";
    const TqCalendarConfig rest = currentValuesOfCamera();
    // The new row becomes row 1 and the number of every range rises by one. A plain index taken
    // before this call then points at the preceding row.
    beginInsertRows(QModelIndex(), 1, 1);
    m_rows.prepend(new TqCalendarConfig(rest));
    endInsertRows();
}

// Drops the former camera's rows and half-loaded entries before those of the next one arrive. It
// sends no row signals, in contrast to resetRows.
void TqCalendarModel::switchNode(const NodeID& nodeId)
{
    m_currentNode = nodeId;
    qDeleteAll(m_rows);
    m_rows.clear();
    m_pending.clear();
}

// Empties the plan but keeps the current node. With three rows, removeRows takes position 0 three
// times and announces rows 1 to 3 as removed; on an empty model it returns early without a signal.
void TqCalendarModel::resetRows()
{
    removeRows(1, rowCount(QModelIndex()), QModelIndex());
    qDeleteAll(m_rows);
    m_rows.clear();
    m_pending.clear();
}

NodeID TqCalendarModel::currentNode() const
{
    return m_currentNode;
}

// Looked up anew on each call, so a session exchanged in the map is noticed at once. The result
// can be null, and callers have to allow for that.
boost::shared_ptr<INodeConfigSession> TqCalendarModel::configSession() const
{
    return m_sessions ? m_sessions->value(m_currentNode) : boost::shared_ptr<INodeConfigSession>();
}

// Without a session nothing is supported, not even the separator, because that test comes first.
bool TqCalendarModel::controlModeSupported(EControlMode mode) const
{
    const auto session = configSession();
    if (!session)
        return false;
    // The separator stands wherever it is asked for; a family's own entry
    // and its "as in the rest of the week" stand for the family, which the
    // camera supports when it has the family's property at all.
    if (mode == kControlModeSeparator)
        return true;
    const EControlMode parent = parentControlMode(mode);
    if (parent != 0 && (mode == parent || isInheritedControlMode(mode)))
        return ControlModeProperties::supports(*session, parent);
    return SC::controlModeSupported(session, mode);
}

// Goes by the family, so all modes of one family share a role: whatever has 82 as its parent gives
// eRoleVideoMotion. Qt::UserRole means that no family matched.
int TqCalendarModel::roleForControlMode(EControlMode mode) const
{
    const EControlMode parent = parentControlMode(mode);
    for (const auto& entry : controlModeRoleTable()) {
        if (entry.first == parent)
            return entry.second;
    }
    return Qt::UserRole;
}

// Reads the role through data(). A missing row, or a role whose value is not a list, gives the
// single mode 0, whereas an empty list stays empty, as with intercom on a camera that is not a
// door station. Callers have to cope with both.
QList<EControlMode> TqCalendarModel::modesOfRole(const QModelIndex& index, int role) const
{
    const QVariant value = data(index, role);
    if (value.type() != QVariant::List)
        return { 0 };
    QList<EControlMode> modes;
    for (const QVariant& element : value.toList())
        modes << element.toInt();
    return modes;
}

// Name and item type must both match. The row is searched for and not taken to be the first,
// because it stands wherever loading has put it; at position 2 it gives row 3.
QModelIndex TqCalendarModel::complementIndex() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->configSet.name() == SC::k_complementRangeName
            && m_rows.at(i)->itemType == eCalendarItemComplement)
            return index(i + 1, 0);
    }
    return QModelIndex();
}

bool TqCalendarModel::isComplement(const QModelIndex& index) const
{
    return data(index, eRoleItemType).toInt() == eCalendarItemComplement;
}

// The recording mode chooses the colour: 68 a pale grey at a third of full opacity, 70 to 74 red,
// 75 to 79 yellow, and any other, 69 included, a darker grey. The tests rely on the numbering, so
// a mode given a new number within a span takes on its colour.
QColor TqCalendarModel::background(const TqCalendarConfig& row, bool notComplement) const
{
    const EControlMode mode = SC::getRecordingMode(row.configSet, notComplement);
    if (mode == 68)
        return QColor(235, 235, 235, 85);
    if (mode >= 70 && mode <= 74)
        return QColor(255, 50, 50, 225);
    if (mode >= 75 && mode <= 79)
        return QColor(255, 255, 0, 225);
    return QColor(175, 175, 175, 225);
}

// Answers the row's own fields and passes the families on. The null test here also serves
// familyData and eventTrigger, which use the row without testing it and must therefore be reached
// by this way.
QVariant TqCalendarModel::data(const QModelIndex& index, int role) const
{
    const TqCalendarConfig* row = config(index.row());
    if (!row)
        return QVariant();
    const bool nc = row->itemType != eCalendarItemComplement;
    switch (role) {
    case eRoleBackground:
        return background(*row, nc);
    case eRoleTimeType:
        return QVariant::fromValue(ECalendarTimeType(row->timeType));
    case eRoleStart:
        return QVariant::fromValue(row->start());
    case eRoleEnd:
        return QVariant::fromValue(row->end());
    case eRoleItemType:
        return row->itemType;
    // This and the next role describe the camera, so each row gives the same answer, yet the index
    // must still name an existing row.
    case eRoleTextOption:
        return textOption();
    case eRoleWindowsAllowed:
        return windowsAllowed();
    case eRoleEventTrigger:
        return eventTrigger(index);
    default:
        return familyData(index, role);
    }
}

// Reads one family from the row's config set. Single modes are wrapped in a list as well, so that
// modesOfRole can treat all families alike. nc is true for a range and false for the rest of the
// week, and the getters receive it for that distinction.
QVariant TqCalendarModel::familyData(const QModelIndex& index, int role) const
{
    const TqCalendarConfig& row = *config(index.row());
    const ConfigSet& set = row.configSet;
    const bool nc = row.itemType != eCalendarItemComplement;
    const auto session = configSession();
    const bool doorStation = CoreManager::doorstationNode(m_currentNode);
    const bool concierge = CoreManager::conciergeNode(m_currentNode);
    const bool keypad = CoreManager::hasKeypad(m_currentNode);
    QString text;
    QString account;
    switch (role) {
    case eRoleRecording:
        return QVariantList{ SC::getRecordingMode(set, nc) };
    case eRoleVideoMotion: {
        QVariantList modes;
        // One mode per lens, in lens order; setFamilyData expects the modes back in the same
        // order.
        for (int lens = 0; lens < lensCount(session); ++lens)
            modes << SC::getVideoMotionMode(session, set, lens, nullptr, SC::k_vmProfileName, nc);
        return modes;
    }
    case eRoleVideoMotionWindows: {
        // The windows drawn for the range, per lens (none: an empty list).
        QVariantList lists;
        for (int lens = 0; lens < lensCount(session); ++lens) {
            const auto* windows = set.property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, lens);
            lists << QVariant::fromValue(windows ? windows->value() : VideoMotionWindowList());
        }
        return lists;
    }
    case eRolePIR:
        return QVariantList{ SC::getPIRMode(session, set, nc) };
    case eRoleMicrophone:
        return QVariantList{ SC::getMicrophoneMode(session, set, nc) };
    case eRoleInput:
        // Input and intercom exclude each other: a door station leaves this list empty and answers
        // the intercom role, and other cameras do the reverse.
        return doorStation ? QVariantList() : QVariantList{ SC::getInputMode(session, set, nc) };
    case eRoleTemperature:
        return QVariantList{ SC::getTemperatureMode(session, set, nc) };
    case eRoleIllumination: {
        QVariantList modes;
        for (int lens = 0; lens < lensCount(session); ++lens)
            modes << SC::getIlluminationMode(session, set, lens, nc);
        return modes;
    }
    case eRoleIntercom:
        return doorStation ? modeList(SC::getIntercomModes(set, session, concierge, keypad, nc)) : QVariantList();
    case eRoleSupportedIntercom:
        if (!doorStation || !session)
            return QVariant();
        return modeList(SC::getSupportedIntercomModes(*session, concierge, keypad));
    case eRolePlaySound:
        return QVariantList{ SC::getPlaySoundMode(set, session, text, kOrvaneProfile, nc) };
    case eRoleSoundName:
        // Called for the text it fills in; the mode it returns belongs to eRolePlaySound and is
        // dropped here. The call entry and the e-mail address are obtained in the same manner.
        SC::getPlaySoundMode(set, session, text, kOrvaneProfile, nc);
        return QVariantList{ text };
    case eRoleSoundList:
        return soundList(session);
    case eRoleCall:
        // The stored numbers are fetched from the settings on each query unless holdStoredLists is
        // on. That adds up when getIconList runs over many rows, because it asks for the call and
        // e-mail roles of each.
        return QVariantList{ SC::getCallActionMode(set, session, storedList(kPhoneNumbers), text, account,
                                                   kOrvaneProfile, nc) };
    case eRoleCallEntry:
        SC::getCallActionMode(set, session, storedList(kPhoneNumbers), text, account, kOrvaneProfile, nc);
        return QVariantList{ SC::createVoipMenuEntry(session, text, account) };
    case eRoleCallEntries:
        return SC::getVoipMenuEntries(session);
    case eRoleEmail:
        return QVariantList{ SC::getEmailActionMode(set, session, storedList(kEmailAddresses), text, kOrvaneProfile,
                                                    nc) };
    case eRoleEmailAddress:
        SC::getEmailActionMode(set, session, storedList(kEmailAddresses), text, kOrvaneProfile, nc);
        return QVariantList{ text };
    case eRoleEmailAddresses:
        return storedList(kEmailAddresses);
    default:
        return QVariant();
    }
}

// The selected text is put in a list of one, the form setData demands for writing it back.
QVariant TqCalendarModel::textOption() const
{
    const auto session = configSession();
    const StringOptionsProperty* option =
        session ? session->property<StringOptionsProperty>(CameraPropertyIds::kShowVideoMotionWindows) : nullptr;
    if (!option)
        return QVariant();
    return QVariantList{ QVariant(option->value().getSelectedValue()) };
}

// An empty text stands for off. Unlike the families, which stay in the row's config set until the
// plan is written, this option belongs to the camera and its event properties are committed right
// here.
bool TqCalendarModel::setTextOption(const QString& given)
{
    const QString text = given.isEmpty() ? QString::fromLatin1(kPropertyOff) : given;
    const auto session = configSession();
    StringOptionsProperty* option =
        session ? session->property<StringOptionsProperty>(CameraPropertyIds::kShowVideoMotionWindows) : nullptr;
    // A camera without the option, or one that does not offer the text, is
    // left as it is: the caller learns that nothing changed.
    if (!option || !option->value().options().contains(text)) {
        TQ_LOG(2) << L"TqCalendarModel::setData() -> option not offered by " << m_currentNode << L": " << text;
        return false;
    }
    option->value().setSelectedValue(text);
    option->change();
    session->commitPropertySets({ ePsEvents }, false, true);
    return true;
}

// The display mode decides: the three modes compared at the end rule out drawn windows and any
// other allows them. Without a session the answer is yes.
bool TqCalendarModel::windowsAllowed() const
{
    const auto session = configSession();
    if (!session)
        return true;
    QString mode;
    const StringProperty* modes = session->property<StringProperty>(CameraPropertyIds::kDisplayModeState);
    // The reported state takes precedence. The configured display mode is consulted only if the
    // image properties are not present or the state is missing or empty.
    if (session->hasPropertySet(ePsImage) && modes && !modes->value().isEmpty()) {
        const StringProperty* side = session->property<StringProperty>(CameraPropertyIds::kCameraEyeState);
        const QString lowered = modes->value().toLower();
        const QStringList parts = lowered.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The state can list two modes separated by a comma. From "a,b" the side LEFT takes b and
        // any other side takes a; a single part serves both sides. Without a side property the
        // whole text is compared.
        if (side && !parts.isEmpty())
            mode = side->value() == QLatin1String("LEFT") && parts.size() >= 2 ? parts.at(1) : parts.at(0);
        else
            mode = lowered;
    } else if (const StringOptionsProperty* option = session->property<StringOptionsProperty>(CameraPropertyIds::kDisplayMode)) {
        mode = option->value().getSelectedValue();
    }
    return mode != QLatin1String(kDisplayMode_Surround) && mode != QLatin1String(kDisplayMode_PanoramaFocus)
        && mode != QLatin1String(kDisplayMode_PanoramaDouble);
}

// For the rest of the week the configurator decides. A range gives no only if each family tested
// here holds the one mode it is compared with and is also off in the rest; the first family that
// differs ends the search with yes. The recording mode is not consulted.
bool TqCalendarModel::eventTrigger(const QModelIndex& index) const
{
    const TqCalendarConfig& row = *config(index.row());
    const auto session = configSession();
    if (row.itemType == eCalendarItemComplement)
        return SC::isEventTriggerDefined(row.configSet, session);
    const QModelIndex complement = complementIndex();
    // If the plan has no rest of the week yet, an empty config set takes its place and goes
    // through the same tests.
    const ConfigSet rest = complement.isValid() ? config(complement.row())->configSet : ConfigSet();
    const ConfigSet& set = row.configSet;
    if (SC::getVideoMotionMode(session, set, -1, nullptr, SC::k_vmProfileName, true) != 83
        || !isOffControlMode(SC::getVideoMotionMode(session, rest, -1, nullptr, SC::k_vmProfileName, false)))
        return true;
    if (SC::getPIRMode(session, set, true) != 99 || !isOffControlMode(SC::getPIRMode(session, rest, false)))
        return true;
    if (SC::getIlluminationMode(session, set, -1, true) != 125
        || !isOffControlMode(SC::getIlluminationMode(session, rest, -1, false)))
        return true;
    if (SC::getTemperatureMode(session, set, true) != 119
        || !isOffControlMode(SC::getTemperatureMode(session, rest, false)))
        return true;
    if (SC::getInputMode(session, set, true) != 111 || !isOffControlMode(SC::getInputMode(session, rest, false)))
        return true;
    if (SC::getMicrophoneMode(session, set, true) != 105
        || !isOffControlMode(SC::getMicrophoneMode(session, rest, false)))
        return true;
    const bool concierge = CoreManager::conciergeNode(m_currentNode);
    const bool keypad = CoreManager::hasKeypad(m_currentNode);
    // Intercom can hold several modes at once, so 140 is looked for in the range's list, and each
    // mode of the rest has to be off.
    if (!SC::getIntercomModes(set, session, concierge, keypad, true).contains(140))
        return true;
    for (const EControlMode mode : SC::getIntercomModes(rest, session, concierge, keypad, false)) {
        if (!isOffControlMode(mode))
            return true;
    }
    return false;
}

// Returns true and emits dataChanged only if something was altered, so writing the same start time
// twice signals once. Start and end come as a bare TqCalendarTime, all other roles as a list.
bool TqCalendarModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!validRow(index.row())) {
        TQ_LOG(3) << L"TqCalendarModel::setData() -> ERROR accessing row " << index.row();
        return false;
    }
    TqCalendarConfig& row = *m_rows[index.row() - 1];
    bool changed = false;
    if (role == eRoleStart || role == eRoleEnd) {
        const TqCalendarTime time = value.value<TqCalendarTime>();
        TqCalendarTime& stored = role == eRoleStart ? row.m_start : row.m_end;
        if (stored == time)
            return false;
        stored = time;
        changed = true;
    } else {
        if (value.type() != QVariant::List) {
            TQ_LOG(3) << L"TqCalendarModel::setData() -> unsupported type!";
            return false;
        }
        const QVariantList list = value.toList();
        if (role == eRoleTextOption)
            changed = !list.isEmpty() && setTextOption(list.first().toString());
        else
            changed = setFamilyData(index, list, role);
    }
    if (!changed)
        return false;
    // Ranges that inherit a family take its events from the rest of the week, so a change there
    // outdates the masks stored with them. They are renewed before the signal, so that listeners
    // already read the new state.
    if (isComplement(index))
        updateEventMasks();
    emit dataChanged(index, index);
    return true;
}

// Writes one family and returns whether that changed anything. The setters also receive the start
// events of the whole row, because these depend on the other families as well as on the one being
// written.
bool TqCalendarModel::setFamilyData(const QModelIndex& index, const QVariantList& values, int role)
{
    ConfigSet& set = m_rows[index.row() - 1]->configSet;
    const auto session = configSession();
    // Lists shorter than the role's form change nothing.
    if (values.isEmpty() && role != eRoleVideoMotion && role != eRoleIllumination)
        return false;
    // Gives 0 for an empty list, which only the two roles with a value per lens can still have
    // here; they read their modes lens by lens below.
    const EControlMode mode = values.value(0).toInt();
    switch (role) {
    case eRoleRecording:
        return SC::setRecordingMode(set, session, mode, startEvents(index, mode));
    case eRoleVideoMotion: {
        // The modes of all lenses come first and their window lists after them: for two lenses
        // mode 0, mode 1, windows 0, windows 1. Fewer modes than lenses are refused before
        // anything is written, while a missing window list leaves the lens's windows as they are.
        const int lenses = lensCount(session);
        if (values.size() < lenses)
            return false;
        bool done = false;
        for (int lens = 0; lens < lenses; ++lens) {
            const EControlMode lensMode = values.at(lens).toInt();
            // The |= keeps calling the setter for the later lenses after one has reported a
            // change; a short-circuiting || with done on its left would skip them.
            done |= SC::setVideoMotionMode(set, session, lensMode, startEvents(index, lensMode), lens, nullptr,
                                           SC::k_vmProfileName, lens == 0);
            // The lens's window list follows the modes.
            const QVariant windows = values.value(lenses + lens);
            if (windows.canConvert<VideoMotionWindowList>())
                done |= setRangeWindows(set, lens, windows.value<VideoMotionWindowList>());
        }
        return done;
    }
    case eRolePIR:
        return SC::setPIRMode(set, session, mode, startEvents(index, mode));
    case eRoleMicrophone:
        return SC::setMicrophoneMode(set, session, mode, startEvents(index, mode));
    case eRoleInput:
        return SC::setInputMode(set, session, mode, startEvents(index, mode));
    case eRoleTemperature:
        return SC::setTemperatureMode(set, session, mode, startEvents(index, mode));
    case eRoleIllumination: {
        bool done = false;
        // Runs over the values given and not over the lens count, so a list of one changes lens 0
        // alone and an empty list changes nothing.
        for (int lens = 0; lens < values.size(); ++lens) {
            const EControlMode lensMode = values.at(lens).toInt();
            done |= SC::setIlluminationMode(set, session, lensMode, startEvents(index, lensMode), lens);
        }
        return done;
    }
    case eRoleIntercom: {
        // The pair is the mode and whether it is being switched on. A row can hold several
        // intercom modes, so startEvents needs the flag to know whether this one belongs among the
        // events.
        if (values.size() != 2) {
            TQ_LOG(3) << L"TqCalendarModel::setData() -> unsupported data format!";
            return false;
        }
        const bool enabled = values.at(1).toBool();
        return SC::setIntercomMode(set, session, mode, startEvents(index, mode, &enabled));
    }
    case eRolePlaySound:
        if (values.size() < 2)
            return false;
        return SC::setPlaySoundMode(set, session, mode, startEvents(index, mode), values.at(1).toString(),
                                    kOrvaneProfile);
    case eRoleCall:
        return setCallData(set, index, values);
    case eRoleEmail: {
        if (values.size() < 2)
            return false;
        const bool done = SC::setEmailActionMode(set, session, mode, startEvents(index, mode),
                                                 values.at(1).toString(), kOrvaneProfile);
        // Sent whether or not the config set changed, in contrast to dataChanged.
        emit updateEmailActions();
        return done;
    }
    default:
        return false;
    }
}

// Lens 0 is the default context: a lens 1 without a list of its own reads
// lens 0's. Each lens is written in its own context, so that lens 1's list
// never overwrites lens 0's, and lens 1 gets a list of its own (an empty one
// too) as soon as it would otherwise read lens 0's windows.
bool TqCalendarModel::setRangeWindows(ConfigSet& set, int lens, const VideoMotionWindowList& windows)
{
    // Compares with what the lens reads at present, be it its own list or that of lens 0. An empty
    // list where nothing is read counts as unchanged.
    const auto* read = set.property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, lens);
    if (read ? read->value() == windows : windows.isEmpty())
        return false;
    auto* own = dynamic_cast<VideoMotionWindowListProperty*>(set.createProperty(CameraPropertyIds::kVideoMotionWindows, lens));
    if (!own)
        return false;
    own->setValue(windows);
    return true;
}

// The second value has two meanings. On a session with several SIP accounts it is a menu entry,
// which is split into address and account. Otherwise it is passed on as it is, and 1 for a door
// station or 0 for any other camera takes the account's place. updatePhoneActions belongs to this
// second path alone.
bool TqCalendarModel::setCallData(ConfigSet& set, const QModelIndex& index, const QVariantList& values)
{
    if (values.size() < 2)
        return false;
    const auto session = configSession();
    const EControlMode mode = values.at(0).toInt();
    const QString entry = values.at(1).toString();
    if (SC::isMultiSipAccountCapable(session)) {
        QString address;
        QString account;
        SC::obtainVoipMenuComponents(session, entry, address, account);
        return SC::setCallActionMode(set, session, mode, startEvents(index, mode), address, account,
                                     kOrvaneProfile);
    }
    const QString second = CoreManager::doorstationNode(m_currentNode) ? QStringLiteral("1") : QStringLiteral("0");
    const bool done = SC::setCallActionMode(set, session, mode, startEvents(index, mode), entry, second,
                                            kOrvaneProfile);
    emit updatePhoneActions();
    return done;
}

// Collects the events of a row as they will be once mode is written; the row itself still holds
// the old value. Mode 0 means that no change is pending, as in updateEventMasks. An inherited
// family contributes the modes the rest of the week has for it. noStartEvents, if given, reports
// whether the row lacks a start event of its own.
QList<EControlMode> TqCalendarModel::startEvents(const QModelIndex& index, EControlMode mode, const bool* enabled,
                                                 bool* noStartEvents) const
{
    QList<EControlMode> events;
    bool ownEvent = false;
    const int changedRole = mode != 0 ? roleForControlMode(mode) : int(Qt::UserRole);
    if (mode != 0 && isStartEvent(mode)) {
        if (isInheritedControlMode(mode)) {
            events << modesOfRole(complementIndex(), changedRole);
        } else {
            ownEvent = true;
            // A null pointer counts as switched on; the intercom role is the one that passes a
            // flag.
            if (!enabled || *enabled)
                events << mode;
            // Intercom modes add up, so those the row already holds stay among the events beside
            // the new one. The mode itself is left out because it was dealt with just above.
            if (isIntercomControlMode(mode)) {
                for (const EControlMode other : modesOfRole(index, changedRole)) {
                    if (other != mode && other != 140)
                        events << other;
                }
            }
        }
    }
    for (const int role : eventRoles()) {
        // The family being changed was handled above, and reading it here would bring back its old
        // modes.
        if (role == changedRole)
            continue;
        for (const EControlMode other : modesOfRole(index, role)) {
            if (!isStartEvent(other))
                continue;
            if (isInheritedControlMode(other)) {
                events << modesOfRole(complementIndex(), role);
            } else {
                events << other;
                ownEvent = true;
            }
        }
    }
    if (noStartEvents)
        *noStartEvents = !ownEvent;
    // Inherited events alone do not count. A range that inherits everything gives an empty list
    // even if the rest has events; one with its own microphone event and an inherited PIR start
    // event gives its microphone mode followed by the PIR mode of the rest.
    return ownEvent ? events : QList<EControlMode>();
}

// Renews the events stored with every range after the rest of the week has changed. The rest
// itself is left out, since it is the source of the inherited modes.
void TqCalendarModel::updateEventMasks()
{
    const auto session = configSession();
    for (int row = 1; row <= m_rows.size(); ++row) {
        // The calls below look at the row number only, so the column makes no difference.
        const QModelIndex rowIndex = index(row, 1);
        if (isComplement(rowIndex))
            continue;
        bool noStartEvents = true;
        const QList<EControlMode> events = startEvents(rowIndex, 0, nullptr, &noStartEvents);
        ConfigSet& set = m_rows[row - 1]->configSet;
        if (!noStartEvents) {
            SC::setStartMaskOrEvents(set, session, events);
        } else {
            // Both properties of each pair are taken out, so that no event list from an earlier
            // state remains in a range without start events of its own.
            for (const auto& pair : SC::k_eventMaskProperties) {
                set.unset(pair.first);
                set.unset(pair.second);
            }
        }
    }
}

// A range starts with the icons of the rest of the week and alters them by its own modes; the rest
// shows its own alone. The call to itself goes one level deep, because the row found by
// complementIndex is a complement and inherits nothing.
QSet<QString> TqCalendarModel::getIconList(const QModelIndex& index) const
{
    if (!config(index.row())) {
        TQ_LOG(3) << L"TqAlarmPlannerView::getIconList() -> invalid model index " << index.row();
        return QSet<QString>();
    }
    const bool complement = isComplement(index);
    QSet<QString> inherited;
    const QModelIndex rest = complementIndex();
    if (!complement && rest.isValid())
        inherited = getIconList(rest);
    QSet<QString> own;
    for (const auto& entry : controlModeRoleTable()) {
        // The recording mode shows in the background colour and gets no icon.
        if (entry.first == 67)
            continue;
        // Only the first mode of the list counts: that of lens 0 for video motion and
        // illumination, and the first one listed for intercom.
        const QList<EControlMode> modes = modesOfRole(index, entry.second);
        if (modes.isEmpty() || modes.first() == 0)
            continue;
        const SControlMode* record = controlMode(modes.first());
        // A family taken over from the rest adds nothing here, so the icon already in inherited
        // stays.
        if (!record || QLatin1String(record->value) == QLatin1String(kInheritedControlMode))
            continue;
        // A mode shows the picture of its family (the sub-menu it is
        // chosen from) unless it has one of its own.
        const SControlMode* family = controlMode(entry.first);
        const char* icon = record->icon && *record->icon ? record->icon : family ? family->icon : nullptr;
        if (!icon || !*icon)
            continue;
        const QString path = QString::fromLatin1(icon);
        const bool off = QLatin1String(record->value) == QLatin1String(kOffControlMode);
        if (complement) {
            if (!off)
                own << path;
        } else if (off) {
            // Switching a family off in the range takes away the icon it would get from the rest.
            // If the rest shows A and B, and the range turns A off and adds C, then B and C
            // remain.
            inherited.remove(path);
        } else {
            own << path;
        }
    }
    return own | inherited;
}

// Stores a copy that the model owns. An item whose start equals its end is refused before anything
// is stored.
bool TqCalendarModel::addItem(const TqCalendarConfig& item)
{
    TQ_LOG(1) << L"TqCalendarModel::addItem() -> " << L" " << item.toString();
    if (item.start() == item.end()) {
        TQ_LOG(3) << L"TqCalendarModel::addItem() -> did not add item with identical start "
                  << item.start().toString() << L" and end time " << item.end().toString();
        return false;
    }
    m_rows.append(new TqCalendarConfig(item));
    int position = m_rows.size() - 1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (*m_rows.at(i) == item) {
            position = i;
            break;
        }
    }
    const int row = position + 1;
    TQ_LOG(1) << L"TqCalendarModel::addItem() -> added item at pos " << row << L" overall size " << m_rows.size();
    insertRows(row, 1, QModelIndex());
    return true;
}

// The number is checked first because removeRows sends its signals for whatever row it is given.
// Later rows move up by one, so a plain index kept for one of them no longer fits.
bool TqCalendarModel::removeItem(const QModelIndex& index)
{
    const int row = index.row();
    if (!validRow(row)) {
        TQ_LOG(3) << L"TqCalendarModel::removeItem() -> ERROR accessing row " << row;
        return false;
    }
    removeRows(row, 1, QModelIndex());
    TQ_LOG(3) << L"TqCalendarModel::removeItem() -> row " << row;
    return true;
}

// Replaces times and config set together and sends a single dataChanged for both, where setData
// would signal each role separately. An equal item returns false and sends nothing.
bool TqCalendarModel::updateItem(const QModelIndex& index, const TqCalendarConfig& item)
{
    if (index.row() < 0 || index.column() < 0)
        return false;
    const int row = index.row();
    if (!validRow(row)) {
        TQ_LOG(3) << L"TqCalendarModel::updateItem() -> ERROR accessing row " << row;
        return false;
    }
    TqCalendarConfig& stored = *m_rows[row - 1];
    if (stored == item) {
        TQ_LOG(1) << L"TqCalendarModel::updateItem() -> row " << row << L" unchanged item remains unchanged";
        return false;
    }
    // Assigned into the existing object, so a pointer obtained from config() remains valid and
    // shows the new values.
    stored = item;
    TQ_LOG(1) << L"Configuration items enlisted: ";
    for (int i = 0; i < m_rows.size(); ++i) {
        std::wostringstream set;
        set << m_rows.at(i)->configSet;
        TQ_LOG(1) << L"Item " << i << L" " << m_rows.at(i)->toString() << L" " << set.str();
    }
    emit dataChanged(index, index);
    return true;
}

} // namespace tq
