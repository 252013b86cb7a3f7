#include "app/TqApplication.h"

#include "appscreens/ExportContainer.h"
#include "byteio/FailedSaves.h"
#include "commontools/Settings.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "LogQt.h"
#include "netzeroconf/BonjourResponder.h"
#include "windows/OrvaneWindow.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

// The application's end: File > Exit, the end the system asks for, and the
// end without a display.

namespace {

// How often an end the system asked for looks whether the program's own
// loop runs again, while a dialog's code comes back to it.
const int kEndAskedRetryMs = 50;

// A dialog's or a menu's own loop runs: the code that opened it waits in
// it, holding on its stack the dialog and what else it made, often
// parented to a window.
bool dialogLoopRuns()
{
    return QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()
        || QApplication::activePopupWidget();
}

} // namespace

void TqApplication::cleanup()
{
    m_endRan = true;
    tq::CoreApplication::cleanup();
    tq::NodeDB::getDB()->stopScanners(QSet<QString>());
    tq::NodeDB::getDB()->stopKeepingCameraState();
    tq::BonjourResponder::stopResponderThread();
    saveNodes();
    delete deviceStoreFile;
    deviceStoreFile = nullptr;
    writeSettings();
    if (tq::EventDB* events = tq::EventDB::instance(tq::EventDB::eQuery, QString()))
        events->flush();
    tq::ExportContainer::get()->clear();
    TQ_LOG(1) << L"TqApplication::cleanup done!";
}

void TqApplication::exit()
{
    TQ_LOG(1) << L"TqApplication::exit";
    showVideoSources = !m_camerasWindow.isNull();
    connect(this, SIGNAL(lastWindowClosed()), this, SLOT(quit()), Qt::UniqueConnection);
    QApplication::closeAllWindows();
}

void TqApplication::endAsAsked()
{
    if (!m_endAsked)
        TQ_LOG(1) << L"TqApplication::endAsAsked - the program ends as File > Exit ends it, without its questions";
    m_endAsked = true;
    // Also the end's box: the system wants the program gone now, and the
    // log has named what it names.
    closeOpenDialogs();
    endWhenRunning();
}

void TqApplication::endWhenRunning()
{
    // No loop runs: the start ended early, or the end runs already.
    if (m_endRan || QThread::currentThread()->loopLevel() == 0)
        return;
    // The code that opened a dialog goes on as after Escape and may ask
    // once more; the end runs from the program's own loop once the start
    // is over, as File > Exit does. Until then a start whose dialog was
    // closed ends as after its Cancel, or comes to that loop.
    if (!m_initialized || dialogLoopRuns()) {
        closeOpenDialogs();
        QTimer::singleShot(kEndAskedRetryMs, this, &TqApplication::endWhenRunning);
        return;
    }
    exit();
    // A window that would not close does not hold the end.
    quit();
}

void TqApplication::closeOpenDialogs()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    QWidget* modal = QApplication::activeModalWidget();
    while (modal) {
        // A box without an Escape button refuses to close: it is rejected.
        if (!modal->close()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
        QWidget* next = QApplication::activeModalWidget();
        if (next == modal)
            break;
        modal = next;
    }
}

void TqApplication::endWithoutDisplay()
{
    if (m_initialized && !m_endRan) {
        // As File > Exit, as far as it goes without a display: the windows
        // close without their questions and write what they keep as they
        // go, then the application's end.
        showVideoSources = !m_camerasWindow.isNull();
        // Deleting a window would delete what the code of a waiting dialog
        // holds on its stack. The process ends on return: the windows stay,
        // and the live view's settings are written as its deletion writes
        // them.
        const bool keepWindows = dialogLoopRuns();
        QList<QPointer<QWidget>> closed;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->testAttribute(Qt::WA_DeleteOnClose))
                closed.append(window);
        }
        QApplication::closeAllWindows();
        runCleanupOnce();
        if (keepWindows) {
            if (m_liveView)
                m_liveView->writeSettings();
        } else {
            // Their deletion waits for a loop that no longer runs.
            for (const QPointer<QWidget>& window : closed) {
                if (window && !window->isVisible())
                    delete window.data();
            }
        }
    }
    tq::NodeDB::getDB()->stopKeepingCameraState();
    logFilesNotSaved();
}

void TqApplication::logFilesNotSaved()
{
    const QMap<QString, QString> due = tq::FailedSaves::due();
    for (auto it = due.constBegin(); it != due.constEnd(); ++it)
        TQ_LOG(3) << L"TqApplication - the program ends, and this file could still not be saved: " << it.key()
                  << L": " << it.value();
}

