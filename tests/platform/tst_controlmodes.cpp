/*
 * Checks the fixed table of control modes and the lookups built on it: number to row, row to
 * action, text, value, slot, family and lens variant. One test walks the raw array for rules that
 * hold for its rows, while the others ask the lookup functions about known mode numbers, mostly in
 * inclusive ranges taken from data tables. The lens test goes through MenuHandler as well as the
 * free functions, so both have to agree. The tests only read the table, so they share no changing
 * state and can run in any order.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"

#include <QSet>

// A slot ending in _data fills the table for the slot of the same name, and Qt Test then runs that
// test once per row. Renaming one of a pair without the other cuts the test off from its data.
class TestControlModes : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedModeIsInTheTable_data();
    void everyNamedModeIsInTheTable();
    void rowsAreConsistent();
    void familiesOffAndInheritedModes();
    void parentsAndDefaults_data();
    void parentsAndDefaults();
    void startEvents_data();
    void startEvents();
    void lensModes_data();
    void lensModes();
    void valueTexts();
    void plannerSlots_data();
    void plannerSlots();
};

// The modes that the windows, the live-view control and the alarm planner
// name, with what they stand for.
void TestControlModes::everyNamedModeIsInTheTable_data()
{
    // Both ends of first and last belong to the range, and all modes in it must report the same
    // action. A single mode is written with equal ends, such as 9 and 9.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("action");
    // Action 0 means that the mode belongs to no action. The row itself must still exist and have
    // a text.
    QTest::newRow("separator") << 1 << 1 << 0;
    QTest::newRow("operation modes") << 2 << 4 << 97;
    QTest::newRow("manual alarm") << 5 << 8 << 98;
    QTest::newRow("mailbox entry") << 9 << 9 << 91;
    QTest::newRow("exposure source, exposure windows") << 10 << 11 << 184;
    QTest::newRow("PTZ modes of the first group") << 13 << 22 << 117;
    QTest::newRow("view movements") << 23 << 37 << 118;
    QTest::newRow("mounting, one lens") << 39 << 41 << 191;
    QTest::newRow("mounting, lens 0") << 43 << 45 << 192;
    QTest::newRow("mounting, lens 1") << 47 << 49 << 193;
    QTest::newRow("reduced mode") << 50 << 52 << 188;
    QTest::newRow("frame-rate limit") << 53 << 58 << 190;
    QTest::newRow("player time range") << 59 << 62 << 139;
    QTest::newRow("player story") << 64 << 66 << 144;
    QTest::newRow("recording") << 67 << 79 << 162;
    QTest::newRow("video motion") << 82 << 97 << 163;
    QTest::newRow("passive infrared") << 98 << 103 << 165;
    QTest::newRow("noise") << 104 << 109 << 166;
    QTest::newRow("signal input") << 110 << 117 << 167;
    QTest::newRow("temperature") << 118 << 123 << 168;
    QTest::newRow("illumination") << 124 << 129 << 169;
    QTest::newRow("illumination lens 0") << 131 << 133 << 170;
    // 134 has its own row because it keeps the general illumination action 169, while its
    // neighbours 131 to 133 report 170 and 136 to 138 report 171.
    QTest::newRow("illumination lens 1 sub-menu") << 134 << 134 << 169;
    QTest::newRow("illumination lens 1") << 136 << 138 << 171;
    QTest::newRow("intercom") << 139 << 151 << 172;
    QTest::newRow("play sound") << 152 << 155 << 173;
    QTest::newRow("phone call") << 156 << 160 << 174;
    QTest::newRow("e-mail") << 161 << 165 << 175;
    QTest::newRow("player event filter") << 169 << 174 << 137;
    QTest::newRow("player speed, normal checked at start") << 183 << 183 << 138;
    QTest::newRow("planner range entry") << 190 << 190 << 0;
}

void TestControlModes::everyNamedModeIsInTheTable()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, action);
    for (int mode = first; mode <= last; ++mode) {
        const tq::SControlMode* row = tq::controlMode(mode);
        // QVERIFY2 leaves the function on failure, so the null row is not dereferenced below. The
        // message gives the exact mode, since the data tag only names the range.
        QVERIFY2(row, qPrintable(QStringLiteral("mode %1").arg(mode)));
        // Comparing the row's own number catches a lookup that lands on a neighbouring row, for
        // instance by using the mode as an index although the table has gaps.
        QCOMPARE(row->mode, mode);
        QCOMPARE(tq::controlModeAction(mode), action);
        QVERIFY(!tq::controlModeText(mode).isEmpty());
    }
}

void TestControlModes::rowsAreConsistent()
{
    int previous = -1;
    for (int i = 0; i < tq::sControlModeRows; ++i) {
        const tq::SControlMode& row = tq::sControlModes[i];
        const QString what = QStringLiteral("mode %1").arg(row.mode);
        // Strictly rising numbers rule out duplicates as well as disorder. kControlModeCount is an
        // upper bound for mode numbers and not the number of rows: numbers such as 0 and 12 have
        // no row.
        QVERIFY2(row.mode > previous && row.mode < tq::kControlModeCount, qPrintable(what));
        previous = row.mode;
        // An action other than 0 has to be known to the action table, or the mode would point to
        // nothing.
        QVERIFY2(row.action == 0 || tq::applAction(row.action), qPrintable(what));
        QVERIFY2(row.lens >= -1 && row.lens <= 1, qPrintable(what));
        // Only null pointers are refused here; an empty string passes.
        QVERIFY2(row.value && row.icon && row.text, qPrintable(what));
        // The stored signature must equal its normalized form, because Qt looks slots up by that
        // form. "setMail()" passes, while a version with extra spaces would not. A row without a
        // slot has to be a sub-menu or the separator, mode 1.
        if (row.slot)
            QCOMPARE(QMetaObject::normalizedSignature(row.slot), QByteArray(row.slot));
        else
            QVERIFY2(row.kind == tq::kControlModeSubMenu || row.mode == 1, qPrintable(what));
    }
    QCOMPARE(tq::controlMode(1)->kind, tq::kControlModeSeparatorKind);
    for (const int plain : { 9, 13, 26, 37, 160, 165 })
        QCOMPARE(tq::controlMode(plain)->kind, tq::kControlModePlain);
    // Four ways to miss: a number below the first row, a gap inside the table, a negative number
    // and the first number past the upper bound. Each must give null and not the nearest row.
    QVERIFY(!tq::controlMode(0));
    QVERIFY(!tq::controlMode(12));
    QVERIFY(!tq::controlMode(-1));
    QVERIFY(!tq::controlMode(tq::kControlModeCount));
    QVERIFY(tq::controlModeText(12).isEmpty());
}

void TestControlModes::familiesOffAndInheritedModes()
{
    // Collecting into sets and comparing them whole finds a mode that is wrongly added to a group
    // as well as one that is missing.
    QSet<int> off, inherited, subMenus, intercom;
    for (const int mode : tq::controlModeNumbers()) {
        if (tq::isOffControlMode(mode))
            off.insert(mode);
        if (tq::isInheritedControlMode(mode))
            inherited.insert(mode);
        if (tq::controlMode(mode)->kind == tq::kControlModeSubMenu)
            subMenus.insert(mode);
        if (tq::isIntercomControlMode(mode))
            intercom.insert(mode);
    }
    // Illumination is the only family with three off modes, 126 for the normal view and 131 and
    // 136 for the lenses. Intercom, 139 to 151, has none.
    QCOMPARE(off, (QSet<int>{ 69, 84, 100, 106, 112, 120, 126, 131, 136, 154, 158, 163 }));
    QCOMPARE(inherited, (QSet<int>{ 68, 83, 99, 105, 111, 119, 125, 140, 153, 157, 162 }));
    // 129 and 134 are sub-menus inside the illumination family, so being a sub-menu does not make
    // a mode the head of a family.
    QCOMPARE(subMenus, (QSet<int>{ 42, 46, 67, 82, 98, 104, 110, 118, 124, 129, 134, 139, 152, 156, 161 }));
    // Twelve modes fit the range 140 to 151, which leaves out the sub-menu 139 itself.
    QCOMPARE(intercom.size(), 12);
    QVERIFY(intercom.contains(140) && intercom.contains(151));
    QCOMPARE(tq::controlModeValue(84), QString::fromLatin1(tq::kOffControlMode));
}

void TestControlModes::parentsAndDefaults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("parent");
    QTest::newRow("recording on") << 75 << 67;
    // The head of a family is its own parent, so asking for the parent twice gives the same answer
    // as asking once.
    QTest::newRow("recording family") << 67 << 67;
    QTest::newRow("video motion windows display") << 96 << 82;
    QTest::newRow("custom windows") << 85 << 82;
    QTest::newRow("PIR off") << 100 << 98;
    QTest::newRow("illumination of lens 1") << 137 << 124;
    // A nested sub-menu leads to the head of the family, 124, and not to itself.
    QTest::newRow("illumination sub-menu lens 0") << 129 << 124;
    QTest::newRow("intercom inherit") << 140 << 139;
    QTest::newRow("call with target") << 160 << 156;
    QTest::newRow("e-mail on") << 164 << 161;
    // Parent 0 stands for no family. Modes outside the families and numbers without a row, such as
    // 12, give the same answer.
    QTest::newRow("operation mode") << 3 << 0;
    QTest::newRow("mounting") << 40 << 0;
    QTest::newRow("unknown") << 12 << 0;
}

void TestControlModes::parentsAndDefaults()
{
    QFETCH(int, mode);
    QFETCH(int, parent);
    QCOMPARE(tq::parentControlMode(mode), parent);
    // The default mode of a family must lie in that same family and really switch something on, so
    // it may be neither the off nor the inherited mode. Rows with parent 0 have no default to
    // check.
    if (parent) {
        const int on = tq::defaultControlMode(parent);
        QVERIFY(on);
        QCOMPARE(tq::parentControlMode(on), parent);
        QVERIFY(!tq::isOffControlMode(on));
        QVERIFY(!tq::isInheritedControlMode(on));
    }
}

void TestControlModes::startEvents_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("starts");
    QTest::newRow("video motion preset") << 86 << true;
    // An inherited setting counts as a start event and the off mode does not. Belonging to the
    // family is not enough either: the sub-menu 82 and the window display 96 are refused.
    QTest::newRow("video motion inherited") << 83 << true;
    QTest::newRow("video motion off") << 84 << false;
    QTest::newRow("video motion family") << 82 << false;
    QTest::newRow("window display") << 96 << false;
    QTest::newRow("PIR high") << 103 << true;
    QTest::newRow("illumination lens 1 dark") << 137 << true;
    QTest::newRow("illumination sub-menu") << 134 << false;
    QTest::newRow("bell 1") << 141 << true;
    QTest::newRow("recording") << 75 << false;
    QTest::newRow("play sound") << 155 << false;
    QTest::newRow("operation mode") << 4 << false;
}

void TestControlModes::startEvents()
{
    QFETCH(int, mode);
    QFETCH(bool, starts);
    QCOMPARE(tq::isStartEvent(mode), starts);
}

void TestControlModes::lensModes_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("lens0");
    QTest::addColumn<int>("lens1");
    QTest::newRow("ceiling") << 39 << 43 << 47;
    QTest::newRow("wall") << 40 << 44 << 48;
    QTest::newRow("floor") << 41 << 45 << 49;
    QTest::newRow("illumination off") << 126 << 131 << 136;
    QTest::newRow("getting dark") << 127 << 132 << 137;
    QTest::newRow("getting bright") << 128 << 133 << 138;
    // A mode without lens variants must come back unchanged for both lenses.
    QTest::newRow("no lens variants") << 85 << 85 << 85;
}

void TestControlModes::lensModes()
{
    QFETCH(int, normal);
    QFETCH(int, lens0);
    QFETCH(int, lens1);
    QCOMPARE(tq::MenuHandler::getEyeControlMode(normal, 0), lens0);
    QCOMPARE(tq::MenuHandler::getEyeControlMode(normal, 1), lens1);
    // Any lens number but 0 and 1 should leave the mode as it is; 2 stands in for those here.
    QCOMPARE(tq::MenuHandler::getEyeControlMode(normal, 2), normal);
    QCOMPARE(tq::MenuHandler::getNormalControlMode(lens0), normal);
    QCOMPARE(tq::MenuHandler::getNormalControlMode(lens1), normal);
    QCOMPARE(tq::MenuHandler::getNormalControlMode(normal), normal);
    // A per-lens mode asked for the other lens.
    QCOMPARE(tq::eyeControlMode(lens0, 1), lens1);
    // The row for mode 85 has equal numbers in all three columns and so no lens rows to look at.
    // For the others, the variants must carry the same option value as the normal mode and differ
    // in the lens.
    if (normal != lens0) {
        QCOMPARE(tq::controlMode(lens0)->lens, 0);
        QCOMPARE(tq::controlMode(lens1)->lens, 1);
        QCOMPARE(tq::controlModeValue(lens0), tq::controlModeValue(normal));
    }
    // These checks do not depend on the data row. An action without lens sub-menus, such as
    // recording, gives 0.
    QCOMPARE(tq::lensHeaderControlMode(tq::kActionIllumination, 0), 129);
    QCOMPARE(tq::lensHeaderControlMode(tq::kActionIllumination, 1), 134);
    QCOMPARE(tq::lensHeaderControlMode(tq::kActionNorthInstallation, 1), 46);
    QCOMPARE(tq::lensHeaderControlMode(tq::kActionRecording, 0), 0);
}

void TestControlModes::valueTexts()
{
    // The reduced modes stand for distinct option values.
    QSet<QString> reduced;
    for (int mode = 50; mode <= 52; ++mode)
        reduced.insert(tq::controlModeValue(mode));
    QCOMPARE(reduced.size(), 3);
    // The reverse lookup searches only the modes it is given, and answers 0 when none of them has
    // the value.
    QCOMPARE(tq::controlModeForValue({ 50, 51, 52 }, tq::controlModeValue(51)), 51);
    QCOMPARE(tq::controlModeForValue({ 50, 51, 52 }, QStringLiteral("nothing")), 0);
    // The frame-rate limits are numbers, rising.
    double previous = -1;
    for (int mode = 53; mode <= 58; ++mode) {
        bool ok = false;
        const double value = tq::controlModeValue(mode).toDouble(&ok);
        QVERIFY(ok);
        QVERIFY(value > previous);
        previous = value;
    }
    QCOMPARE(tq::controlModeValue(96), QString::fromLatin1(tq::kVMWindowHighLight));
    QCOMPARE(tq::controlModeValue(97), QString::fromLatin1(tq::kVMWindowPassive));
    // Intercom events carry distinct event abbreviations.
    QSet<QString> codes;
    // The range starts at 141 because 140 is the inherited mode and no event of its own.
    for (int mode = 141; mode <= 151; ++mode) {
        const QString code = tq::controlModeValue(mode);
        QVERIFY(!code.isEmpty() && code.size() <= 3);
        codes.insert(code);
    }
    QCOMPARE(codes.size(), 11);
}

void TestControlModes::plannerSlots_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("slot");
    // The ranges leave out the sub-menus, such as 67 and 82, so they start one number later than
    // those in the first data table.
    QTest::newRow("recording") << 68 << 79 << QStringLiteral("setRecording()");
    QTest::newRow("video motion") << 83 << 84 << QStringLiteral("setVideoMotion()");
    // Mode 85 has a slot of its own and splits the video motion modes into 83 to 84 and 86 to 95,
    // which share setVideoMotion().
    QTest::newRow("custom windows") << 85 << 85 << QStringLiteral("customVideoMotionWindow()");
    QTest::newRow("presets") << 86 << 95 << QStringLiteral("setVideoMotion()");
    QTest::newRow("window display") << 96 << 97 << QStringLiteral("setVMDisplayMode()");
    QTest::newRow("passive infrared") << 99 << 103 << QStringLiteral("setPassiveInfrared()");
    QTest::newRow("noise") << 105 << 109 << QStringLiteral("setMicrophone()");
    QTest::newRow("signal input") << 111 << 117 << QStringLiteral("setSignalInput()");
    QTest::newRow("temperature") << 119 << 123 << QStringLiteral("setTemperature()");
    QTest::newRow("illumination") << 125 << 128 << QStringLiteral("setIlumination()");
    QTest::newRow("illumination per lens") << 131 << 133 << QStringLiteral("setIlumination()");
    QTest::newRow("intercom") << 140 << 151 << QStringLiteral("setDoorbellAction()");
    QTest::newRow("play sound") << 153 << 155 << QStringLiteral("setPlaySound()");
    QTest::newRow("phone call") << 157 << 160 << QStringLiteral("setPhoneCall()");
    QTest::newRow("e-mail") << 162 << 165 << QStringLiteral("setMail()");
    QTest::newRow("range entry") << 190 << 190 << QStringLiteral("updateControlGroup()");
}

void TestControlModes::plannerSlots()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, slot);
    for (int mode = first; mode <= last; ++mode) {
        const tq::SControlMode* row = tq::controlMode(mode);
        // The row is tested before its slot, so a missing row fails with the mode number and is
        // not dereferenced.
        QVERIFY2(row && row->slot, qPrintable(QString::number(mode)));
        QCOMPARE(QString::fromLatin1(row->slot), slot);
    }
}

// The class with Q_OBJECT is defined in a .cpp, so its generated meta-object code has to be
// included here, after the class is complete.
ORVANE_TEST_MAIN(TestControlModes)
#include "tst_controlmodes.moc"
