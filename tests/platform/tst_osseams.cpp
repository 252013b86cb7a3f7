/*
 * Tests the classes through which the program reaches the operating system: installer mutex,
 * desktop, processes, sound, camera audio, keyboard, beep and processor count. Most can be
 * replaced with setInstance(), which returns the replacement that was set before and goes back to
 * the system's one on null. Some tests run the system's implementation, others its fake, which
 * records calls for checking. Helper files are written below the test environment's root, and a
 * LogCapture set up before a refused call counts the messages it leaves.
 */
#include "support/TestEnvironment.h"

#include "os/CameraAudio.h"
#include "os/DesktopLauncher.h"
#include "os/DisplayKeepAwake.h"
#include "os/InstallerMutex.h"
#include "os/KeyboardState.h"
#include "os/ProcessStarter.h"
#include "os/ProcessorCount.h"
#include "os/SoundPlayer.h"
#include "support/FakeCameraAudio.h"
#include "os/SystemBeep.h"
#include "support/FakeDesktopLauncher.h"
#include "support/FakeDisplayKeepAwake.h"
#include "support/FakeInstallerMutex.h"
#include "support/FakeKeyboardState.h"
#include "support/FakeProcessStarter.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSystemBeep.h"
#include "support/TestSounds.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {

// Needs a running test environment, since current() is dereferenced without a check; call it from
// tests and data functions, not from static initialisers.
QString root()
{
    return orvanetest::TestEnvironment::current()->root();
}

// Replaces an earlier file of the same name and returns its full path, or an empty string if it
// cannot be opened. Permissions are set last, after the content is written and the file closed.
QString writeFile(const QString& name, const QByteArray& content, QFileDevice::Permissions permissions)
{
    const QString path = root() + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    file.close();
    file.setPermissions(permissions);
    return path;
}

// Without an execute bit, so a file written this way must be refused as a program.
const QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions kExecutable = kPrivate | QFileDevice::ExeOwner;

} // namespace

class TestOsSeams : public QObject
{
    Q_OBJECT

private slots:
    void fakesAreSwappedIn();
    void installerMutex();
    void installerMutexNames_data();
    void installerMutexNames();
    void desktopAddresses_data();
    void desktopAddresses();
    void desktopRefusesWithoutOpening();
    void processStartsWithArgumentList();
    void processRefusals_data();
    void processRefusals();
    void soundPlayback();
    void soundFake();
    void cameraAudioOpensAndCloses();
    void cameraAudioFake();
    void keyboardModifiers();
    void processorsAreThoseAllowed();
};

// Swaps in all eight fakes, makes calls through instance(), reads the records from the fakes and
// then restores the system's objects.
void TestOsSeams::fakesAreSwappedIn()
{
    // The fakes live in this function, and the seams hold bare pointers to them, so they have to
    // be set back to null before the function ends.
    tq::FakeInstallerMutex mutex;
    tq::FakeDisplayKeepAwake display;
    tq::FakeSoundPlayer sound;
    tq::FakeDesktopLauncher desktop;
    tq::FakeProcessStarter process;
    tq::FakeKeyboardState keyboard;
    tq::FakeCameraAudio audio;
    tq::FakeSystemBeep beep;
    // Remembered before the swap, to show at the end that the same object comes back.
    tq::InstallerMutex* systemMutex = tq::InstallerMutex::instance();
    // A null result means that no replacement was set before.
    QVERIFY(!tq::InstallerMutex::setInstance(&mutex));
    QVERIFY(!tq::DisplayKeepAwake::setInstance(&display));
    QVERIFY(!tq::SoundPlayer::setInstance(&sound));
    QVERIFY(!tq::DesktopLauncher::setInstance(&desktop));
    QVERIFY(!tq::ProcessStarter::setInstance(&process));
    QVERIFY(!tq::KeyboardState::setInstance(&keyboard));
    QVERIFY(!tq::CameraAudio::setInstance(&audio));
    QVERIFY(!tq::SystemBeep::setInstance(&beep));

    QVERIFY(tq::InstallerMutex::instance()->create("ExitOrvaneBeforeInstallation"));
    tq::DisplayKeepAwake::instance()->keepDisplayAwake();
    tq::DisplayKeepAwake::instance()->keepDisplayAwake();
    tq::SoundPlayer::instance()->loop("/sounds/bell.wav");
    QVERIFY(tq::DesktopLauncher::instance()->openUrl(QUrl("https://www.velmora.example/manual")));
    QVERIFY(tq::ProcessStarter::instance()->startDetached("/bin/true", { "local=de" }));
    // Set on the fake but read through the seam, which shows that both are the same object.
    keyboard.setModifiers(Qt::AltModifier);
    QVERIFY(tq::KeyboardState::instance()->altHeld());
    tq::CameraAudio::instance()->openInput("door-side");
    tq::SystemBeep::instance()->beep();
    tq::SystemBeep::instance()->beep();

    QCOMPARE(mutex.created(), QStringList({ "ExitOrvaneBeforeInstallation" }));
    // Repeated calls are counted one by one, not merged.
    QCOMPARE(display.calls(), 2);
    QCOMPARE(sound.calls(), QStringList({ "loop /sounds/bell.wav" }));
    QCOMPARE(desktop.urls(), QList<QUrl>({ QUrl("https://www.velmora.example/manual") }));
    QCOMPARE(process.starts().size(), 1);
    QCOMPARE(process.starts().at(0).arguments, QStringList({ "local=de" }));
    // One call of altHeld() is one query; setting the modifiers does not count.
    QCOMPARE(keyboard.queries(), 1);
    QCOMPARE(audio.calls(), QStringList({ "input door-side open" }));
    QCOMPARE(beep.beeps(), 2);

    // Restoring gives back the system's seams.
    QCOMPARE(tq::InstallerMutex::setInstance(nullptr), &mutex);
    QCOMPARE(tq::DisplayKeepAwake::setInstance(nullptr), &display);
    QCOMPARE(tq::SoundPlayer::setInstance(nullptr), &sound);
    QCOMPARE(tq::DesktopLauncher::setInstance(nullptr), &desktop);
    QCOMPARE(tq::ProcessStarter::setInstance(nullptr), &process);
    QCOMPARE(tq::KeyboardState::setInstance(nullptr), &keyboard);
    QCOMPARE(tq::CameraAudio::setInstance(nullptr), &audio);
    QCOMPARE(tq::InstallerMutex::instance(), systemMutex);
    QVERIFY(tq::SoundPlayer::instance() != &sound);
    QVERIFY(tq::KeyboardState::instance() != &keyboard);
    QVERIFY(tq::CameraAudio::instance() != &audio);
    QCOMPARE(tq::SystemBeep::setInstance(nullptr), &beep);
    // The system's beep, headless: no sound, no crash.
    tq::SystemBeep::instance()->beep();
    // Unchanged from before, so the last beep no longer reached the fake.
    QCOMPARE(beep.beeps(), 2);
}

// Uses the system's implementation, which marks a name as in use with a lock file in the runtime
// folder.
void TestOsSeams::installerMutex()
{
    tq::InstallerMutex* mutex = tq::InstallerMutex::instance();
    // The test before this one created the same name, but on the fake, so nothing may be left of
    // it here.
    QVERIFY(!mutex->inUse("ExitOrvaneBeforeInstallation"));
    QVERIFY(mutex->create("ExitOrvaneBeforeInstallation"));
    QVERIFY(QFile::exists(root() + "/runtime/ExitOrvaneBeforeInstallation.lock"));
    // An installer sees it; a second instance is not kept from starting.
    QVERIFY(mutex->inUse("ExitOrvaneBeforeInstallation"));
    QVERIFY(mutex->create("ExitOrvaneBeforeInstallation"));
    QVERIFY(!mutex->inUse("SomethingElse"));
}

// Since the name becomes part of a file name, separators and parent folders must be refused,
// though a dot inside a name is allowed.
void TestOsSeams::installerMutexNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Orvane-1.2_x" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../escape" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("dots") << ".." << false;
    QTest::newRow("too long") << QString(65, 'a') << false;
}

void TestOsSeams::installerMutexNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(tq::InstallerMutex::isValidName(name), valid);
    if (!valid) {
        // Set up ahead of the call so that its message is caught; a refused name must leave
        // exactly one.
        orvanetest::LogCapture log(2);
        QVERIFY(!tq::InstallerMutex::instance()->create(name));
        QCOMPARE(log.messages(2).size(), 1);
        QCOMPARE(QDir(root() + "/runtime").entryList({ "*.lock" }, QDir::Files).filter("escape").size(), 0);
    }
}

// The files are written here because the rows need their paths, and Qt Test calls this function
// before the first row runs.
void TestOsSeams::desktopAddresses_data()
{
    const QString document = writeFile("manual.pdf", "%PDF-1.4", kPrivate);
    const QString program = writeFile("tool.sh", "#!/bin/sh\n", kExecutable);
    // Not executable, unlike the script above, yet refused below: the permission bits alone do not
    // decide.
    const QString entry = writeFile("tool.desktop", "[Desktop Entry]\n", kPrivate);
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << QUrl("https://www.velmora.example/support") << true;
    QTest::newRow("http") << QUrl("http://192.168.0.90/") << true;
    QTest::newRow("mail") << QUrl("mailto:support@velmora.example") << true;
    QTest::newRow("document") << QUrl::fromLocalFile(document) << true;
    // Same ending as the allowed document, so it is the missing file that makes the difference.
    QTest::newRow("missing document") << QUrl::fromLocalFile(root() + "/none.pdf") << false;
    QTest::newRow("program") << QUrl::fromLocalFile(program) << false;
    QTest::newRow("desktop entry") << QUrl::fromLocalFile(entry) << false;
    QTest::newRow("folder") << QUrl::fromLocalFile(root()) << true;
    QTest::newRow("missing folder") << QUrl::fromLocalFile(root() + "/none/") << false;
    QTest::newRow("ftp") << QUrl("ftp://host/file") << false;
    QTest::newRow("script") << QUrl("javascript:alert(1)") << false;
    // Three slashes leave the host empty, and an allowed scheme is not enough without one.
    QTest::newRow("no host") << QUrl("http:///path") << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestOsSeams::desktopAddresses()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    QCOMPARE(tq::DesktopLauncher::isAllowed(url), allowed);
    tq::FakeDesktopLauncher fake;
    // The fake applies the same rule as the system's launcher, so code tested with it sees the
    // same refusals.
    QCOMPARE(fake.openUrl(url), allowed);
    fake.setResult(false);
    QVERIFY(!fake.openUrl(url));
    // Refused addresses are recorded as well: two calls, two entries, whatever the row allows.
    QCOMPARE(fake.urls().size(), 2);
}

// Runs the system's launcher, but just with addresses it must refuse, so nothing opens on the
// desktop of whoever runs the test.
void TestOsSeams::desktopRefusesWithoutOpening()
{
    orvanetest::LogCapture log(2);
    QVERIFY(!tq::DesktopLauncher::instance()->openUrl(QUrl("javascript:alert(1)")));
    QVERIFY(!tq::DesktopLauncher::instance()->openUrl(QUrl::fromLocalFile("/bin/sh")));
    QCOMPARE(log.messages(2).size(), 2);
}

// Starts a script that writes its arguments to a file, one per line, and compares them with what
// was passed. The space in the script's name shows that the path is not split either.
void TestOsSeams::processStartsWithArgumentList()
{
    const QString output = root() + "/arguments.txt";
    // The script takes the output path from its first argument, writes to a temporary name and
    // renames that at the end. The output file therefore appears complete, and waiting for its
    // existence is enough.
    const QString script =
        writeFile("pairing tool.sh", "#!/bin/sh\nout=\"$1\"\nshift\nprintf '%s\\n' \"$@\" > \"$out.tmp\"\nmv \"$out.tmp\" \"$out\"\n",
                  kExecutable);
    // A shell would split "a b", run the touch after the semicolon and replace $(id); as list
    // entries they must arrive unchanged.
    const QStringList arguments{ output, "local=de", "a b", "x; touch " + root() + "/pwned", "$(id)" };
    QVERIFY(tq::ProcessStarter::instance()->startDetached(script, arguments, root()));
    QTRY_VERIFY(QFile::exists(output));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The output path was shifted away by the script, so the comparison starts at the second
    // argument. The last line break would give an empty part, which is skipped.
    QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts), arguments.mid(1));
    // Nothing went through a shell.
    QVERIFY(!QFile::exists(root() + "/pwned"));
}

// The last row is a whole command line, which must be taken as one path and therefore not found.
// The folder row matters because folders usually carry an execute bit as well.
void TestOsSeams::processRefusals_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("relative") << "sh";
    QTest::newRow("missing") << root() + "/missing.exe";
    QTest::newRow("not executable") << writeFile("data.bin", "x", kPrivate);
    QTest::newRow("folder") << root();
    QTest::newRow("shell string") << "/bin/sh -c 'touch x'";
}

void TestOsSeams::processRefusals()
{
    QFETCH(QString, program);
    orvanetest::LogCapture log(2);
    QVERIFY(!tq::ProcessStarter::isStartable(program));
    QVERIFY(!tq::ProcessStarter::instance()->startDetached(program, {}));
    // One message for both calls together: asking isStartable() stays silent, the refused start
    // reports.
    QCOMPARE(log.messages(2).size(), 1);
    tq::FakeProcessStarter fake;
    QVERIFY(!fake.startDetached(program, { "x" }));
    // The fake refuses the same programs but still notes the attempt.
    QCOMPARE(fake.starts().size(), 1);
}

void TestOsSeams::soundPlayback()
{
    // Real playback where there is an output, silence elsewhere; never a
    // crash, and a missing file is refused.
    tq::SoundPlayer* player = tq::SoundPlayer::instance();
    orvanetest::LogCapture log(2);
    QVERIFY(!player->play(root() + "/missing.wav"));
    // An empty path is refused like a missing file and also leaves a message.
    QVERIFY(!player->loop(QString()));
    QCOMPARE(log.messages(2).size(), 2);
    const QString wav = writeFile("bell.wav", orvanetest::silentWav(), kPrivate);
    QVERIFY(player->play(wav));
    // Starts while the first playback may still be running; no stop is needed in between.
    QVERIFY(player->loop(wav));
    QTest::qWait(50);
    player->stop();
    // Polled, because playback need not have ended by the time stop() returns.
    QTRY_VERIFY(!player->isPlaying());
    player->stop();
}

void TestOsSeams::soundFake()
{
    tq::FakeSoundPlayer sound;
    QVERIFY(sound.play("a.wav"));
    QVERIFY(sound.isPlaying() && !sound.isLooping());
    QVERIFY(sound.loop("b.wav"));
    QVERIFY(sound.isLooping());
    // The loop has taken the place of the earlier file, and the call list below shows no stop
    // between them.
    QCOMPARE(sound.currentFile(), QStringLiteral("b.wav"));
    sound.stop();
    QVERIFY(!sound.isPlaying());
    QCOMPARE(sound.calls(), QStringList({ "play a.wav", "loop b.wav", "stop" }));
}

void TestOsSeams::cameraAudioOpensAndCloses()
{
    // Real devices where there are some, silence elsewhere: either way the
    // calls are taken, every output and input closes, and closing twice or
    // what was never opened is harmless.
    tq::CameraAudio* audio = tq::CameraAudio::instance();
    auto source = std::make_unique<QBuffer>();
    source->setData(QByteArray(16000, '\0'));
    // The buffer's ownership passes to the audio object, so the test must not touch it from here
    // on.
    audio->openOutput("cam-a", std::move(source), 100);
    // An output without a source is accepted and counts as open.
    audio->openOutput("cam-b", nullptr, 100);
    audio->openInput("cam-a");
    audio->openInput("cam-a");
    audio->setVolume(150);
    QVERIFY(audio->isOpen("cam-a", tq::CameraAudio::eOutput));
    QVERIFY(audio->isOpen("cam-b", tq::CameraAudio::eOutput));
    QVERIFY(audio->isOpen("cam-a", tq::CameraAudio::eInput));
    // Outputs and inputs are tracked apart: the second camera has just an output.
    QVERIFY(!audio->isOpen("cam-b", tq::CameraAudio::eInput));
    QTest::qWait(20);
    audio->closeOutput("cam-a");
    audio->closeOutput("cam-b");
    audio->closeInput("cam-a");
    audio->closeInput("cam-a");
    audio->closeOutput("never");
    QVERIFY(!audio->isOpen("cam-a", tq::CameraAudio::eOutput));
    QVERIFY(!audio->isOpen("cam-b", tq::CameraAudio::eOutput));
    QVERIFY(!audio->isOpen("cam-a", tq::CameraAudio::eInput));

    QCOMPARE(tq::CameraAudio::outputLevel(0), 0.0);
    QCOMPARE(tq::CameraAudio::outputLevel(100), 0.5);
    // 100 gives half the level, so 500 in proportion would be 2.5; the result is capped at 1.0.
    QCOMPARE(tq::CameraAudio::outputLevel(500), 1.0);
    QCOMPARE(tq::CameraAudio::format().sampleRate(), 8000);
    QCOMPARE(tq::CameraAudio::format().channelCount(), 1);
}

// Shows what the fake records: changes of state, so a second open or close of the same stream adds
// no entry.
void TestOsSeams::cameraAudioFake()
{
    tq::FakeCameraAudio audio;
    auto source = std::make_unique<QBuffer>();
    source->setData("abcd");
    audio.openOutput("cam-a", std::move(source), 100);
    audio.setVolume(120);
    audio.openInput("cam-a");
    audio.openInput("cam-a");
    // The volume set later replaces the 100 given at opening.
    QCOMPARE(audio.volume("cam-a"), 120);
    QCOMPARE(audio.readSource("cam-a", 2), QByteArray("ab"));
    QCOMPARE(audio.openCameras(tq::CameraAudio::eInput), QStringList({ "cam-a" }));
    audio.closeInput("cam-a");
    audio.closeOutput("cam-a");
    audio.closeOutput("cam-a");
    // -1 stands for a camera without an open output.
    QCOMPARE(audio.volume("cam-a"), -1);
    QCOMPARE(audio.calls(), QStringList({ "output cam-a open 100", "volume 120", "input cam-a open",
                                          "input cam-a closed", "output cam-a closed" }));
}

void TestOsSeams::keyboardModifiers()
{
    // Holds as long as no modifier key is down while the tests run.
    QCOMPARE(tq::KeyboardState::instance()->modifiers(), Qt::KeyboardModifiers(Qt::NoModifier));
    tq::FakeKeyboardState keyboard;
    keyboard.setModifiers(Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(keyboard.shiftHeld());
    QVERIFY(!keyboard.altHeld());
    // shiftHeld() and altHeld() ask once each.
    QCOMPARE(keyboard.queries(), 2);
}

// Narrows a thread to one processor, then to two where there are that many, and expects the count
// to follow.
void TestOsSeams::processorsAreThoseAllowed()
{
#ifdef Q_OS_LINUX
    // A thread allowed on one or two of the processors (as taskset or a
    // container's cpu set allows a program) counts those, not the machine's.
    cpu_set_t all;
    CPU_ZERO(&all);
    // A pid of 0 means the calling thread.
    QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
    std::vector<int> allowed;
    // Collects the processor numbers themselves, as the allowed ones may have gaps: with 2 and 5
    // allowed, setting 0 and 1 later would be wrong.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all))
            allowed.push_back(cpu);
    }
    QCOMPARE(tq::ProcessorCount::instance()->idealThreadCount(), int(allowed.size()));
    for (size_t count = 1; count <= qMin<size_t>(2, allowed.size()); ++count) {
        // Stays at -1 if the affinity cannot be set, so the comparison below fails instead of
        // passing by chance.
        int counted = -1;
        // Affinity belongs to a thread on Linux, so a thread of its own is narrowed and the one
        // running the tests keeps all its processors.
        std::thread narrowed([&] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (size_t i = 0; i < count; ++i)
                CPU_SET(allowed[i], &some);
            if (sched_setaffinity(0, sizeof(some), &some) == 0)
                counted = tq::ProcessorCount::instance()->idealThreadCount();
        });
        // Joined before counted is read, so the two threads do not access it at the same time.
        narrowed.join();
        QCOMPARE(counted, int(count));
    }
#else
    QSKIP("Affinity is read on Linux");
#endif
}

ORVANE_TEST_MAIN(TestOsSeams)
#include "tst_osseams.moc"
