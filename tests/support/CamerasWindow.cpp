/*
 * Works the Cameras window by the action and the mouse click a user would make, so that the
 * program's own handlers run.
 */
#include "support/CamerasWindow.h"

#include "actiontable/ApplActionIds.h"
#include "app/TqApplication.h"
#include "devicestoreui/NodeListWidget.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"

#include <QAction>
#include <QTreeWidget>
#include <QtTest>

namespace orvanetest {

tq::NodeListWidget* openCamerasWindow(TqApplication& app)
{
    // Without a first window value(0) is null, which qobject_cast passes on; a window of another
    // class becomes null too.
    auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
    if (!window)
        return nullptr;
    window->getAction(tq::kActionCameras)->trigger();
    tq::NodeListWidget* cameras = app.camerasWindow();
    return cameras && QTest::qWaitForWindowExposed(cameras) ? cameras : nullptr;
}

void selectCameraRow(tq::NodeListWidget* cameras, const QString& id)
{
    auto* tree = cameras->findChild<QTreeWidget*>(QStringLiteral("nodeTree"));
    // Only top-level rows are searched. Without a tree, or with an unknown id, nothing is clicked
    // and the selection stays.
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the tree itself.
        if (item->data(0, Qt::UserRole).toString() == id)
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    }
}

} // namespace orvanetest
