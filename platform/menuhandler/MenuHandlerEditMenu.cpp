/*
 * Keeps the undo, cut, copy, paste and select-all actions in step with the widget that has the
 * keyboard focus, and runs them on that widget. updateEditMenu works out the five enabled states
 * afresh on each call: from enableActions, after an edit action has run, and when checkActiveEdit
 * is handed a focus event. checkActiveEdit also records each event it gets in two parallel lists,
 * which the getters hand out.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActionIds.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace tq {

// ---- Enabling, editing, focus ----------------------------------------------

void MenuHandler::enableActions()
{
    updateEditMenu();
    for (int i = 0; i < kUserLevelCount; ++i)
        setActionChecked(userLevelAction(i), i == sUserLevel, true);
}

void MenuHandler::updateEditMenu()
{
    // All start as false, so with no focus widget, or one of a kind not handled below, the five
    // actions are disabled.
    bool undo = false, cut = false, copy = false, paste = false, selectAll = false;
    QWidget* focus = QApplication::focusWidget();
    if (QLineEdit* edit = qobject_cast<QLineEdit*>(focus)) {
        // Never offer to copy what a password field hides.
        const bool readable = edit->echoMode() == QLineEdit::Normal;
        undo = edit->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->hasSelectedText() && !edit->isReadOnly() && readable;
        copy = edit->hasSelectedText() && readable;
        paste = !edit->isReadOnly();
        selectAll = !edit->text().isEmpty();
    } else if (QTextEdit* edit = qobject_cast<QTextEdit*>(focus)) {
        undo = edit->document()->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->textCursor().hasSelection() && !edit->isReadOnly();
        copy = edit->textCursor().hasSelection();
        paste = !edit->isReadOnly() && edit->canPaste();
        selectAll = !edit->document()->isEmpty();
    } else if (QPlainTextEdit* edit = qobject_cast<QPlainTextEdit*>(focus)) {
        undo = edit->document()->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->textCursor().hasSelection() && !edit->isReadOnly();
        copy = edit->textCursor().hasSelection();
        paste = !edit->isReadOnly() && edit->canPaste();
        selectAll = !edit->document()->isEmpty();
    } else if (qobject_cast<QAbstractSpinBox*>(focus)) {
        // A spin box keeps its line edit protected, so its selection and undo state cannot be read
        // here and the other four stay disabled.
        selectAll = true;
    }
    setActionEnabled(kActionUndo, undo);
    setActionEnabled(kActionCut, cut);
    setActionEnabled(kActionCopy, copy);
    setActionEnabled(kActionPaste, paste);
    setActionEnabled(kActionSelectAll, selectAll);
}

void MenuHandler::editAction(EApplAction action)
{
    // Indexed by the distance from kActionUndo, so this order must match the action numbers:
    // kActionUndo + 2 runs copy().
    static const char* const methods[] = { "undo()", "cut()", "copy()", "paste()", "selectAll()" };
    if (action < kActionUndo || action > kActionSelectAll)
        return;
    QWidget* focus = QApplication::focusWidget();
    const char* method = methods[action - kActionUndo];
    // The focus widget may be of any class; one without such a slot is passed over.
    if (focus && focus->metaObject()->indexOfMethod(method) >= 0) {
        QByteArray name(method);
        // invokeMethod takes the bare name, while the lookup above needs the signature: "copy()"
        // becomes "copy".
        name.chop(2);
        QMetaObject::invokeMethod(focus, name.constData());
    }
    // The edit itself may change what is possible next, such as undo after a paste.
    updateEditMenu();
}

void MenuHandler::checkActiveEdit(QObject* object, QEvent* event)
{
    if (!event)
        return;
    d->editEvents.append(int(event->type()));
    d->editObjects.append(object);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        updateEditMenu();
}

QList<int> MenuHandler::activeEditEvents() const
{
    return d->editEvents;
}

QList<QObject*> MenuHandler::activeEditObjects() const
{
    // A destroyed object comes out as null instead of being dropped, so index i still belongs to
    // event i of activeEditEvents.
    QList<QObject*> objects;
    for (const QPointer<QObject>& object : d->editObjects)
        objects.append(object.data());
    return objects;
}

void MenuHandler::setNodeControl(int mode)
{
    d->nodeControl = mode;
}

int MenuHandler::nodeControl() const
{
    return d->nodeControl;
}

} // namespace tq
