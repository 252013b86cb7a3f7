// Fuzz target: a window's stored geometry, in both forms the program keeps
// it: the settings value the live-view window and the dialogs restore
// (tq::WindowGeometry::restore), and the "window" element of a layouts file entry
// (TqMainWindow::readGeometry). The first byte of the input chooses the
// form, the rest is the stored value.
// What must hold for any input: no crash, no sanitizer finding; a window
// keeps a place and size it can have (from the settings on the screens,
// from the layouts file within the file's bounds); and the geometry it took, stored again
// and restored, gives the same window (place, size and state).

#include "FuzzSupport.h"

#include "devicestore/NodeView.h"
#include "guitools/WindowGeometry.h"
#include "windows/TqLayoutWindow.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QScreen>
#include <QMainWindow>

namespace {

QMainWindow* s_window = nullptr;
TqLayoutWindow* s_layoutWindow = nullptr;

void settingsForm(const QByteArray& stored)
{
    if (!tq::WindowGeometry::restore(s_window, stored))
        return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!screen.intersects(s_window->geometry()) || s_window->width() > 2 * screen.width()
        || s_window->height() > 2 * screen.height())
        orvanefuzz::fail("windowgeometry", QStringLiteral("a window of %1x%2 at %3,%4 from the settings")
                                               .arg(s_window->width()).arg(s_window->height())
                                               .arg(s_window->x()).arg(s_window->y()));
    const QByteArray saved = s_window->saveGeometry();
    const QRect taken = s_window->geometry();
    QMainWindow again;
    const bool restored = tq::WindowGeometry::restore(&again, saved);
    // Compared by what the window shows: the frame margins in the stored
    // value are the platform's guess for a window not shown yet.
    if (!restored || again.geometry() != taken || again.windowState() != s_window->windowState())
        orvanefuzz::fail("windowgeometry", QStringLiteral("a geometry %1,%2 %3x%4 stored again restores as %5 %6,%7 %8x%9 (%10)")
                                               .arg(taken.x()).arg(taken.y()).arg(taken.width()).arg(taken.height())
                                               .arg(restored).arg(again.x()).arg(again.y()).arg(again.width())
                                               .arg(again.height()).arg(QString::fromLatin1(saved.toHex())));
}

void layoutsForm(const QByteArray& stored)
{
    QDomDocument document;
    if (!document.setContent(stored))
        return;
    s_layoutWindow->readGeometry(document.documentElement());
    const QRect taken(s_layoutWindow->pos(), s_layoutWindow->size());
    const int limit = 100000;
    if (qAbs(taken.x()) > limit || qAbs(taken.y()) > limit || taken.width() > limit || taken.height() > limit)
        orvanefuzz::fail("windowgeometry", QStringLiteral("a window of %1x%2 at %3,%4 from the layouts file")
                                               .arg(taken.width()).arg(taken.height()).arg(taken.x()).arg(taken.y()));
    QDomDocument written;
    QDomElement entry = written.createElement(QStringLiteral("layouts"));
    written.appendChild(entry);
    s_layoutWindow->writeGeometry(written, entry);
    // Read into the window that wrote it, the geometry stays as it is (0, 0
    // is written for a window there and read as "do not move").
    s_layoutWindow->readGeometry(entry);
    if (QRect(s_layoutWindow->pos(), s_layoutWindow->size()) != taken)
        orvanefuzz::fail("windowgeometry", QStringLiteral("a window geometry written to the layouts file reads otherwise"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(true);
    s_window = new QMainWindow;
    const tq::NodeViewPtr nodes(new tq::NodeView(QStringLiteral("Nodes")));
    const tq::NodeViewPtr used(new tq::NodeView(QStringLiteral("UsedNodes")));
    s_layoutWindow = new TqLayoutWindow(nodes, used);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray stored = orvanefuzz::bytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        settingsForm(stored);
    else
        layoutsForm(stored);
    return 0;
}
