/*
 * Sets the application's identity, prepares logging and meta types, then shows an empty main
 * window and runs the event loop.
 */
#include "basis/LogQt.h"
#include "basis/MetaTypes.h"
#include "BuildConfig.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ORVANE_ORGANISATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    tq::LogQt::installQtHandler();

    QApplication app(argc, argv);
    tq::registerMetaTypes();
    // Declared after app and so destroyed before it: a widget needs a living QApplication.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
