#pragma once

class QObject;

// The object that answers a slot of the live-view window: the window
// itself, or the slot family (a child of the window that its menu handler
// knows) that holds the slot. method: a signature, plain or as SLOT()
// gives it. Null when neither has the slot, so that a string connection
// made to the result connects to where the slot lives.
QObject* windowSlotOwner(QObject* window, const char* method);
