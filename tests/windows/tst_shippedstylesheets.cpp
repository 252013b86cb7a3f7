/*
 * Starts the program under a given style sheet and checks that sheet's colours on pixels grabbed
 * from its live-view window. A data row names the sheet and the three colours to expect; the test
 * saves the sheet in the settings before the start, because the run reads its state from there and
 * from the environment. A callback samples the widgets while the program runs and hands the
 * colours out through local variables, which are compared once the run has returned.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/VideoElement.h"
#include "app/TqApplication.h"
#include "support/OrvaneRun.h"
#include "windows/OrvaneWindow.h"

#include <QFileInfo>
#include <QStatusBar>

// The style sheets shipped beside the program style the parts the live-view
// window hands them to: its status bar, its layout viewer and its video
// elements (not only parts such as tool bars that never get the text).
class TestShippedStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void sheetStylesTheWindowsParts_data();
    void sheetStylesTheWindowsParts();
};

namespace {

// Grabbing renders the widget with its children, so a child lying over the middle would be sampled
// instead of the background.
QColor centreColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

void TestShippedStyleSheets::sheetStylesTheWindowsParts_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("statusBar");
    QTest::addColumn<QColor>("viewer");
    QTest::addColumn<QColor>("videoElement");

    QTest::newRow("Orvane") << "Orvane" << QColor("#e8eaed") << QColor("#2b2f36") << QColor("#000000");
    QTest::newRow("Dark") << "Dark" << QColor("#1e2125") << QColor("#0b0c0e") << QColor("#15181c");
}

void TestShippedStyleSheets::sheetStylesTheWindowsParts()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, statusBar);
    QFETCH(QColor, viewer);
    QFETCH(QColor, videoElement);

    const QString program = qEnvironmentVariable("ORVANE_BINARY");
    QVERIFY2(!program.isEmpty(), "ORVANE_BINARY names the built program");
    // absolutePath() drops the file name, so /build/bin/program gives /build/bin. It has to be set
    // before the run starts.
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(QFileInfo(program).absolutePath()));
    {
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kStyleSheet), sheet);
    }

    orvanetest::OrvaneRun run;
    // A failing QVERIFY inside the callback leaves only the callback. These colours then stay
    // invalid and the comparisons after the run fail too.
    QColor shownStatusBar;
    QColor shownViewer;
    QColor shownElement;
    run.whileRunning = [&](TqApplication&) {
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        QVERIFY(window);
        window->statusBar()->show();
        // An element of the viewer as the live view places them.
        auto* element = new tq::VideoElement(window->layoutViewer(), false, false, false,
                                             tq::NodeWidget::eViewLive, QColor(Qt::red));
        element->setStyleSheet(tq::MenuHandler::sStyleSheetString);
        // An element of 8 by 8 pixels keeps the sampled pixel (3, 3) off its edges. The red handed
        // to the constructor matches neither row's expected colour.
        element->setGeometry(0, 0, 8, 8);
        element->show();
        QCoreApplication::processEvents();
        shownStatusBar = centreColour(window->statusBar());
        shownElement = element->grab().toImage().pixelColor(3, 3);
        delete element;
        // The viewer's own background, where no element of the live view
        // lies over it.
        tq::LayoutViewer* viewer = window->layoutViewer();
        // A layout created just now holds no elements, so the middle of the viewer shows its
        // background.
        viewer->createLayout(QStringLiteral("Empty"));
        viewer->switchLayout(QStringLiteral("Empty"));
        QCoreApplication::processEvents();
        shownViewer = centreColour(viewer);
        const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
        if (!shots.isEmpty()) {
            window->statusBar()->showMessage(QStringLiteral("Style sheet: ") + sheet);
            window->grab().save(shots + QStringLiteral("/style-") + sheet + QStringLiteral(".png"));
        }
        delete window;
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(shownStatusBar, statusBar);
    QCOMPARE(shownViewer, viewer);
    QCOMPARE(shownElement, videoElement);
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    // The environment outlives the whole test run, and the names are set before the test opens its
    // first settings object.
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestShippedStyleSheets test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_shippedstylesheets.moc"
