/*
 * Checks how lists of remote stations are kept in the settings and changed through two modal
 * dialogs, one for a single station and one for the list. The storage tests write with save and
 * read with readBack, which open the same group and array through settings objects of their own.
 * The dialog tests queue their steps on m_answerer first and only then call the editing function,
 * since that call returns after the dialog has closed. The steps are given for a dialog title, and
 * the two titles differ only in the final "s".
 */
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "doorstationdialogs/RemoteStations.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/IPAddress.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using tq::RemoteStations;
using tq::SRemoteStation;
using tq::SRemoteStations;

namespace {

const char kSecret[] = "pw-Zq81";

// The types are picked by their index in the program's table. The tests need "VoIP Phone" and "IP
// Phone" among the labels they give, as choose fails on a text that the combo box does not offer.
QList<tq::SRemoteStationType> bellTypes()
{
    return { tq::sRemoteStationTypes[4], tq::sRemoteStationTypes[3], tq::sRemoteStationTypes[1],
             tq::sRemoteStationTypes[5] };
}

// The first station carries passwords, so it reads back changed. The second has none and reads
// back as it is, which lets the tests compare it directly.
SRemoteStations sample()
{
    // Address and account as typed, each with the password of its SIP URI.
    SRemoteStation phone(3, "Hall phone", "sipaudio", QStringLiteral("sip:hall:%1@sip.example.com").arg(kSecret),
                         QStringLiteral("sip:front:%1@sip.example.com").arg(kSecret), "");
    phone.flag = true;
    return { phone, SRemoteStation(-1, "Office PC", "ipnotify", "192.168.0.10", "", "seen") };
}

// With unique set, stations that repeat an address are left out and the first one stays. Without
// it every stored entry comes back.
SRemoteStations readBack(bool unique = true)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOptions);
    return RemoteStations::getRemoteStations(settings, tq::kBellNotifies, unique);
}

// The settings object ends with this function, so the values are written out before a test reads
// them back or opens the file itself.
void save(const SRemoteStations& stations)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOptions);
    RemoteStations::saveRemoteStations(settings, tq::kBellNotifies, stations);
}

// Chooses the entry of a combo box with the arrow keys, as a user would.
bool choose(QWidget* dialog, const QString& comboName, const QString& text)
{
    auto* combo = dialog->findChild<QComboBox*>(comboName);
    // findText gives -1 for a text that is not in the list. The false goes back through the queued
    // step instead of pressing keys in vain.
    if (!combo || combo->findText(text) < 0)
        return false;
    combo->setFocus();
    // The direction is settled once, before the first key. From index 0 to index 2 it is Down,
    // pressed twice; with nothing chosen the current index is -1, so it is Down as well.
    const Qt::Key key = combo->findText(text) > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    // The count bounds the key presses, so a combo box that does not react to the keys ends the
    // loop and the comparison below reports the failure.
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, key);
    return combo->currentText() == text;
}

QPushButton* okButton(QWidget* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

} // namespace

class TestRemoteStations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedStationsReadBack();
    void malformedEntryIsSkipped_data();
    void malformedEntryIsSkipped();
    void sameAddressTwice();
    void thisComputerAsDefault();

    void editOneStation();
    void cancelledEditChangesNothing();
    void stationWithoutAddressCannotBeTaken();
    void editTheList();
    void listRefusesAnAddressTwice();

private:
    // Made anew for each test function or data row, so steps left over from one cannot answer the
    // dialogs of the next.
    orvanetest::ModalAnswerer* m_answerer = nullptr;
};

// Clearing the settings keeps a station list saved by an earlier test or data row out of the next
// one.
void TestRemoteStations::init()
{
    tq::ApplSettings().clear();
    m_answerer = new orvanetest::ModalAnswerer;
}

// A dialog nobody expected fails the test with its description, and so does a queued step that no
// dialog ever took.
void TestRemoteStations::cleanup()
{
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    delete m_answerer;
}

void TestRemoteStations::savedStationsReadBack()
{
    save(sample());
    SRemoteStations expected = sample();
    // The password goes from both SIP URIs while the user and host stay. Everything else must
    // equal what was saved.
    expected[0].address = QStringLiteral("sip:hall@sip.example.com");
    expected[0].sipAccount = QStringLiteral("sip:front@sip.example.com");
    QCOMPARE(readBack(), expected);

    // The settings file never holds a SIP password; the address keeps what
    // the station is called by.
    const QString path = tq::ApplSettings().fileName();
    // The raw file is searched instead of the parsed values, so a password under any key would be
    // found. That the address is found shows that the file really holds the list.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("sip:hall@sip.example.com"));
    QVERIFY(!content.contains(kSecret));

    // A shorter list replaces the longer one whole.
    save({ sample().at(1) });
    QCOMPARE(readBack(), SRemoteStations{ sample().at(1) });
}

// Each row spoils one field of the first entry and leaves its other fields valid, so that field
// alone must cause the entry to be dropped.
void TestRemoteStations::malformedEntryIsSkipped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("no address") << tq::kRemoteStationAddress << QVariant(QString());
    QTest::newRow("no type") << tq::kRemoteStationType << QVariant(QString());
    QTest::newRow("id not a number") << tq::kRemoteStationId << QVariant("seven");
    QTest::newRow("line break in the name") << tq::kRemoteStationName << QVariant("Hall\n[General]");
}

void TestRemoteStations::malformedEntryIsSkipped()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    save(sample());
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOptions);
        // The size 2 keeps both entries in the array while a single value of the first is
        // overwritten. Index 0 here is the entry that the log message counts as 1.
        settings.beginWriteArray(tq::kBellNotifies, 2);
        settings.setArrayIndex(0);
        settings.setValue(field, value);
        settings.endArray();
    }
    // Capturing starts after the damage is written, so the one message counted comes from reading.
    orvanetest::LogCapture log(2);
    QCOMPARE(readBack(), SRemoteStations{ sample().at(1) });
    QCOMPARE(log.messages(2).size(), 1);
    QVERIFY(log.messages(2).first().contains("malformed entry 1"));
}

void TestRemoteStations::sameAddressTwice()
{
    SRemoteStations twice = sample();
    // Id, name and type differ from the second station, so the shared address is what makes it a
    // duplicate. All three are saved; the filter works on reading, giving 2 with it and 3 without.
    twice.append(SRemoteStation(9, "Other name", "ipphone", "192.168.0.10", "", ""));
    save(twice);
    const SRemoteStations unique = readBack(true);
    QCOMPARE(unique.size(), 2);
    QCOMPARE(unique.at(1), sample().at(1)); // the first of the address is kept
    QCOMPARE(readBack(false).size(), 3);
}

void TestRemoteStations::thisComputerAsDefault()
{
    const SRemoteStations one = RemoteStations::defaultRemoteStations(false);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().type, QStringLiteral("ipnotify"));
    QVERIFY(one.first().isValid());
    QVERIFY(tq::IPAddress::isIPv4Address(one.first().address.toStdString()));
    // How many addresses the computer has is not known here, so the longer list need only begin
    // with the same station as the short one.
    const SRemoteStations all = RemoteStations::defaultRemoteStations(true);
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first(), one.first());
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all.addressIndex(all.at(i)), i);
}

void TestRemoteStations::editOneStation()
{
    SRemoteStation station(12, "Old", "ipnotify", "10.0.0.1", "", "found");
    station.flag = true;
    // The type is chosen before the account, and && skips the account if the type could not be
    // chosen.
    m_answerer->answer([](QWidget* dialog) {
        return choose(dialog, "typeComboBox", "VoIP Phone")
            && choose(dialog, "sipAccountComboBox", "b@sip.example.com");
    }, "Remote Station");
    m_answerer->typeInto("nameEdit", "Kitchen phone", "Remote Station");
    m_answerer->typeInto("addressEdit", "kitchen@sip.example.com", "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Station");
    QVERIFY(RemoteStations::editRemoteStation(bellTypes(), station, { "a@sip.example.com", "b@sip.example.com" }, {},
                                              nullptr, Qt::WindowFlags()));
    // The id, the last text and the flag have no step of their own and must survive the edit. The
    // chosen account gains the "sip:" prefix, while the typed address stays as typed.
    SRemoteStation expected(12, "Kitchen phone", "sipaudio", "kitchen@sip.example.com", "sip:b@sip.example.com",
                            "found");
    expected.flag = true;
    QCOMPARE(station, expected);
}

void TestRemoteStations::cancelledEditChangesNothing()
{
    const SRemoteStation before = sample().at(0);
    SRemoteStation station = before;
    // The name is typed before the dialog is rejected, so there is a change that could wrongly
    // reach the station.
    m_answerer->typeInto("nameEdit", "Changed", "Remote Station");
    m_answerer->reject("Remote Station");
    QVERIFY(!RemoteStations::editRemoteStation(bellTypes(), station, {}, {}, nullptr, Qt::WindowFlags()));
    QCOMPARE(station, before);
}

void TestRemoteStations::stationWithoutAddressCannotBeTaken()
{
    SRemoteStation station;
    // Both values start as the opposite of what is expected, so a step that never ran fails the
    // test.
    bool okEnabledEmpty = true;
    bool okEnabledTyped = false;
    m_answerer->answer([&](QWidget* dialog) {
        okEnabledEmpty = okButton(dialog)->isEnabled();
        return true;
    }, "Remote Station");
    m_answerer->typeInto("addressEdit", "10.0.0.9", "Remote Station");
    m_answerer->answer([&](QWidget* dialog) {
        okEnabledTyped = okButton(dialog)->isEnabled();
        return true;
    }, "Remote Station");
    m_answerer->reject("Remote Station");
    QVERIFY(!RemoteStations::editRemoteStation(bellTypes(), station, {}, {}, nullptr, Qt::WindowFlags()));
    QVERIFY(!okEnabledEmpty);
    QVERIFY(okEnabledTyped);
}

void TestRemoteStations::editTheList()
{
    // The list goes from Hall phone and Office PC to Office PC alone, then to Office, then to
    // Office and the new station. No step selects an entry, so Remove and Edit must act on the
    // first one by themselves.
    SRemoteStations stations = sample();
    // Remove the first, edit the (new) first, add one.
    m_answerer->pressButton("removeButton", "Remote Stations");
    m_answerer->pressButton("editButton", "Remote Stations");
    m_answerer->typeInto("nameEdit", "Office", "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Station");
    m_answerer->pressButton("addButton", "Remote Stations");
    m_answerer->answer([](QWidget* dialog) { return choose(dialog, "typeComboBox", "IP Phone"); }, "Remote Station");
    m_answerer->typeInto("addressEdit", "10.0.0.7", "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Station");
    QStringList shown;
    // The shown texts are collected before Ok, while the list dialog is still open. A list that is
    // not found leaves them empty, which the last comparison reports.
    m_answerer->answer([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("stationList");
        for (int i = 0; list && i < list->count(); ++i)
            shown.append(list->item(i)->text());
        return true;
    }, "Remote Stations");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Stations");
    QVERIFY(RemoteStations::editRemoteStations(bellTypes(), stations, {}, {}, nullptr, Qt::WindowFlags()));
    SRemoteStation office = sample().at(1);
    office.name = "Office";
    QCOMPARE(stations, (SRemoteStations{ office, SRemoteStation(-1, "", "ipphone", "10.0.0.7", "", "") }));
    // A station with a name shows it before the type label and address in brackets; one without a
    // name shows just the label and address.
    QCOMPARE(shown, (QStringList{ "Office (Orvane, 192.168.0.10)", "IP Phone, 10.0.0.7" }));
}

// Ok in the station dialog is accepted, and the list then answers with a warning under its own
// title. Rejecting the list afterwards must leave the caller's stations as they were.
void TestRemoteStations::listRefusesAnAddressTwice()
{
    SRemoteStations stations = sample();
    m_answerer->pressButton("addButton", "Remote Stations");
    m_answerer->typeInto("addressEdit", "192.168.0.10", "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Stations"); // the warning
    m_answerer->reject("Remote Stations");
    QVERIFY(!RemoteStations::editRemoteStations(bellTypes(), stations, {}, {}, nullptr, Qt::WindowFlags()));
    QCOMPARE(stations, sample());
    QVERIFY(m_answerer->answered().last().startsWith("Remote Stations"));
    QVERIFY(m_answerer->answered().join('\n').contains("exists already"));
}

ORVANE_TEST_MAIN(TestRemoteStations)
#include "tst_remotestations.moc"
