#pragma once

class QObject;

namespace tq {
class MenuHandler;
}

// The one lookup of a slot by its name in the live-view window: the window
// itself, or the slot family (a child of the window that the menu handler
// knows) that holds the slot. It is for what holds only the window and a
// slot's name: the menus and tool-button menus that one family fills with
// entries for another family's slots, the options dialog's results and the
// preferences' relays. Families ask each other through typed signals
// instead (LiveViewFamilies).
//
// method: a signature, plain or as SLOT() gives it. Null when neither has
// the slot, so that a string connection made to the result connects to
// where the slot lives. The handler's agent and the application do not
// count: they are no part of the window.
QObject* windowSlotOwner(QObject* window, const char* method);
// The same through the given handler of the window's families (the one
// the window's actions role offers).
QObject* windowSlotOwner(QObject* window, const tq::MenuHandler& handler, const char* method);
