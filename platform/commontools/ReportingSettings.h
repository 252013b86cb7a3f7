#pragma once

#include <QSettings>

#include <utility>

namespace tq {

// A QSettings that reports each write of its file to tq::DiskWrites, and
// its outcome to tq::FailedSaves: an explicit sync(), the write Qt makes on
// a later event-loop turn after a change, the write a new settings object
// makes of the changes others left, and the write at destruction. Every
// settings object on the program's own files is one, so that no write of
// them goes unseen and no failed one untold.
//
// A write counts only when the whole new file is on disk. Qt replaces the
// file by its new version even where writing that version was cut short
// (a nearly full disk takes the lock file, then refuses the rest): such a
// file is put back as it was last known whole, and the changes stay due in
// what the program holds, as for any save that failed. Where something
// other than a file stands at the file's place, Qt forgets what it had read
// of the file: that is given back too, and the file named.
class ReportingSettings : public QSettings
{
    Q_OBJECT
public:
    template <typename... Args>
    explicit ReportingSettings(Args&&... args)
        : QSettings(std::forward<Args>(args)...)
    {
        judgeFile();
    }
    ~ReportingSettings() override;

    // Writes what was changed (QSettings::sync) and reports the file.
    void sync();

    // As QSettings::status(), and AccessError where the last write of this
    // object left changes that are not on disk (a write cut short counts,
    // which Qt does not see).
    Status status() const;

protected:
    bool event(QEvent* event) override;

private:
    void judgeFile();

    bool m_unsaved = false;
};

} // namespace tq
