/*
 * Checks the property store: ids that pack value type, set and index into 32 bits, getters that
 * find a value by id and lens, and the maps, profiles and option lists behind them. The slots
 * build their containers locally, fill them through the two add helpers or createProperty, edit
 * them through references and look them up again, so no state passes from one slot to the next.
 * Refused calls are checked twice, by the null or false they return and by the text LogCapture
 * recorded. The sender and receiver classes serve the last slot, which sends property types
 * through queued connections.
 */
#include "support/TestEnvironment.h"

#include "basis/Connect.h"
#include "sessionwindow/MetaTypes.h"
#include "LogStream.h"
#include "TStatusInfo.h"
#include "deviceproperties/Properties.h"
#include "support/LogCapture.h"

#include <sstream>

namespace {

// An id reads from the top as 8 bits of value type, 12 bits of set and 12 bits of index.
// 0x1500A001 splits into 0x15 (21, profiles), 0x00A (set 10) and 0x001 (index 1). The trailing
// comments must agree with these digits, because createProperty and the getters go by the number.
const quint32 kSharpness = 0x2000000;      // Long, set 0
const quint32 kCameraEye = 0x7000000;      // StringOptions, set 0
const quint32 kDisplayMode = 0x7000004;    // StringOptions, set 0, per lens
const quint32 kObscuring = 0x4;            // Bool, set 0, per lens
const quint32 kRecordingMode = 0x7002005;  // StringOptions, set 2
const quint32 kSoundNames = 0x8002004;     // StringMultiOptions, set 2
const quint32 kMaxAge = 0x1007000;         // Double, set 7
const quint32 kSmtpServer = 0x3009000;     // String, set 9
const quint32 kVoipProfiles = 0x1500A001;  // Profiles, set 10
const quint32 kSipDomain = 0x301200C;      // String inside a profile, set 18
const quint32 kSensitivity = 0x600C003;    // LongOptions, set 12
const quint32 kTimeTables = 0x11004000;    // TimeTables, set 4
const quint32 kConfigSets = 0x13005000;    // ConfigSets, set 5
const quint32 kRouterProfiles = 0x15021000; // Profiles, set 33
const quint32 kRouter = 0x301201C;         // String inside a profile
const quint32 kMinObjectSize = 0x2014003;  // Long with range, set 20

// The names of the typed getters that answer for the id.
QStringList answeringGetters(tq::HasProperties& source, quint32 id)
{
    // The same raw number is wrapped in ten enum types, and overload resolution picks the getter.
    // A getter of the wrong type logs a message when the id is stored, so calling this under a
    // LogCapture adds those messages to the capture. The names are appended in the fixed order of
    // the checks.
    QStringList names;
    if (source.property(tq::EBoolProperty(id)))
        names << "Bool";
    if (source.property(tq::EDoubleProperty(id)))
        names << "Double";
    if (source.property(tq::ELongProperty(id)))
        names << "Long";
    if (source.property(tq::EStringProperty(id)))
        names << "String";
    if (source.property(tq::ELongOptionsProperty(id)))
        names << "LongOptions";
    if (source.property(tq::EStringOptionsProperty(id)))
        names << "StringOptions";
    if (source.property(tq::EStringMultiOptionsProperty(id)))
        names << "StringMultiOptions";
    if (source.property(tq::ETimeTableProperty(id)))
        names << "TimeTable";
    if (source.property(tq::EConfigSetsProperty(id)))
        names << "ConfigSets";
    if (source.property(tq::EProfilesProperty(id)))
        names << "Profiles";
    return names;
}

// The argument selected is a position in options, not a value: { "both", "auto" } with 1 selects
// "auto". The map takes ownership of the new property, and the returned pointer refers to the
// stored object, so it must not be deleted by the caller.
tq::StringOptionsProperty* addStringOptions(tq::PropertyMap& map, quint32 id, const QVector<QString>& options,
                                            int selected, int contextIndex = tq::HasProperties::k_contextIndexDefault)
{
    return map.set(std::make_unique<tq::StringOptionsProperty>(id, tq::TOptions<QString>(options, selected)),
                   contextIndex);
}

// No context is passed, so the text lands in the map's default context and is found for any lens
// without a value of its own.
tq::StringProperty* addString(tq::PropertyMap& map, quint32 id, const QString& text)
{
    return map.set(std::make_unique<tq::StringProperty>(id, text));
}

} // namespace

// Signals have no body here; moc writes them, which is why the .moc file is included at the end of
// the source. The parameter types are spelled with their namespace, since SIGNAL() compares
// signatures as text and a shorter spelling would not match.
class PropertySender : public QObject
{
    Q_OBJECT
signals:
    void retrieved(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void propertyChanged(tq::NodeID node, tq::PropertyID id);
};

// Stores what arrives so that the test can compare it after the event loop has run. Both lists
// stay empty until a queued call is delivered, which is how the test tells queued from direct
// delivery.
class PropertyReceiver : public QObject
{
    Q_OBJECT
public:
    QList<tq::EPropertySet> sets;
    QList<tq::PropertyID> ids;
public slots:
    // The flag and the status are dropped on purpose of the check: they still have to be copied
    // into the queued event, but the comparison needs just the set.
    void onRetrieved(bool, tq::EPropertySet set, tq::ArcStatusInfo) { sets.append(set); }
    void onPropertyChanged(tq::NodeID, tq::PropertyID id) { ids.append(id); }
};

// Qt Test runs the private slots in the order of declaration and takes a slot ending in _data as
// the source of rows for the slot of the same name. There is no init or cleanup, so a new slot has
// to build what it needs itself.
class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void idLayout_data();
    void idLayout();
    void idLogForm();
    void typedGetterPerValueType_data();
    void typedGetterPerValueType();
    void valuesReadThroughBothGetterForms();
    void absentPropertyIsNullAndSilent();
    void perLensContextValues();
    void createPropertyInContext();
    void inPlaceEditingChangesTheStoredValue();
    void changeAndSwitchMarks();
    void multiOptionsSelect_data();
    void multiOptionsSelect();
    void multiOptionsClearAndOutOfBounds();
    void longRange_data();
    void longRange();
    void longRangeRefusesInvertedBounds();
    void profilesCreateGetRemove();
    void profilesEraseWhileIterating();
    void clonedContainerGoesIntoProfile();
    void propertyMapRefusesWrongContainers();
    void copiesShareNothing();
    void propertySetCopyAndAssign();
    void signatureTypesTravelQueued();
};

void TestProperties::idLayout_data()
{
    // Column names and types must match the QFETCH calls in idLayout exactly, or the fetch fails
    // at run time and not when compiling.
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");

    // The cast is needed because 0x10003 alone is an int, which does not fit a quint32 column. The
    // digits split as 0x00, 0x010 and 0x003, giving type 0, set 16 and index 3.
    QTest::newRow("bool, PTZ lock") << quint32(0x10003) << 0 << 16 << 3;
    QTest::newRow("long, sharpness") << kSharpness << 2 << 0 << 0;
    QTest::newRow("string options, video-motion display") << quint32(0x7002022) << 7 << 2 << 0x22;
    // 0x301200C splits into 0x03, 0x012 and 0x00C, so the set is 18 and the index 12; the leading
    // zero of the type is not written in the constant.
    QTest::newRow("string in a profile") << kSipDomain << 3 << 18 << 12;
    QTest::newRow("multi options, sound names") << kSoundNames << 8 << 2 << 4;
    QTest::newRow("counting lines") << quint32(0xF014000) << 15 << 20 << 0;
    QTest::newRow("time tables") << kTimeTables << 17 << 4 << 0;
    QTest::newRow("configuration sets") << kConfigSets << 19 << 5 << 0;
    QTest::newRow("sub-view set") << quint32(0x1400F000) << 20 << 15 << 0;
    QTest::newRow("profiles") << kVoipProfiles << 21 << 10 << 1;
    // With all bits set, each field shows its full width: 8 bits give 255 and 12 bits give 4095. A
    // shift done on a signed number would show up here as a negative value.
    QTest::newRow("highest fields") << quint32(0xFFFFFFFF) << 255 << 4095 << 4095;
}

void TestProperties::idLayout()
{
    QFETCH(quint32, id);
    QFETCH(int, valueType);
    QFETCH(int, set);
    QFETCH(int, index);

    const tq::PropertyID property(id);
    QCOMPARE(int(property.valueType()), valueType);
    QCOMPARE(int(property.propertySet()), set);
    QCOMPARE(property.index(), index);
    QCOMPARE(property.value(), id);

    // Builds the id back from its three fields. Splitting and composing have to be exact inverses,
    // otherwise an id made from fields would miss the property stored under the constant.
    const tq::PropertyID composed(tq::EPropertyValueType(valueType), tq::EPropertySet(set), index);
    QCOMPARE(quint32(composed), id);
    QVERIFY(composed == id);
}

void TestProperties::idLogForm()
{
    // Type 7, set 0 and index 4 give 0x7000004. The text form carries no padding zeros, and the
    // log messages checked in other slots rely on that form. The last check composes index 0x1004,
    // which needs 13 bits; the 12 low bits leave 4.
    const tq::PropertyID id(tq::eStringOptionsValue, tq::ePsImage, 4);
    QCOMPARE(id.toString(), QStringLiteral("0x7000004"));
    std::wostringstream stream;
    stream << L"id " << id;
    QCOMPARE(QString::fromStdWString(stream.str()), QStringLiteral("id 0x7000004"));
    // A field wider than its slot does not spill into the next one.
    QCOMPARE(quint32(tq::PropertyID(tq::eBoolValue, tq::ePsImage, 0x1004)), quint32(0x4));
}

// Holds one row for each getter tried by answeringGetters. A new value type needs a row here, a
// check in that helper and a higher count of expected messages in the test below.
void TestProperties::typedGetterPerValueType_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("getter");

    QTest::newRow("bool") << kObscuring << "Bool";
    QTest::newRow("double") << kMaxAge << "Double";
    QTest::newRow("long") << kSharpness << "Long";
    QTest::newRow("string") << kSmtpServer << "String";
    QTest::newRow("long options") << kSensitivity << "LongOptions";
    QTest::newRow("string options") << kDisplayMode << "StringOptions";
    QTest::newRow("string multi options") << kSoundNames << "StringMultiOptions";
    QTest::newRow("time tables") << kTimeTables << "TimeTable";
    QTest::newRow("configuration sets") << kConfigSets << "ConfigSets";
    QTest::newRow("profiles") << kVoipProfiles << "Profiles";
}

void TestProperties::typedGetterPerValueType()
{
    QFETCH(quint32, id);
    QFETCH(QString, getter);

    // createProperty is given nothing but the id, so the class it makes follows from the value
    // type in the top 8 bits.
    tq::HasProperties source;
    tq::Property* created = source.createProperty(id);
    QVERIFY(created);
    QCOMPARE(created->id(), tq::PropertyID(id));

    // The capture starts after the property has been created, so the count below covers the getter
    // calls alone.
    orvanetest::LogCapture log(2);
    // The list must hold exactly one name: a second one would mean that two getters accept the
    // same stored class.
    QCOMPARE(answeringGetters(source, id), QStringList{ getter });
    // Every other getter answers null and says why.
    QCOMPARE(log.messages(2).size(), 9);
    QVERIFY(log.messages(2).first().startsWith("HasProperties::property - property " + tq::PropertyID(id).toString()));
}

void TestProperties::valuesReadThroughBothGetterForms()
{
    // Stores one property for each of seven value types, then reads each by its typed getter. The
    // getter results are dereferenced without a null check, so a missing property would crash the
    // test and not just fail it.
    tq::HasProperties session;
    tq::PropertyMap& map = session.propertyMap();
    map.set(std::make_unique<tq::BoolProperty>(kObscuring, true));
    map.set(std::make_unique<tq::DoubleProperty>(kMaxAge, 1.5));
    // The arguments after the id are value, minimum and maximum: 7 within 0 to 15. The maximum is
    // read back further down through the const getter.
    map.set(std::make_unique<tq::LongProperty>(kSharpness, 7, 0, 15));
    addString(map, kSmtpServer, "mail.example:25");
    map.set(std::make_unique<tq::LongOptionsProperty>(kSensitivity, tq::TOptions<int>({ 0, 1, 2 }, 2)));
    addStringOptions(map, kCameraEye, { "both", "auto" }, 1);
    // The second list holds positions, not values: { 1 } selects "dog", the second option.
    map.set(std::make_unique<tq::StringMultiOptionsProperty>(
        kSoundNames, tq::TMultiOptions<QString>({ "bell", "dog" }, { 1 })));

    QCOMPARE(session.property(tq::EBoolProperty(kObscuring))->value(), true);
    QCOMPARE(session.property(tq::EDoubleProperty(kMaxAge))->value(), 1.5);
    // The L suffix matters, as QCOMPARE wants both sides to have the same type and the property
    // holds a long.
    QCOMPARE(session.property(tq::ELongProperty(kSharpness))->value(), 7L);
    QCOMPARE(session.property(tq::EStringProperty(kSmtpServer))->value(), QStringLiteral("mail.example:25"));
    QCOMPARE(session.property(tq::ELongOptionsProperty(kSensitivity))->value().getSelectedValue(), 2);
    QCOMPARE(session.property(tq::EStringOptionsProperty(kCameraEye))->value().getSelectedValue(),
             QStringLiteral("auto"));
    QCOMPARE(session.property(tq::EStringMultiOptionsProperty(kSoundNames))->value().getSelectedValues(),
             QVector<QString>{ "dog" });

    // The template form reaches the same stored properties; a base class works too.
    QCOMPARE(session.property<tq::StringOptionsProperty>(kCameraEye),
             session.property(tq::EStringOptionsProperty(kCameraEye)));
    QCOMPARE(session.property<tq::TProperty<long>>(kSharpness)->value(), 7L);
    // The const reference forces the const overloads of both getter forms, which the calls on the
    // non-const session would not reach.
    const tq::HasProperties& constSession = session;
    QCOMPARE(constSession.property(tq::ELongProperty(kSharpness))->maximum(), 15L);
    QCOMPARE(constSession.property<tq::BoolProperty>(kObscuring)->value(), true);
}

void TestProperties::absentPropertyIsNullAndSilent()
{
    // One property is stored so that the lookups run against a map that isn't empty. A missing id
    // is a normal answer and logs nothing, unlike an id that is present but asked for with the
    // wrong getter.
    tq::HasProperties session;
    addString(session.propertyMap(), kSmtpServer, "mail");

    orvanetest::LogCapture log(1);
    QVERIFY(!session.property(tq::EBoolProperty(kObscuring)));
    QVERIFY(!session.property(tq::EBoolProperty(kObscuring), 1));
    QVERIFY(!session.property<tq::LongProperty>(kSharpness));
    QVERIFY(!session.findProperty(kDisplayMode));
    QVERIFY(!session.supports(kDisplayMode));
    QVERIFY(!session.clonePropertyContainer(kDisplayMode));
    QVERIFY(!session.unset(kDisplayMode));
    // Unlike the getters, unset does not fall back to the default context. The text lives there,
    // so removing it for lens 1 returns false, and the next check finds it still present.
    QVERIFY(!session.unset(kSmtpServer, 1));
    QVERIFY(session.supports(kSmtpServer));
    QVERIFY(log.lines().isEmpty());
}

void TestProperties::perLensContextValues()
{
    // The display mode gets a value for lens 0 and another for lens 1, while the camera eye gets
    // one in the default context. The two cases show when a lens uses its own value and when it
    // falls back.
    tq::HasProperties session;
    tq::PropertyMap& map = session.propertyMap();
    addStringOptions(map, kDisplayMode, { "simple", "pip" }, 0, 0);
    addStringOptions(map, kDisplayMode, { "simple", "panorama" }, 1, 1);
    addStringOptions(map, kCameraEye, { "both", "auto" }, 0);

    // The lambda looks the property up again on each call, so it also sees edits and removals made
    // between calls. It dereferences the result, so the lens must have a value, its own or the
    // default one.
    const auto displayMode = [&session](int lens) {
        return session.property(tq::EStringOptionsProperty(kDisplayMode), lens)->value().getSelectedValue();
    };
    QCOMPARE(displayMode(0), QStringLiteral("simple"));
    QCOMPARE(displayMode(1), QStringLiteral("panorama"));
    QCOMPARE(displayMode(tq::HasProperties::k_contextIndexDefault), QStringLiteral("simple"));
    // Lists the lenses with a value of their own, in ascending order.
    QCOMPARE(session.propertyMap().container(kDisplayMode)->contexts(), (QList<int>{ 0, 1 }));

    // A lens-independent property answers for every lens with its one value.
    tq::StringOptionsProperty* eye = session.property(tq::EStringOptionsProperty(kCameraEye));
    // The pointers are equal, so there is one object and no copy per lens: an edit made through
    // lens 1 would change the value for the other lenses too.
    QCOMPARE(session.property(tq::EStringOptionsProperty(kCameraEye), 1), eye);
    QVERIFY(session.supports(kCameraEye, 1));

    // Editing lens 1 leaves lens 0 alone.
    session.property(tq::EStringOptionsProperty(kDisplayMode), 1)->value().setSelectedValue("pip");
    // "pip" was not among lens 1's options "simple" and "panorama". Selecting an unknown value
    // adds it to that lens's list, so the selection succeeds here.
    QCOMPARE(displayMode(1), QStringLiteral("pip"));
    QCOMPARE(displayMode(0), QStringLiteral("simple"));

    // Without its own value lens 1 falls back to the default context.
    QVERIFY(session.unset(kDisplayMode, 1));
    QCOMPARE(displayMode(1), QStringLiteral("simple"));
    // Removing the last value drops the container as well. With nothing left to fall back to, lens
    // 1 loses its support and the map no longer contains the id.
    QVERIFY(session.unset(kDisplayMode, 0));
    QVERIFY(!session.supports(kDisplayMode, 1));
    QVERIFY(!session.propertyMap().contains(kDisplayMode));
}

void TestProperties::createPropertyInContext()
{
    tq::HasProperties session;
    addStringOptions(session.propertyMap(), kDisplayMode, { "simple" }, 0);

    // For a context that already has a value, createProperty returns the stored object and does
    // not replace it, so calling it twice loses no data.
    tq::Property* existing = session.createProperty(kDisplayMode, 0);
    QCOMPARE(existing, session.findProperty(kDisplayMode, 0));
    // Lens 1 could already read the value of lens 0 by fallback, yet createProperty gives it an
    // object of its own. That object starts without options; "simple" is not copied over.
    tq::Property* lens1 = session.createProperty(kDisplayMode, 1);
    QVERIFY(lens1 && lens1 != existing);
    QVERIFY(session.property(tq::EStringOptionsProperty(kDisplayMode), 1)->value().options().isEmpty());

    // The static_cast relies on the id: 0x2014003 has value type 2, for which createProperty makes
    // a LongProperty. An id of another type would make this cast invalid.
    tq::LongProperty* size = static_cast<tq::LongProperty*>(session.createProperty(kMinObjectSize));
    QVERIFY(size);
    QCOMPARE(size->value(), 0L);

    orvanetest::LogCapture log(2);
    QVERIFY(!session.createProperty(kSharpness, -1));
    QVERIFY(!session.createProperty(0x9014000, 1)); // double lists have no class
    // The two refusals are logged in call order, the first for the negative context and the second
    // for value type 9.
    QCOMPARE(log.messages(2),
             (QStringList{ "HasProperties::createProperty - invalid context -1 for 0x2000000",
                           "HasProperties::createProperty - no property class for 0x9014000" }));
    // The refused creation must leave no empty container behind, or the id would count as
    // supported.
    QVERIFY(!session.supports(0x9014000, 1));
    // The analytics lists come empty.
    auto* lines = dynamic_cast<tq::VideoMotionAnalysisLineListProperty*>(session.createProperty(0xF014000));
    QVERIFY(lines);
    QVERIFY(lines->getAnalysisLines(-1, tq::VMALineSelection()).isEmpty());
    QVERIFY(dynamic_cast<tq::VideoMotionAnalysisWindowListProperty*>(session.createProperty(0x10014000)));

    // A window list comes empty, for the lens asked.
    auto* windows = dynamic_cast<tq::ExposureWindowListProperty*>(session.createProperty(0xD001002, 1));
    // The dynamic_cast yields null if another class was created for value type 0x0D, so this check
    // covers both the creation and the class.
    QVERIFY(windows);
    QVERIFY(windows->value().isEmpty());
    QVERIFY(session.supports(0xD001002, 1));
}

void TestProperties::inPlaceEditingChangesTheStoredValue()
{
    // value() hands out a reference into the store. The edits below are made through such
    // references and then read by fresh lookups, so an accessor that returned a copy would make
    // the comparisons fail.
    tq::HasProperties session;
    tq::PropertyMap& map = session.propertyMap();
    addStringOptions(map, kRecordingMode, { "continuous", "event" }, 0);
    map.set(std::make_unique<tq::StringMultiOptionsProperty>(kSoundNames));
    session.createProperty(kTimeTables);
    session.createProperty(kConfigSets);
    session.createProperty(kVoipProfiles);

    // "snapshot" is not offered, so it is appended as the third option and selected, leaving the
    // first two in place.
    session.property(tq::EStringOptionsProperty(kRecordingMode))->value().setSelectedValue("snapshot");
    session.property(tq::EStringMultiOptionsProperty(kSoundNames))->value().select("bell");
    session.property(tq::ETimeTableProperty(kTimeTables))->value().append(tq::TimeTable("Plan0"));
    session.property(tq::EConfigSetsProperty(kConfigSets))->value().append(tq::ConfigSet("Plan0"));
    // The profile stays owned by the list inside the property; the pointer serves to fill it where
    // it is stored.
    tq::Profile* account = session.property(tq::EProfilesProperty(kVoipProfiles))->value().createProfile("1");
    QVERIFY(account);
    addString(account->propertyMap(), kSipDomain, "sip.example");
    account->property(tq::EStringProperty(kSipDomain))->value() = QStringLiteral("pbx.example");

    const tq::TOptions<QString>& mode = session.property(tq::EStringOptionsProperty(kRecordingMode))->value();
    QCOMPARE(mode.options(), (QVector<QString>{ "continuous", "event", "snapshot" }));
    QCOMPARE(mode.getSelectedValue(), QStringLiteral("snapshot"));
    QCOMPARE(session.property(tq::EStringMultiOptionsProperty(kSoundNames))->value().getSelectedValues(),
             QVector<QString>{ "bell" });
    QCOMPARE(session.property(tq::ETimeTableProperty(kTimeTables))->value().size(), 1);
    QCOMPARE(session.property(tq::EConfigSetsProperty(kConfigSets))->value().first().name(), QStringLiteral("Plan0"));
    // Looked up by name again instead of reusing the pointer account, so that the check covers
    // what the session holds.
    const tq::Profile* reread = session.property(tq::EProfilesProperty(kVoipProfiles))->value().getProfile("1");
    QVERIFY(reread);
    QCOMPARE(reread->property(tq::EStringProperty(kSipDomain))->value(), QStringLiteral("pbx.example"));
}

void TestProperties::changeAndSwitchMarks()
{
    // Three things are tracked separately: the value, the changed mark and the switched-on state.
    // A new property starts unchanged and switched on.
    tq::LongProperty brightness(0x2000001, 5, 0, 10);
    QVERIFY(!brightness.isChanged());
    QVERIFY(brightness.isSwitchedOn());

    brightness.value() = 6; // in place: the session decides what counts as touched
    QVERIFY(!brightness.isChanged());
    // setValue sets the mark, whereas writing through value() does not. Code that edits in place
    // has to call change() itself if the edit should count.
    brightness.setValue(7);
    QVERIFY(brightness.isChanged());
    brightness.clearChanged();
    // change() sets the mark without touching the value, which stays 7.
    brightness.change();
    QVERIFY(brightness.isChanged());

    brightness.switchOn(false);
    // The clone is independent but carries everything over: value 7, maximum 10, the changed mark
    // and the switched-off state. It comes back as the base class, hence the casts below.
    const std::unique_ptr<tq::Property> copy = brightness.clone();
    QVERIFY(!copy->isSwitchedOn());
    QVERIFY(copy->isChanged());
    QCOMPARE(static_cast<tq::LongProperty&>(*copy).value(), 7L);
    QCOMPARE(static_cast<tq::LongProperty&>(*copy).maximum(), 10L);
}

void TestProperties::multiOptionsSelect_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("selections");
    QTest::addColumn<QStringList>("expectedOptions");
    QTest::addColumn<QVector<int>>("expectedIndexes");

    // Indexes are kept in the order of selection, not of the list: "histo" is position 1 and is
    // selected first, so the result is 1, 0.
    QTest::newRow("offered values") << QStringList{ "edge", "histo" } << QStringList{ "histo", "edge" }
                                    << QStringList{ "edge", "histo" } << QVector<int>{ 1, 0 };
    QTest::newRow("unknown value appended") << QStringList{ "edge" } << QStringList{ "histo" }
                                            << QStringList{ "edge", "histo" } << QVector<int>{ 1 };
    // The second "edge" finds its index already selected and adds nothing. The first "new" is
    // appended at position 2, the second finds it there, so the indexes end as 0, 2.
    QTest::newRow("no double select") << QStringList{ "edge", "histo" } << QStringList{ "edge", "edge", "new", "new" }
                                      << QStringList{ "edge", "histo", "new" } << QVector<int>{ 0, 2 };
    // The search stops at the first match, so "b" gives index 1 and never 2.
    QTest::newRow("first of equal options") << QStringList{ "a", "b", "b" } << QStringList{ "b" }
                                            << QStringList{ "a", "b", "b" } << QVector<int>{ 1 };
    QTest::newRow("empty list") << QStringList{} << QStringList{ "x" } << QStringList{ "x" } << QVector<int>{ 0 };
}

void TestProperties::multiOptionsSelect()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, selections);
    QFETCH(QStringList, expectedOptions);
    QFETCH(QVector<int>, expectedIndexes);

    tq::TMultiOptions<QString> list(options.toVector());
    for (const QString& value : selections)
        list.select(value);
    QCOMPARE(list.options(), expectedOptions.toVector());
    QCOMPARE(list.selectedIndexes(), expectedIndexes);
    // The expected values are derived from the expected indexes, so this also checks that both
    // getters describe the same selection in the same order.
    QVector<QString> expectedValues;
    for (int index : expectedIndexes)
        expectedValues.append(expectedOptions.at(index));
    QCOMPARE(list.getSelectedValues(), expectedValues);
}

void TestProperties::multiOptionsClearAndOutOfBounds()
{
    tq::TMultiOptions<QString> sounds({ "bell", "dog", "gong" });
    sounds.select("gong");
    sounds.select("bell");
    // Clears the selection alone; count() counts the options, which is why it is still 3.
    sounds.clearSelection();
    QVERIFY(sounds.getSelectedValues().isEmpty());
    QCOMPARE(sounds.count(), 3);

    orvanetest::LogCapture log(3);
    // The setter accepts indexes without checking them. With three options the valid ones are 0 to
    // 2, so 3 and -1 come to light when the values are read.
    sounds.setSelectedIndexes({ 2, 3, -1, 0 });
    // A bad index yields a default value in its place and one logged message, so the result keeps
    // its length and order: 2 gives "gong", 3 and -1 give empty strings, 0 gives "bell".
    QCOMPARE(sounds.getSelectedValues(), (QVector<QString>{ "gong", QString(), QString(), "bell" }));
    QCOMPARE(log.messages(3), (QStringList{ "TMultiOptions<T>::getSelectedValues() -> index out of bounds!",
                                            "TMultiOptions<T>::getSelectedValues() -> index out of bounds!" }));

    log.clear();
    // Position 1 does not exist in a list of one, so the default int 0 comes back. A caller can't
    // tell this from an option whose value is 0 except by the log.
    tq::TMultiOptions<int> numbers({ 4 }, { 1 });
    QCOMPARE(numbers.getSelectedValues(), QVector<int>{ 0 });
    QCOMPARE(log.messages(3).size(), 1);
}

void TestProperties::longRange_data()
{
    QTest::addColumn<long>("value");
    QTest::addColumn<bool>("inRange");

    // The rows sit on both bounds and one step beyond each: 0 and 100 belong to the range, -1 and
    // 101 do not. The L suffix keeps the type equal to the column's.
    QTest::newRow("below") << -1L << false;
    QTest::newRow("minimum") << 0L << true;
    QTest::newRow("inside") << 50L << true;
    QTest::newRow("maximum") << 100L << true;
    QTest::newRow("above") << 101L << false;
}

void TestProperties::longRange()
{
    QFETCH(long, value);
    QFETCH(bool, inRange);

    tq::HasProperties session;
    // The stored value 10 plays no part in the result; isInRange judges the number passed in and
    // does not change the property.
    session.propertyMap().set(std::make_unique<tq::LongProperty>(kMinObjectSize, 10, 0, 100));
    tq::LongProperty* size = session.property(tq::ELongProperty(kMinObjectSize));
    QVERIFY(size);
    QCOMPARE(size->minimum(), 0L);
    QCOMPARE(size->maximum(), 100L);
    QCOMPARE(size->isInRange(value), inRange);
}

void TestProperties::longRangeRefusesInvertedBounds()
{
    tq::LongProperty height(0x2014000, 300, 100, 500);
    orvanetest::LogCapture log(2);
    // With a minimum of 10 above a maximum of 5 the call is refused as a whole: neither bound is
    // taken, so 100 and 500 remain.
    QVERIFY(!height.setRange(10, 5));
    QCOMPARE(height.minimum(), 100L);
    QCOMPARE(height.maximum(), 500L);
    QCOMPARE(log.messages(2), QStringList{ "LongProperty::setRange - refused range 10..5 for 0x2014000" });

    // Built without bounds, the property accepts the whole span of long, checked at both extremes.
    const tq::LongProperty unbounded(0x2014000);
    QVERIFY(unbounded.isInRange(std::numeric_limits<long>::min()));
    QVERIFY(unbounded.isInRange(std::numeric_limits<long>::max()));
}

void TestProperties::profilesCreateGetRemove()
{
    tq::Profiles profiles;
    tq::Profile* first = profiles.createProfile("0");
    tq::Profile* second = profiles.createProfile("1");
    QVERIFY(first && second && first != second);
    QCOMPARE(first->name(), QStringLiteral("0"));
    addString(second->propertyMap(), kSipDomain, "pbx.example");

    // Creating a name that exists hands out that profile with its properties.
    QCOMPARE(profiles.createProfile("1"), second);
    QVERIFY(second->supports(kSipDomain));
    QCOMPARE(profiles.count(), 2);

    // Adds 18 names to the two present, making 20, so that the list has to grow while second is
    // still held.
    for (int i = 2; i < 20; ++i)
        profiles.createProfile(QString::number(i));
    QCOMPARE(profiles.getProfile("1"), second); // pointers survive growth
    QCOMPARE(profiles.getProfile("1")->property(tq::EStringProperty(kSipDomain))->value(),
             QStringLiteral("pbx.example"));
    QVERIFY(!profiles.getProfile("unknown"));

    QVERIFY(profiles.removeProfile("0"));
    QVERIFY(!profiles.removeProfile("0"));
    // Removing "0" closes the gap and keeps the order of the rest, so position 0 now gives the
    // profile "1".
    QCOMPARE(profiles.names().mid(0, 3), (QStringList{ "1", "2", "3" }));
    QCOMPARE(profiles.at(0), second);
    QVERIFY(!profiles.at(-1));
    // count() is one past the last valid position; like -1 it gives null, so callers can test the
    // pointer instead of the bounds.
    QVERIFY(!profiles.at(profiles.count()));

    orvanetest::LogCapture log(2);
    // Names are the key for getProfile and removeProfile, so a profile without one is refused with
    // null and a message.
    QVERIFY(!profiles.createProfile(QString()));
    QCOMPARE(log.messages(2), QStringList{ "Profiles::createProfile - a profile needs a name" });
}

void TestProperties::profilesEraseWhileIterating()
{
    tq::HasProperties session;
    tq::ProfilesProperty* property =
        session.propertyMap().set(std::make_unique<tq::ProfilesProperty>(kVoipProfiles));
    for (const char* name : { "0", "1", "2" })
        property->value().createProfile(name);

    QStringList visited;
    for (tq::Profile* profile : property->value())
        visited << profile->name();
    QCOMPARE(visited, (QStringList{ "0", "1", "2" }));

    // The reference is essential: erasing from a copy of the list would leave the session's
    // profiles untouched.
    tq::Profiles& profiles = session.property(tq::EProfilesProperty(kVoipProfiles))->value();
    // erase returns the entry after the removed one, so the loop steps forward itself only when it
    // keeps an entry. "0" is erased and the iterator stands on "1", which is kept; then "2" is
    // erased and the iterator equals end(). Stepping after an erase would skip an entry.
    for (tq::Profiles::iterator it = profiles.begin(); it != profiles.end();) {
        if ((*it)->name() != "1")
            it = profiles.erase(it);
        else
            ++it;
    }
    QCOMPARE(session.property(tq::EProfilesProperty(kVoipProfiles))->value().names(), QStringList{ "1" });
}

void TestProperties::clonedContainerGoesIntoProfile()
{
    // The router road: a container cloned from the session, its text changed,
    // inserted into the profile "default".
    tq::HasProperties session;
    addString(session.propertyMap(), kRouter, "192.168.0.1");
    tq::ProfilesProperty* routers =
        session.propertyMap().set(std::make_unique<tq::ProfilesProperty>(kRouterProfiles));

    tq::Profile* profile = routers->value().createProfile("default");
    // The caller owns the cloned container until insert takes it over with std::move; after that
    // container must not be used again.
    std::unique_ptr<tq::PropertyContainer> container = session.clonePropertyContainer(kRouter);
    QVERIFY(container && container->first());
    // The cast holds because the id has value type 3, a string. The edit is made before the
    // insert, while the clone belongs to neither map.
    static_cast<tq::StringProperty*>(container->first())->value() = QStringLiteral("10.0.0.1");
    QVERIFY(profile->propertyMap().insert(kRouter, std::move(container)));

    QCOMPARE(profile->property(tq::EStringProperty(kRouter))->value(), QStringLiteral("10.0.0.1"));
    QCOMPARE(session.property(tq::EStringProperty(kRouter))->value(), QStringLiteral("192.168.0.1"));

    // A second insert replaces the first container.
    std::unique_ptr<tq::PropertyContainer> again = session.clonePropertyContainer(kRouter);
    QVERIFY(profile->propertyMap().insert(kRouter, std::move(again)));
    QCOMPARE(profile->property(tq::EStringProperty(kRouter))->value(), QStringLiteral("192.168.0.1"));
    // Still one entry, so the second insert took the place of the first container and did not add
    // to it.
    QCOMPARE(profile->propertyMap().count(), 1);
}

void TestProperties::propertyMapRefusesWrongContainers()
{
    tq::PropertyMap map;
    orvanetest::LogCapture log(2);
    QVERIFY(!map.insert(kRouter, nullptr));
    // A container knows the id it was made for, and the map accepts it only under that id.
    // Otherwise a lookup would return a property whose own id differs from the key.
    QVERIFY(!map.insert(kRouter, std::make_unique<tq::PropertyContainer>(kSipDomain)));
    QVERIFY(!map.set(std::unique_ptr<tq::Property>()));

    tq::PropertyContainer container(kRouter);
    QVERIFY(!container.set(std::make_unique<tq::StringProperty>(kSipDomain)));
    // The id fits this time, so the negative context alone causes the refusal.
    QVERIFY(!container.set(std::make_unique<tq::StringProperty>(kRouter), -2));
    QVERIFY(container.isEmpty());
    QVERIFY(!container.first());
    QVERIFY(map.isEmpty());
    // Five refused calls give five messages in call order. A refusal that logged twice or not at
    // all would break the comparison.
    QCOMPARE(log.messages(2),
             (QStringList{ "PropertyMap::insert - no container given for 0x301201c",
                           "PropertyMap::insert - container of 0x301200c refused under 0x301201c",
                           "PropertyMap::set - no property given",
                           "PropertyContainer::set - property 0x301200c refused by the container of 0x301201c",
                           "PropertyContainer::set - invalid context -2 for 0x301201c" }));
}

void TestProperties::copiesShareNothing()
{
    // Builds a store with nested levels: values per lens, a profile with a property of its own and
    // a configuration set with another. The copy is then edited at each level, since a copy that
    // shared pointers would show the change in the original.
    tq::HasProperties original;
    tq::PropertyMap& map = original.propertyMap();
    addStringOptions(map, kDisplayMode, { "simple", "pip" }, 0, 0);
    addStringOptions(map, kDisplayMode, { "simple", "pip" }, 1, 1);
    tq::ProfilesProperty* profiles = map.set(std::make_unique<tq::ProfilesProperty>(kVoipProfiles));
    addString(profiles->value().createProfile("0")->propertyMap(), kSipDomain, "a.example");
    tq::ConfigSetsProperty* sets = map.set(std::make_unique<tq::ConfigSetsProperty>(kConfigSets));
    tq::ConfigSet plan("Plan1");
    addStringOptions(plan.propertyMap(), kRecordingMode, { "continuous", "event" }, 1);
    // append stores a copy of plan. The local object is compared again at the end to show that
    // edits to the stored sets do not reach it.
    sets->value().append(plan);

    tq::HasProperties copy(original);
    copy.property(tq::EStringOptionsProperty(kDisplayMode), 1)->value().setSelectedValue("simple");
    copy.property(tq::EProfilesProperty(kVoipProfiles))->value().getProfile("0")
        ->property(tq::EStringProperty(kSipDomain))->value() = QStringLiteral("b.example");
    copy.property(tq::EConfigSetsProperty(kConfigSets))->value().first()
        .property(tq::EStringOptionsProperty(kRecordingMode))->value().setSelectedValue("continuous");
    // The id is absent, so this changes nothing; the next line then creates it in the copy alone.
    copy.unset(kSoundNames);
    copy.createProperty(kSoundNames);

    QCOMPARE(original.property(tq::EStringOptionsProperty(kDisplayMode), 1)->value().getSelectedValue(),
             QStringLiteral("pip"));
    QCOMPARE(original.property(tq::EProfilesProperty(kVoipProfiles))->value().getProfile("0")
                 ->property(tq::EStringProperty(kSipDomain))->value(),
             QStringLiteral("a.example"));
    QCOMPARE(original.property(tq::EConfigSetsProperty(kConfigSets))->value().first()
                 .property(tq::EStringOptionsProperty(kRecordingMode))->value().getSelectedValue(),
             QStringLiteral("event"));
    QVERIFY(!original.supports(kSoundNames));
    QCOMPARE(plan.property(tq::EStringOptionsProperty(kRecordingMode))->value().getSelectedValue(),
             QStringLiteral("event"));

    // Assignment and a cloned container are as independent as a copy.
    tq::HasProperties assigned;
    assigned = original;
    // Removes the display mode's default value from the assigned store; the original still answers
    // for lens 1.
    assigned.unset(kDisplayMode);
    QVERIFY(original.supports(kDisplayMode, 1));
    std::unique_ptr<tq::PropertyContainer> clone = original.clonePropertyContainer(kDisplayMode);
    QCOMPARE(clone->contexts(), (QList<int>{ 0, 1 }));
    // Drops lens 1 from the clone, while the container inside the original still has it.
    clone->remove(1);
    QVERIFY(original.propertyMap().container(kDisplayMode)->contains(1));
}

void TestProperties::propertySetCopyAndAssign()
{
    tq::PropertyMap camera;
    addStringOptions(camera, kDisplayMode, { "simple" }, 0);
    camera.set(std::make_unique<tq::LongProperty>(kSharpness, 3));
    addStringOptions(camera, kRecordingMode, { "event" }, 0);
    addString(camera, kSmtpServer, "mail");
    // Each set appears once and in ascending order, although set 0 has two properties here.
    QCOMPARE(camera.propertySets(), (QList<tq::EPropertySet>{ tq::ePsImage, tq::ePsEvents, tq::ePsEmail }));

    tq::PropertyMap image = camera.propertySet(tq::ePsImage);
    // The ids come sorted by their number, not by the order of adding: 0x2000000 stands before
    // 0x7000004.
    QCOMPARE(image.ids(), (QList<tq::PropertyID>{ kSharpness, kDisplayMode }));
    // propertySet returned copies, so the 9 written here does not reach the camera's 3.
    static_cast<tq::LongProperty*>(image.property(kSharpness))->setValue(9);
    QCOMPARE(static_cast<tq::LongProperty*>(camera.property(kSharpness))->value(), 3L);

    // The session holds set 0 without the display mode and an extra id.
    tq::PropertyMap session;
    session.set(std::make_unique<tq::BoolProperty>(kObscuring, true));
    addString(session, kSmtpServer, "old");
    // Set 0 is replaced as a whole: kObscuring goes because the camera lacks it, and sharpness and
    // display mode come in. The mail server belongs to set 9 and keeps "old", though the camera
    // has "mail".
    session.assignPropertySet(tq::ePsImage, camera);
    QCOMPARE(session.ids(), (QList<tq::PropertyID>{ kSharpness, kSmtpServer, kDisplayMode }));
    QCOMPARE(static_cast<tq::StringProperty*>(session.property(kSmtpServer))->value(), QStringLiteral("old"));
    static_cast<tq::LongProperty*>(session.property(kSharpness))->setValue(5);
    QCOMPARE(static_cast<tq::LongProperty*>(camera.property(kSharpness))->value(), 3L);

    // Source and target are the same map. Removing the old set before copying the new one would
    // empty the source too, so the count of 3 guards the order of these steps.
    session.assignPropertySet(tq::ePsImage, session);
    QCOMPARE(session.count(), 3);
}

void TestProperties::signatureTypesTravelQueued()
{
    // Must run before the connects: a queued call copies its arguments through QMetaType, and Qt
    // refuses a queued connection whose argument types are not registered.
    tq::registerMetaTypes();
    QVERIFY(QMetaType::type("tq::EPropertySet") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("tq::PropertyID") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("tq::Property*") != QMetaType::UnknownType);

    PropertySender sender;
    PropertyReceiver receiver;
    QVERIFY(tq::connect(&sender, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)), &receiver,
                        SLOT(onRetrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)), Qt::QueuedConnection));
    QVERIFY(tq::connect(&sender, SIGNAL(propertyChanged(tq::NodeID, tq::PropertyID)), &receiver,
                        SLOT(onPropertyChanged(tq::NodeID, tq::PropertyID)), Qt::QueuedConnection));
    emit sender.retrieved(true, tq::ePsRetrieveComplete, tq::ArcStatusInfo());
    emit sender.propertyChanged("cam-1", tq::PropertyID(0x300F00C));
    // Nothing may have arrived yet, as both objects live in this thread and the queued calls wait
    // for its event loop. QTRY_COMPARE below runs that loop until the lists match or its time is
    // up.
    QVERIFY(receiver.sets.isEmpty());
    QTRY_COMPARE(receiver.sets, QList<tq::EPropertySet>{ tq::ePsRetrieveComplete });
    QTRY_COMPARE(receiver.ids, QList<tq::PropertyID>{ 0x300F00C });
}

ORVANE_TEST_MAIN(TestProperties)
#include "tst_properties.moc"
