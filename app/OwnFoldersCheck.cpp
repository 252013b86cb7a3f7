/*
 * Asks the application which of its folders are not the user's alone, words one paragraph for
 * each, and joins them into a single critical box. An empty answer lets the start go on without a
 * box. Nothing on disk is changed here.
 */
#include "app/OwnFoldersCheck.h"

#include "appsettings/ApplSettings.h"
#include "byteio/FileUtils.h"
#include "coreapplication/CoreApplication.h"
#include "core/TqMessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Names only the first reason that fits. A folder of another user that a group may also write into
// is reported for its owner alone, so a later start can name a further reason.
QString lineOf(const tq::CoreApplication::FolderNotOwn& found)
{
    const QString folder = QDir::toNativeSeparators(found.folder);
    if (found.ownership.others == tq::FileUtils::eAnotherUsers)
        return OwnFoldersCheck::tr("%1\nbelongs to the user %2.").arg(folder, found.ownership.ownerName);
    if (!found.ownership.accessEntries.isEmpty())
        return OwnFoldersCheck::tr("%1\nis yours, but entries of its access control list let others write into it "
                                   "(%2).")
            .arg(folder, found.ownership.accessEntries.join(QStringLiteral(", ")));
    if (!found.ownership.sharedGroup.isEmpty())
        return OwnFoldersCheck::tr("%1\nis yours, but its group %2 may write into it, and other users are in that "
                                   "group (its permissions are %3).")
            .arg(folder, found.ownership.sharedGroup, tq::FileUtils::permissionsText(found.ownership.mode));
    return OwnFoldersCheck::tr("%1\nis yours, but others may write into it (its permissions are %2).")
        .arg(folder, tq::FileUtils::permissionsText(found.ownership.mode));
}

} // namespace

QString OwnFoldersCheck::text(const QStringList& lines)
{
    const QString name = QCoreApplication::applicationName();
    // One call fills both places, so a percent sign in a folder's path is not taken for a
    // placeholder. The name goes in wherever %1 stands.
    return tr("%1 keeps its files only in folders that are yours alone, and these are not:\n\n%2\n\nAnother user "
              "could replace the cameras, the settings or the key of the stored passwords there, or put a key "
              "of theirs in its place. Make each folder yours and writable by you alone, or move it aside so "
              "that %1 makes it anew, then start %1 again.")
        .arg(name, lines.join(QStringLiteral("\n\n")));
}

bool OwnFoldersCheck::passes()
{
    // The path comes from the settings object itself, so the folder checked is the one its file is
    // in.
    const QString settingsFolder = QFileInfo(tq::ApplSettings().fileName()).absolutePath();
    const QList<tq::CoreApplication::FolderNotOwn> found = tq::CoreApplication::foldersNotOwn({ settingsFolder });
    if (found.isEmpty())
        return true;
    QStringList lines;
    for (const tq::CoreApplication::FolderNotOwn& folder : found)
        lines.append(lineOf(folder));
    TqMessageBox box(QMessageBox::Critical, text(lines), QMessageBox::Ok, nullptr);
    // Folder, user and group names may hold characters that would otherwise be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.ask();
    return false;
}
