/*
 * Translates between control mode numbers and the property values a camera holds for them. A read
 * takes the selected option text of the family's property and looks it up among valueModes; a
 * write turns the mode into its text with controlModeValue and selects that through select, which
 * marks the property as changed. Recording and the door-station events branch off to functions of
 * their own, because one is spread over three properties and the other holds several choices at
 * once. Nothing is kept here apart from the constant family table: the state lies in the holder.
 */
#include "controlmodes/ControlModeProperties.h"

#include "controlmodes/ControlModes.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyContainer.h"
#include "deviceproperties/PropertyValues.h"

namespace tq {

namespace {

constexpr EControlMode kRecordingFamily = 67;
constexpr EControlMode kRecordingOff = 69;
constexpr EControlMode kContinuousFirst = 70;
constexpr EControlMode kEventFirst = 75;
constexpr EControlMode kIntercomFirst = 141;
constexpr EControlMode kIntercomLast = 151;
// The recording frame rates of the modes 70 to 74 (75 to 79); the last
// stands for the most the camera offers.
const int kRecordingRates[] = { 1, 2, 5, 10 };
// One more than kRecordingRates holds: step 4 has no entry there, so the lookups stop at
// kRecordingSteps - 1.
constexpr int kRecordingSteps = 5;

StringOptionsProperty* options(HasProperties& holder, quint32 id, int lens)
{
    // A negative lens means the default context, so callers can pass -1 without knowing its index.
    return holder.property<StringOptionsProperty>(id, lens < 0 ? HasProperties::k_contextIndexDefault : lens);
}

const StringOptionsProperty* options(const HasProperties& holder, quint32 id, int lens)
{
    return holder.property<StringOptionsProperty>(id, lens < 0 ? HasProperties::k_contextIndexDefault : lens);
}

// Gives the empty text for a missing property as well as for one without a selection, which lets
// the callers do without a null check.
QString selected(const StringOptionsProperty* property)
{
    return property && property->value().hasValidSelection() ? property->value().getSelectedValue() : QString();
}

// The lenses the holder keeps a value of its own for (at least the default).
QList<int> lensesOf(const HasProperties& holder, quint32 id)
{
    const PropertyContainer* container = holder.propertyMap().container(id);
    QList<int> lenses = container ? container->contexts() : QList<int>();
    if (lenses.isEmpty())
        lenses.append(HasProperties::k_contextIndexDefault);
    return lenses;
}

// True means that the property exists, not that it changed: a value that is selected already is
// left unmarked.
bool select(StringOptionsProperty* property, const QString& value)
{
    if (!property)
        return false;
    // selected() reads as empty when nothing is selected, so an empty value would look equal; the
    // second test catches that case.
    if (selected(property) != value || !property->value().hasValidSelection()) {
        // The value is edited in place, so the change has to be marked by hand.
        property->value().setSelectedValue(value);
        property->change();
    }
    return true;
}

bool setText(HasProperties& holder, quint32 id, const QString& text)
{
    StringProperty* property = holder.property<StringProperty>(id);
    if (!property)
        return false;
    if (property->value() != text)
        property->setValue(text);
    return true;
}

// Returns 0 for a family without an off entry, as the door-station events are.
EControlMode offMode(EControlMode parent)
{
    for (const EControlMode mode : ControlModeProperties::valueModes(parent)) {
        if (isOffControlMode(mode))
            return mode;
    }
    return 0;
}

// Leaves out the notification families 152, 156 and 161 of the same table: they notify and start
// no event, so eventTriggerDefined must not count them.
bool isEventFamily(EControlMode parent)
{
    return parent == 82 || parent == 98 || parent == 104 || parent == 110 || parent == 118 || parent == 124;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the pointers family()
// hands out stay valid. A new event family also needs its number in isEventFamily and a row in
// sFamilies of ControlModes.cpp.
const QList<ControlModeProperties::Family>& ControlModeProperties::families()
{
    static const QList<Family> table = {
        { 82, kVideoMotion, ePsEventConfig0, true },     { 98, kPIR, ePsEventConfig3, false },
        { 104, kNoise, ePsEventConfig2, false },         { 110, kSignalInput, ePsEventConfig1, false },
        { 118, kTemperature, ePsEventConfig4, false },   { 124, kIllumination, ePsEventConfig5, true },
        { 152, kPlaySound, ePsEventConfig0, false },     { 156, kCallAction, ePsEventConfig0, false },
        { 161, kEmailAction, ePsEventConfig0, false },
    };
    return table;
}

const ControlModeProperties::Family* ControlModeProperties::family(EControlMode parent)
{
    for (const Family& row : families()) {
        if (row.parent == parent)
            return &row;
    }
    return nullptr;
}

// Filters the whole mode table, whose ascending order the result keeps. For 124 it leaves 126, 127
// and 128: 125 is inherited, 129 and 134 are lens headers, and 131 to 133 and 136 to 138 are lens
// variants whose normal number differs.
QList<EControlMode> ControlModeProperties::valueModes(EControlMode parent)
{
    QList<EControlMode> result;
    for (const EControlMode mode : controlModeNumbers()) {
        const SControlMode* row = controlMode(mode);
        if (mode == parent || parentControlMode(mode) != parent || isInheritedControlMode(mode)
            || normalControlMode(mode) != mode || row->kind == kControlModeSubMenu || row->kind == kControlModePlain
            || mode == 96 || mode == 97)
            continue;
        result.append(mode);
    }
    return result;
}

bool ControlModeProperties::supports(const HasProperties& holder, EControlMode parent)
{
    if (parent == kRecordingFamily)
        return supportsRecording(holder);
    if (parent == 139)
        return holder.supports(kIntercom);
    const Family* row = family(parent);
    return row && holder.supports(row->property);
}

bool ControlModeProperties::offers(const HasProperties& holder, EControlMode mode)
{
    const EControlMode parent = parentControlMode(mode);
    if (parent == kRecordingFamily) {
        const StringOptionsProperty* kind = options(holder, kRecordingKind, -1);
        if (!kind || !holder.supports(kRecordingSwitch))
            return false;
        if (mode == kRecordingOff)
            return true;
        // The frame rate is not looked at, so 70 to 74 are offered together as soon as the kind
        // lists continuous recording.
        if (mode >= kContinuousFirst && mode < kEventFirst)
            return kind->value().contains(QLatin1String(kContinuousRecording));
        return mode >= kEventFirst && mode < kEventFirst + kRecordingSteps
            && kind->value().contains(QLatin1String(kEventRecording));
    }
    if (isIntercomControlMode(mode))
        return supportedIntercomModes(holder).contains(mode);
    const Family* row = family(parent);
    const SControlMode* record = controlMode(mode);
    // The lens comes from the mode's own table row: 137 belongs to lens 1, so the text of its
    // normal mode 127 is sought among the options of context 1.
    const StringOptionsProperty* property = row ? options(holder, row->property, record ? record->lens : -1) : nullptr;
    return property && property->value().contains(controlModeValue(normalControlMode(mode)));
}

EControlMode ControlModeProperties::mode(const HasProperties& holder, EControlMode parent, int lens)
{
    if (parent == kRecordingFamily)
        return recordingMode(holder);
    const Family* row = family(parent);
    const EControlMode off = offMode(parent);
    if (!row)
        return off;
    // With lens -1, a family without values per lens is read just once, at the default context.
    const QList<int> lenses = lens >= 0 || !row->perLens ? QList<int>{ lens } : lensesOf(holder, row->property);
    const QList<EControlMode> modes = valueModes(parent);
    for (const int each : lenses) {
        // A missing property, no selection or a text outside the family gives 0 here and is passed
        // over, so it reads as off in the end.
        const EControlMode found = controlModeForValue(modes, selected(options(holder, row->property, each)));
        if (found && found != off)
            return found;
    }
    return off;
}

bool ControlModeProperties::setMode(HasProperties& holder, EControlMode mode, int lens)
{
    const EControlMode normal = normalControlMode(mode);
    const EControlMode parent = parentControlMode(normal);
    if (parent == kRecordingFamily)
        return setRecordingMode(holder, normal);
    const Family* row = family(parent);
    if (!row || !holder.supports(row->property))
        return false;
    // Read from the mode as given, since the row of the normal mode has no lens. Mode 137 with
    // lens -1 thus writes its text to lens 1 alone, while an explicit lens takes precedence over
    // the one in the row.
    const SControlMode* record = controlMode(mode);
    if (lens < 0 && record && record->lens >= 0)
        lens = record->lens;
    const QString value = controlModeValue(normal);
    const QList<int> lenses = lens >= 0 || !row->perLens ? QList<int>{ lens } : lensesOf(holder, row->property);
    bool done = false;
    for (const int each : lenses) {
        StringOptionsProperty* property = options(holder, row->property, each);
        // Has to be read before select() replaces it; the comparison with value below keeps a
        // second switching off from storing off as the value to come back to.
        const QString before = selected(property);
        // Video motion keeps what it had before it went off, to come back
        // to it when it is switched on again.
        if (parent == 82 && isOffControlMode(normal) && !before.isEmpty() && before != value) {
            if (StringProperty* saved = holder.property<StringProperty>(kSavedVideoMotion,
                                                                       each < 0 ? HasProperties::k_contextIndexDefault
                                                                                : each))
                saved->setValue(before);
        }
        // select() stands first so that it runs for each lens even after one has succeeded; a lens
        // without the property does not undo the result.
        done = select(property, value) || done;
    }
    return done;
}

QString ControlModeProperties::savedVideoMotionValue(const HasProperties& holder, int lens)
{
    const StringProperty* saved =
        holder.property<StringProperty>(kSavedVideoMotion, lens < 0 ? HasProperties::k_contextIndexDefault : lens);
    return saved ? saved->value() : QString();
}

bool ControlModeProperties::supportsRecording(const HasProperties& holder)
{
    return holder.supports(kRecordingSwitch) && holder.supports(kRecordingKind);
}

EControlMode ControlModeProperties::recordingMode(const HasProperties& holder)
{
    const StringOptionsProperty* onOff = options(holder, kRecordingSwitch, -1);
    const QString kind = selected(options(holder, kRecordingKind, -1));
    // A switch without a selection is not taken as off; the kind decides then.
    if (!onOff || selected(onOff) == QLatin1String(kPropertyDisable))
        return kRecordingOff;
    EControlMode first = 0;
    if (kind == QLatin1String(kContinuousRecording))
        first = kContinuousFirst;
    else if (kind == QLatin1String(kEventRecording))
        first = kEventFirst;
    else
        return kRecordingOff;
    const LongOptionsProperty* rate = holder.property<LongOptionsProperty>(kRecordingFrameRate);
    const int value = rate && rate->value().hasValidSelection() ? rate->value().getSelectedValue() : 0;
    // A rate of 5 is step 2, giving 72 or 77. Other rates, such as 25, and a missing one (0) fall
    // through to the last step, 74 or 79.
    for (int step = 0; step < kRecordingSteps - 1; ++step) {
        if (kRecordingRates[step] == value)
            return first + step;
    }
    return first + kRecordingSteps - 1;
}

bool ControlModeProperties::setRecordingMode(HasProperties& holder, EControlMode mode)
{
    StringOptionsProperty* onOff = options(holder, kRecordingSwitch, -1);
    StringOptionsProperty* kind = options(holder, kRecordingKind, -1);
    // Both are checked before the first write, so a holder with just one of them is left
    // untouched.
    if (!onOff || !kind)
        return false;
    // Kind and frame rate stay as they are when recording goes off.
    if (mode == kRecordingOff)
        return select(onOff, QLatin1String(kPropertyDisable));
    const bool continuous = mode >= kContinuousFirst && mode < kEventFirst;
    const bool onEvents = mode >= kEventFirst && mode < kEventFirst + kRecordingSteps;
    if (!continuous && !onEvents)
        return false;
    select(onOff, QLatin1String(kPropertyEnable));
    select(kind, QLatin1String(continuous ? kContinuousRecording : kEventRecording));
    const int step = mode - (continuous ? kContinuousFirst : kEventFirst);
    if (LongOptionsProperty* rate = holder.property<LongOptionsProperty>(kRecordingFrameRate)) {
        int value = 0;
        if (step < kRecordingSteps - 1) {
            value = kRecordingRates[step];
        } else {
            // Mode 79 gives step 4, so the highest offered rate is taken; with no options value
            // stays 0 and the rate is left alone.
            for (const int offered : rate->value().options())
                value = qMax(value, offered);
        }
        if (value > 0 && (!rate->value().hasValidSelection() || rate->value().getSelectedValue() != value)) {
            rate->value().setSelectedValue(value);
            rate->change();
        }
    }
    return true;
}

QString ControlModeProperties::target(const HasProperties& holder, EControlMode parent)
{
    quint32 id = 0;
    if (parent == 152)
        id = kSoundName;
    else if (parent == 156)
        id = kCallTarget;
    else if (parent == 161)
        id = kEmailAddress;
    const StringProperty* property = id ? holder.property<StringProperty>(id) : nullptr;
    return property ? property->value() : QString();
}

QString ControlModeProperties::callAccount(const HasProperties& holder)
{
    const StringProperty* property = holder.property<StringProperty>(kCallAccount);
    return property ? property->value() : QString();
}

bool ControlModeProperties::setTarget(HasProperties& holder, EControlMode parent, const QString& target)
{
    if (parent == 152)
        return setText(holder, kSoundName, target);
    if (parent == 156)
        return setText(holder, kCallTarget, target);
    if (parent == 161)
        return setText(holder, kEmailAddress, target);
    return false;
}

bool ControlModeProperties::setCallAccount(HasProperties& holder, const QString& account)
{
    return setText(holder, kCallAccount, account);
}

QList<EControlMode> ControlModeProperties::supportedIntercomModes(const HasProperties& holder)
{
    QList<EControlMode> result;
    const StringMultiOptionsProperty* property = holder.property<StringMultiOptionsProperty>(kIntercom);
    if (!property)
        return result;
    for (EControlMode mode = kIntercomFirst; mode <= kIntercomLast; ++mode) {
        if (property->value().options().contains(controlModeValue(mode)))
            result.append(mode);
    }
    return result;
}

QList<EControlMode> ControlModeProperties::intercomModes(const HasProperties& holder)
{
    QList<EControlMode> result;
    const StringMultiOptionsProperty* property = holder.property<StringMultiOptionsProperty>(kIntercom);
    if (!property)
        return result;
    const QVector<QString> on = property->value().getSelectedValues();
    for (EControlMode mode = kIntercomFirst; mode <= kIntercomLast; ++mode) {
        if (on.contains(controlModeValue(mode)))
            result.append(mode);
    }
    return result;
}

bool ControlModeProperties::setIntercomMode(HasProperties& holder, EControlMode mode, bool on)
{
    StringMultiOptionsProperty* property = holder.property<StringMultiOptionsProperty>(kIntercom);
    if (!property || !isIntercomControlMode(mode))
        return false;
    const QString value = controlModeValue(mode);
    const int index = property->value().options().indexOf(value);
    if (index < 0)
        return false;
    QVector<int> indexes = property->value().selectedIndexes();
    if (on == indexes.contains(index))
        return true;
    if (on)
        indexes.append(index);
    else
        indexes.removeAll(index);
    // Keeps the selection in option order whatever order the events were switched in: {0, 2} plus
    // 1 becomes {0, 1, 2}.
    std::sort(indexes.begin(), indexes.end());
    property->value().setSelectedIndexes(indexes);
    property->change();
    return true;
}

bool ControlModeProperties::eventTriggerDefined(const HasProperties& holder)
{
    for (const Family& row : families()) {
        // Asking with lens -1 lets a single lens that is not off suffice for a per-lens family.
        if (isEventFamily(row.parent) && holder.supports(row.property)
            && !isOffControlMode(mode(holder, row.parent, -1)))
            return true;
    }
    return !intercomModes(holder).isEmpty();
}

} // namespace tq
