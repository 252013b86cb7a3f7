#pragma once

#include <QCoreApplication>
#include <QStringList>

// The start's look at whose the program's folders are (the data folder, the
// organisation's folder above it and the settings folder), once the data
// folder is known to be usable and before the user's key is judged or
// anything is opened there. A folder that another user owns, or that
// others may write into, on a file system that keeps permissions, would let
// them replace what the program keeps, or put a key of theirs where the
// program makes the user's at a first start, which would then seal every
// password for them. Such a folder is named, with its owner and why, in one
// box, as a folder that cannot be written is, and the start ends: the user
// makes it theirs, or moves it aside, and starts again. Others are every
// other user: a group that another user is in, and a user or group that an
// entry of the folder's access control list lets write, count as others.
class OwnFoldersCheck
{
    Q_DECLARE_TR_FUNCTIONS(OwnFoldersCheck)
public:
    // True when every folder is the user's alone (or its file system keeps
    // no permissions); else the box, and false.
    static bool passes();

    // The box's text for what tq::CoreApplication::foldersNotOwn found.
    static QString text(const QStringList& lines);

private:
    OwnFoldersCheck() = delete;
};
