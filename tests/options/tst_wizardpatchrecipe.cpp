/*
 * Checks the configuration text that WizardPatchRecipe::build() makes from a camera, its language,
 * door station choice, first-run flag and access data. The data rows compare whole texts, so the
 * order of the parts counts as much as their content. Other rows give one bad value each and
 * expect an empty patch with the name of the refused part. The last test commits a built patch to
 * a simulated camera and reads the values back from it.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "cameramanagers/ConfigurationManager.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqOptionsDialog.h"
#include "options/WizardPatchRecipe.h"
#include "sim/SimCameraConfig.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

using namespace orvanetest::demo;

// The patch the setup wizard commits to each camera it configures.

class TestWizardPatchRecipe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recipe_data();
    void recipe();
    void refusedPartGivesNoPatch_data();
    void refusedPartGivesNoPatch();
    void committedRecipeConfiguresTheCamera();
};

namespace {

// Both cameras are in the list whichever is configured, so a first run has another camera to name
// in its proxy lines. Door station use, first run and access data keep the recipe's defaults.
WizardPatchRecipe recipeFor(const char* camera)
{
    WizardPatchRecipe recipe;
    recipe.camera = camera;
    recipe.version = QStringLiteral("1.2.0.0");
    recipe.language = QStringLiteral("de_DE");
    recipe.cameras = tq::NodeIDList{ kLobby, kGarden };
    return recipe;
}

// The version here must match the one in recipeFor(). The language is the short code the patch
// carries, "de" for de_DE.
QString base(const QString& language)
{
    return "userdata/OWNER=Orvane\nuserdata/PATCH=Orvane_1.2.0.0\nuserdata/LANGUAGE=" + language + "\n";
}

} // namespace

void TestWizardPatchRecipe::init()
{
    orvanetest::resetSimulation();
    // The template part depends on stored options: an SMTP server with a line break left by one
    // test would make build() refuse in the next.
    tq::ApplSettings().clear();
}

void TestWizardPatchRecipe::recipe_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("useAsDoorStation");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected"); // after the template part: "<template>"

    // The other camera being configured.
    const QString proxy = "proxy/CAMERAS=192.168.0.22:80\nproxy/HTTP_PROXY=\n";
    const QString lobbyProxy = "proxy/CAMERAS=192.168.0.21:80\nproxy/HTTP_PROXY=\n";
    const QString access = "access/GROUP=admins\naccess/REPLACE=admin\naccess/USER=keeper\naccess/PASSWORD=pw\n"
                           "access/EXCLUSIVE=1\n";
    QTest::newRow("camera, German") << kGarden << "de_DE" << false << false << "" << "" << base("de") + "<template>";
    QTest::newRow("French, first run") << kGarden << "fr" << false << true << "" << "" << base("fr") + "<template>" + proxy;
    QTest::newRow("English, access data") << kGarden << "en_GB" << false << false << "keeper" << "pw"
                                          << base("en") + "<template>" + access;
    // Italian leaves LANGUAGE empty but keeps its line, and a user without a password yields no
    // access lines at all.
    QTest::newRow("other language, half access data")
        << kGarden << "it_IT" << false << false << "keeper" << "" << base("") + "<template>";
    QTest::newRow("can be a door station, used as one")
        << kLobby << "de" << true << true << "keeper" << "pw"
        << base("de") + "userdata/use_as_ds=1\n<template>" + lobbyProxy + access;
    // The choice is written as 0 here, while cameras without that choice get no use_as_ds line.
    QTest::newRow("can be a door station, not used as one")
        << kLobby << "de" << false << false << "" << "" << base("de") + "userdata/use_as_ds=0\n<template>";
    QTest::newRow("door station") << kSideDoor << "de" << false << false << "" << "" << base("de") + "<template>";
}

void TestWizardPatchRecipe::recipe()
{
    QFETCH(QString, camera);
    QFETCH(QString, language);
    QFETCH(bool, useAsDoorStation);
    QFETCH(bool, firstRun);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    WizardPatchRecipe recipe = recipeFor("");
    recipe.camera = camera;
    recipe.language = language;
    recipe.useAsDoorStation = useAsDoorStation;
    recipe.firstRun = firstRun;
    recipe.accessUser = user;
    recipe.accessPassword = password;
    // Door stations get LEDs, time and mail; other cameras VoIP and the
    // analytics as well.
    const unsigned blocks = camera == kSideDoor ? 0x54u : 0x474u;
    expected.replace("<template>", TqOptionsDialog::getTemplatePatch(camera, blocks));
    // The filler text shows that a successful build() empties the string rather than leaving it
    // alone.
    QString refused = QStringLiteral("untouched");
    QCOMPARE(recipe.build(&refused), expected);
    QCOMPARE(refused, QString());
    // The expected text takes its template from getTemplatePatch(), so an empty template would
    // still compare equal; this looks for a line that must be in it.
    QVERIFY(expected.contains(camera == kSideDoor ? "signals/CASING7_ILLU=" : "audionotify/VOIPVOIPIN=off"));
}

// Each row puts a line break into one value. A patch holds one setting per line, so
// "pw\naccess/FACTORY=1" would otherwise add a setting of its own.
void TestWizardPatchRecipe::refusedPartGivesNoPatch_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("smtpServer");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("field");
    QTest::newRow("version") << "1.2\nx" << "" << "pw" << "patch name";
    QTest::newRow("template") << "1.2" << "smtp\nx" << "pw" << "Mail/SMTPServer";
    QTest::newRow("access data") << "1.2" << "" << "pw\naccess/FACTORY=1" << "access data";
}

void TestWizardPatchRecipe::refusedPartGivesNoPatch()
{
    QFETCH(QString, version);
    QFETCH(QString, smtpServer);
    QFETCH(QString, password);
    QFETCH(QString, field);
    tq::ApplSettings().setValue("Options/Mail/SMTPServer", smtpServer);
    WizardPatchRecipe recipe = recipeFor(kGarden);
    recipe.version = version;
    recipe.accessUser = QStringLiteral("keeper");
    recipe.accessPassword = password;
    QString refused;
    // One refused part empties the whole patch, not just its own lines.
    QCOMPARE(recipe.build(&refused), QString());
    QCOMPARE(refused, field);
}

void TestWizardPatchRecipe::committedRecipeConfiguresTheCamera()
{
    tq::ApplSettings().setValue("Options/LEDs/LEDSwitch", false);
    WizardPatchRecipe recipe = recipeFor(kLobby);
    recipe.useAsDoorStation = true;
    tq::ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    QVERIFY(manager.commitConfigurationStrings({ kLobby }, { recipe.build() }, 267));
    // wait() counts only signals that arrive while it runs, so this relies on the commit reporting
    // from the event loop after the call has returned.
    QVERIFY(done.wait());
    QCOMPARE(done.first().first().toBool(), true);
    const tq::sim::SimCameraConfigPtr camera = tq::sim::SimCameraConfig::of(kLobby);
    QCOMPARE(camera->configurationValue("userdata/use_as_ds"), QStringLiteral("1"));
    QCOMPARE(camera->configurationValue("userdata/LANGUAGE"), QStringLiteral("de"));
    QCOMPARE(camera->configurationValue("signals/LEDMAIN"), QStringLiteral("0"));
}

ORVANE_TEST_MAIN(TestWizardPatchRecipe)
#include "tst_wizardpatchrecipe.moc"
