#pragma once

#include <QSettings>

namespace tq {

// A QSettings that reports each write of its file to tq::DiskWrites, and
// its outcome to tq::FailedSaves: an explicit sync(), the write Qt makes on
// a later event-loop turn after a change, and the write at destruction.
// Every settings object on the program's own files is one, so that no
// write of them goes unseen and no failed one untold.
class ReportingSettings : public QSettings
{
    Q_OBJECT
public:
    using QSettings::QSettings;
    ~ReportingSettings() override;

    // Writes what was changed (QSettings::sync) and reports the file.
    void sync();

protected:
    bool event(QEvent* event) override;

private:
    void reportOutcome();
};

} // namespace tq
