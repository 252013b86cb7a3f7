#pragma once

#include <QObject>
#include <QString>

// Tells the user of the program's files whose save failed (tq::FailedSaves):
// one box a file, on a turn of the event loop of its own, naming the file,
// the cause and what stands on disk instead; told again only after a save
// of it succeeded. At the end, after the last saves were made again, one
// box names what could still not be saved. GUI thread only.
class FailedSavesTold : public QObject
{
    Q_OBJECT
public:
    explicit FailedSavesTold(QObject* parent = nullptr);
    ~FailedSavesTold() override;

    // Names in one box the files whose last save failed, after the end
    // made them once more; nothing when every file was saved. At an end
    // the system asked for, the box closes itself after a few seconds.
    static void tellAtEnd();

    // The text of the box for a file's failed save.
    static QString failedText(const QString& path, const QString& cause);

private:
    void tell(const QString& path, const QString& cause);
};
