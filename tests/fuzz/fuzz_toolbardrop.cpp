// Fuzz target: data dropped on a tool bar (tq::CustomToolBar). The input is
// the payload of the action format, and after the first 0xFF byte, if any,
// that of the tool-bar format; both are offered in one drop, sent to a bar
// as a user's drag would send it (enter, move, drop).
// What must hold for any input: no crash, no sanitizer finding; the action
// read is -1 or a number of the action table that may sit on a tool bar,
// and reads back from the program's own drag data for it; the bar reports
// a dropped action exactly when one was read, with its number, and never a
// tool-bar set (the drop does not come from one of the program's bars).

#include "FuzzSupport.h"

#include "actiontable/ApplActions.h"
#include "guiwidgets/CustomToolBar.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <memory>

using tq::CustomToolBar;

namespace {

CustomToolBar* s_bar = nullptr;
int s_actionsDropped = 0;
QString s_actionText;
int s_setsDropped = 0;

void sendDrop(const QMimeData* mime)
{
    const QPoint at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s_bar, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s_bar, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s_bar, &drop);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(true);
    s_bar = new CustomToolBar(nullptr, false, QStringLiteral("fuzz-bar"));
    s_bar->addAction(QStringLiteral("One"));
    s_bar->addAction(QStringLiteral("Two"));
    s_bar->resize(200, 40);
    QObject::connect(s_bar, &CustomToolBar::actionDropped, [](QToolBar*, const QString& action, QAction*) {
        ++s_actionsDropped;
        s_actionText = action;
    });
    QObject::connect(s_bar, &CustomToolBar::toolBarDropped, [](const QString&) { ++s_setsDropped; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = orvanefuzz::bytes(data, size);
    const int split = input.indexOf('\xFF');
    QMimeData mime;
    mime.setData(QString::fromLatin1(CustomToolBar::kActionMimeType), split < 0 ? input : input.left(split));
    if (split >= 0)
        mime.setData(QString::fromLatin1(CustomToolBar::kToolBarMimeType), input.mid(split + 1));

    const int action = CustomToolBar::droppedAction(&mime);
    if (action != -1) {
        if (action < 0 || !tq::applActionOnToolBar(action))
            orvanefuzz::fail("toolbardrop", QStringLiteral("read an action that may not sit on a tool bar: %1").arg(action));
        const std::unique_ptr<QMimeData> own(CustomToolBar::actionMimeData(action));
        if (CustomToolBar::droppedAction(own.get()) != action)
            orvanefuzz::fail("toolbardrop", QStringLiteral("the drag data of action %1 reads otherwise").arg(action));
    }

    s_actionsDropped = 0;
    s_setsDropped = 0;
    s_actionText.clear();
    sendDrop(&mime);
    if (s_actionsDropped != (action >= 0 ? 1 : 0) || (action >= 0 && s_actionText != QString::number(action))
        || s_setsDropped != 0)
        orvanefuzz::fail("toolbardrop", QStringLiteral("the bar reported %1 actions (%2) and %3 sets for action %4")
                                            .arg(s_actionsDropped).arg(s_actionText).arg(s_setsDropped).arg(action));
    return 0;
}
