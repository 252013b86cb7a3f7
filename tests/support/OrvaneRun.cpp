#include "support/OrvaneRun.h"

#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "app/OrvaneMain.h"
#include "app/TqApplication.h"
#include "support/StartWizardCanceller.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <vector>

namespace orvanetest {

namespace {

OrvaneRun s_run;
bool s_whileRunningDone = false;
QPointer<StartWizardCanceller> s_startWizard;

void watchStartUp()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    auto* elapsed = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed]() {
        *elapsed += timer->interval();
        auto* app = dynamic_cast<TqApplication*>(QCoreApplication::instance());
        if (!app)
            return;
        if (*elapsed > s_run.timeoutMs) {
            timer->stop();
            delete elapsed;
            app->exit();
            QTimer::singleShot(1000, app, &QCoreApplication::quit);
            return;
        }
        // Only in the program's own event loop, after start-up: a modal
        // dialog of the start runs a loop of its own, also for a moment
        // after it was closed.
        if (s_whileRunningDone || !app->isInitialized() || QApplication::activeModalWidget()
            || QThread::currentThread()->loopLevel() != 1)
            return;
        s_whileRunningDone = true;
        if (s_startWizard)
            s_startWizard->setArmed(false);
        if (s_run.whileRunning)
            s_run.whileRunning(*app);
    });
    timer->start();
}

// Test programs run side by side and cannot all listen on port 8000: the
// live view's notification listener takes any free port unless the test
// chose one. The choice stands in the settings every user of the computer
// shares (the program's file in Qt's system scope, here in a folder of the test
// program's own beside
// its home), which the program reads where the user's settings hold no
// port; so the user's settings file stays as the test made it until the
// program judged it.
void chooseAnyNotificationPort()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("cannot create the folder of the settings all users share");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder.path());
    QSettings shared(QSettings::IniFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
    shared.setValue(QStringLiteral("%1/%2/%3").arg(QLatin1String(tq::kGroupPreferences),
                                                   QLatin1String(tq::kGroupNotifications),
                                                   QLatin1String(tq::kNotificationPort)),
                    0);
}

void preRoutine()
{
    s_whileRunningDone = false;
    chooseAnyNotificationPort();
    s_startWizard = new StartWizardCanceller(QCoreApplication::instance());
    s_startWizard->setArmed(s_run.cancelStartWizard);
    if (s_run.prepare)
        s_run.prepare();
    watchStartUp();
}

} // namespace

int runOrvane(const OrvaneRun& run)
{
    static bool registered = false;
    if (!registered) {
        qAddPreRoutine(preRoutine);
        registered = true;
    }
    s_run = run;
    QList<QByteArray> words{ QByteArrayLiteral("orvane") };
    for (const QString& argument : run.arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = int(words.size());
    const int code = orvaneMain(argc, argv.data());
    s_run = OrvaneRun();
    return code;
}

void writePastFirstRun(QSettings& settings)
{
    settings.setValue(QStringLiteral("%1/%2").arg(QLatin1String(tq::kGroupApplication), QLatin1String(tq::kFirstTime)),
                      false);
    settings.setValue(QStringLiteral("%1/%2/%3").arg(QLatin1String(tq::kGroupPreferences),
                                                     QLatin1String(tq::kGroupGeneral),
                                                     QLatin1String(tq::kOpenGLAvailable)),
                      false);
}

QString debugLogPath()
{
    return tq::FileUtils::userLogDir() + QStringLiteral("/Velmora/Orvane.log");
}

void enableDebugLog()
{
    QDir().mkpath(tq::FileUtils::userLogDir() + QStringLiteral("/Velmora"));
    clearDebugLog();
}

void clearDebugLog()
{
    QFile file(debugLogPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QStringList debugLogLines()
{
    QFile file(debugLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace orvanetest
