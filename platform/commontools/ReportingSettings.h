#pragma once

#include <QSettings>

namespace tq {

// A QSettings that writes its INI file through the program's own checked
// writer and reports each write to tq::DiskWrites and its outcome to
// tq::FailedSaves: an explicit sync(), the write Qt makes on a later
// event-loop turn after a change, the write a new settings object makes of
// the changes others left, and the write at destruction. Every settings
// object on the program's own files is one, so that no write of them goes
// unseen and no failed one untold.
//
// The file is replaced only by a new version whose every write and whose
// flush to the disk succeeded (Qt's own INI writer replaces the file even
// where the disk cut its new version short). The version replaced stays
// on disk under its kept name (tq::WholeVersion) until the new one is
// there, so that a start can tell a file cut short from one written by
// someone else. Where a save fails, its changes stay in what the program
// holds, due: tried again at the next change, at an explicit sync() and at
// the program's end (saveDue), not at every settings object made. A
// rewrite of what the disk holds is never due. Where something other than
// a file stands at the file's place, Qt forgets what it had read of the
// file: that is given back, and the file named.
class ReportingSettings : public QSettings
{
    Q_OBJECT
public:
    // IniFormat is written through the checked writer (checkedIniFormat).
    ReportingSettings(const QString& fileName, Format format, QObject* parent = nullptr);
    ReportingSettings(Format format, Scope scope, const QString& organization,
                      const QString& application = QString(), QObject* parent = nullptr);
    ~ReportingSettings() override;

    // Writes what was changed (QSettings::sync), a due file too, and
    // reports the file.
    void sync();

    // AccessError where the last write of this object left changes that are
    // not on disk, or the file cannot be read; FormatError where it cannot
    // be parsed; else NoError.
    Status status() const;

    // The INI format as Qt reads and writes it, written through the
    // program's checked writer.
    static Format checkedIniFormat();

    // Tries once more to write every settings file whose last save failed
    // (the program's end).
    static void saveDue();

    // A save of file (a working copy) that fails is one of reportedAs,
    // which the user knows: only reportedAs is named. An empty reportedAs
    // ends it.
    static void reportAs(const QString& file, const QString& reportedAs);

protected:
    bool event(QEvent* event) override;

private:
    void judgeFile();

    bool m_unsaved = false;
};

} // namespace tq
