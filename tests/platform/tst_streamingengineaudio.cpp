/*
 * Checks how the streaming engine's audio settings pass between an ini file and the engine
 * singleton. Before each test init() loads from an empty file, which puts the singleton back to
 * its defaults. The tests then change the file, the singleton or both, and look at the processing
 * flag, the output volume and the changed flag after a load or a store. Since the singleton
 * outlives the tests, that first load keeps one test's values out of the next.
 */
#include "support/TestEnvironment.h"

#include "flow/StreamingEngineAudioSingleton.h"
#include "flowengine/StreamingEngineAudioSettings.h"

#include <QSettings>
#include <QtTest>

#include <sstream>

using tq::StreamingEngineAudioSingleton;

namespace {

StreamingEngineAudioSingleton& engine()
{
    return StreamingEngineAudioSingleton::instance();
}

} // namespace

class TestStreamingEngineAudio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void load_data();
    void load();
    void store_data();
    void store();
    void reloadTakesTheFilesValues();
    void volumeIsBounded();
    void infos();

private:
    // Held by pointer so that init() can close the old settings before it removes their file.
    std::unique_ptr<QSettings> m_settings;
};

// The old QSettings must go before the file does: it writes pending changes when destroyed and
// could bring the file back. With no keys to find, the load yields processing on and volume 100.
void TestStreamingEngineAudio::init()
{
    const QString path = orvanetest::TestEnvironment::current()->root() + "/audio.ini";
    m_settings.reset();
    QFile::remove(path);
    m_settings.reset(new QSettings(path, QSettings::IniFormat));
    tq::loadStreamingEngineAudioSettings(*m_settings);
}

void TestStreamingEngineAudio::load_data()
{
    QTest::addColumn<QVariant>("processing");
    QTest::addColumn<QVariant>("volume");
    QTest::addColumn<bool>("processingRead");
    QTest::addColumn<int>("volumeRead");

    // An invalid QVariant means the key is not written at all, so the defaults are expected.
    QTest::newRow("absent") << QVariant() << QVariant() << true << 100;
    QTest::newRow("stored") << QVariant(false) << QVariant(35) << false << 35;
    QTest::newRow("silent") << QVariant(true) << QVariant(0) << true << 0;
    QTest::newRow("too loud") << QVariant("0") << QVariant(250) << false << 100;
    QTest::newRow("below silence") << QVariant("true") << QVariant(-5) << true << 0;
    // Neither text converts. A failed number conversion would give 0, so the expected 100 shows
    // that the default is used instead.
    QTest::newRow("unreadable") << QVariant("perhaps") << QVariant("loud") << true << 100;
}

void TestStreamingEngineAudio::load()
{
    QFETCH(QVariant, processing);
    QFETCH(QVariant, volume);
    QFETCH(bool, processingRead);
    QFETCH(int, volumeRead);

    if (processing.isValid())
        m_settings->setValue("SEAudio/Processor/Enabled", processing);
    if (volume.isValid())
        m_settings->setValue("SEAudio/Processor/Output/Volume", volume);
    // The caller's group is its own business.
    m_settings->beginGroup("Orvane");
    // Closed again before the load, which therefore starts from the root, where the keys above
    // were written.
    m_settings->endGroup();
    tq::loadStreamingEngineAudioSettings(*m_settings);
    QCOMPARE(engine().audioProcessing(), processingRead);
    QCOMPARE(engine().outputVolume(), volumeRead);
    // Holds for the clamped rows too: reading 250 as 100 does not count as a change.
    QVERIFY(!engine().settingsChanged());
}

void TestStreamingEngineAudio::store_data()
{
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("always");
    QTest::addColumn<bool>("written");

    QTest::newRow("nothing changed") << false << false << false;
    QTest::newRow("nothing changed, always") << false << true << true;
    QTest::newRow("processing switched") << true << false << true;
}

void TestStreamingEngineAudio::store()
{
    QFETCH(bool, toggle);
    QFETCH(bool, always);
    QFETCH(bool, written);

    // Two volumes tell the outcomes apart: the engine holds 60 while the file says 20. A store
    // puts 60 back, a skipped store leaves the user's 20.
    m_settings->setValue("SEAudio/Processor/Output/Volume", 60);
    tq::loadStreamingEngineAudioSettings(*m_settings);
    // The user edits the file while the program runs.
    m_settings->setValue("SEAudio/Processor/Output/Volume", 20);
    // The file has no key for processing, so the load left it on and switching it off is a real
    // change.
    if (toggle)
        engine().setAudioProcessing(false);

    QCOMPARE(tq::storeStreamingEngineAudioSettings(*m_settings, always), written);
    QCOMPARE(m_settings->value("SEAudio/Processor/Output/Volume").toInt(), written ? 60 : 20);
    // The key was absent before, so its presence shows that a store writes both values, even one
    // still at its default.
    QCOMPARE(m_settings->contains("SEAudio/Processor/Enabled"), written);
    if (written)
        QCOMPARE(m_settings->value("SEAudio/Processor/Enabled").toBool(), !toggle);
    // Stored: nothing counts as changed any more.
    QVERIFY(!engine().settingsChanged());
    QVERIFY(!tq::storeStreamingEngineAudioSettings(*m_settings, false));
}

// Values set but not stored are dropped by a load. Processing has no key in the file, so it
// returns to its default rather than staying off.
void TestStreamingEngineAudio::reloadTakesTheFilesValues()
{
    engine().setAudioProcessing(false);
    engine().setOutputVolume(10);
    QVERIFY(engine().settingsChanged());
    m_settings->setValue("SEAudio/Processor/Output/Volume", 70);
    tq::loadStreamingEngineAudioSettings(*m_settings);
    QVERIFY(engine().audioProcessing());
    QCOMPARE(engine().outputVolume(), 70);
    QVERIFY(!engine().settingsChanged());
}

void TestStreamingEngineAudio::volumeIsBounded()
{
    // 400 is clamped to 100 before the comparison with the held value, which is already 100 after
    // init().
    engine().setOutputVolume(400);
    QCOMPARE(engine().outputVolume(), 100);
    // Setting what it holds is no change.
    QVERIFY(!engine().settingsChanged());
    engine().setOutputVolume(-1);
    QCOMPARE(engine().outputVolume(), 0);
    QVERIFY(engine().settingsChanged());
}

void TestStreamingEngineAudio::infos()
{
    // Both values differ from the defaults, so the text has to come from the engine's present
    // state.
    engine().setAudioProcessing(false);
    engine().setOutputVolume(45);
    std::wostringstream out;
    engine().printInfos(out);
    const QString text = QString::fromStdWString(out.str());
    QVERIFY2(text.contains("processing: disabled"), qPrintable(text));
    QVERIFY2(text.contains("output volume: 45"), qPrintable(text));
    QVERIFY2(text.contains("settings changed: yes"), qPrintable(text));
}

ORVANE_TEST_MAIN(TestStreamingEngineAudio)
#include "tst_streamingengineaudio.moc"
