#pragma once

#include "appsettings/ApplSettingsKeys.h"
#include "commontools/ReportingSettings.h"

namespace tq {

// The per-user application settings (organisation "Velmora", application
// "Orvane" as set on the application object). Create one for each access;
// it caches nothing between accesses and writes back when destroyed. The
// file holds the owner's password hash, so it is kept readable by its
// owner alone (tq::Settings::keepPrivate). Its writes are reported to
// tq::DiskWrites (tq::ReportingSettings).
class ApplSettings : public ReportingSettings
{
    Q_OBJECT
public:
    explicit ApplSettings(QObject* parent = nullptr);
    ~ApplSettings() override;

    // Clears what a kill or power loss in an earlier run may have left
    // beside the application settings and the given files (the device
    // store, the layouts file, the simulated cameras' state files; any file
    // saved by replacing it): empty lock files no living process holds
    // (tq::Settings::removeStaleEmptyLock) and the temporary files of
    // unfinished saves (tq::Settings::removeInterruptedSaves), never a copy
    // the user made beside them. Call it at start, before the first
    // settings access.
    static void cleanUpEarlierRuns(const QStringList& otherFiles);

    // Changes made in several steps that must reach the file as one (the
    // pages of a dialog applied together): from beginBatch on, every
    // ApplSettings reads and writes a copy of the file beside it
    // ("<application>.batch.ini", made from what the program holds of the
    // file then, changes not yet on disk included); endBatch writes what
    // the program holds of the copy into the file in one write and removes
    // the copy. A save of the copy that fails is one of the file, and only
    // the file is named; a write of the file that fails keeps the changes
    // due, as any failed save of it. A kill meanwhile leaves the file as it
    // was before (cleanUpEarlierRuns removes the copy and what its saves
    // left, and sets aside what is no file in its place). Between the two
    // no settings object may outlive the batch, and no batch is opened
    // inside another. GUI thread only.
    static void beginBatch();
    static void endBatch();

    using QSettings::beginReadArray;
    // Opens an array for reading; its count is held to bound
    // (tq::boundedCount), since a settings file can be edited.
    int beginReadArray(const QString& prefix, int bound);
};

} // namespace tq
