#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvanetest {

// The program's files as a kill at one moment leaves them.
struct DiskMoment
{
    // The folder the paths are relative to (DiskMoments::base()).
    QString base;
    // The file whose write made the moment, relative to base; empty for the
    // files as they were when the recording began (DiskMoments::before()).
    QString written;
    // Every file below the recorded folders, by its path relative to base
    // ("config/Velmora/Orvane.ini", "data/Velmora/Orvane.tlc"). Lock files
    // ("*.lock") are left out: they name a process, and this test process
    // is alive.
    QMap<QString, QByteArray> files;

    // The content of a file by its path relative to base; empty when it
    // did not exist then.
    QByteArray file(const QString& relativePath) const { return files.value(relativePath); }
    bool has(const QString& relativePath) const { return files.contains(relativePath); }
};

// Every moment at which the program could be killed while it runs, as the
// files it leaves: while a DiskMoments lives, each time the program (or a
// simulated camera) has written or replaced one of its files
// (tq::DiskWrites: the settings, the device store, the layouts file, the
// simulated cameras' state files, the event history, the key file), a copy
// of every file below the given folders is recorded. A write that left
// every file as the moment before is not recorded again.
//
// A test records around a user's action and checks each moment's files for
// "the state before the action or the state after it". To see what a start
// makes of a moment, it ends the program, calls restartSimulation() (which
// writes what the cameras hold), then restore(moment, folders), and starts
// the program again (OrvaneRun): that start begins from the files as a kill
// at that moment would have left them.
//
//     orvanetest::DiskMoments moments(orvanetest::DiskMoments::programFolders());
//     ... the user's action ...
//     moments.stop();
//     for (int i = 0; i < moments.count(); ++i)
//         check(moments.at(i).file(QStringLiteral("config/Velmora/Orvane.ini")));
//
// Only one DiskMoments records at a time; GUI thread writes only (a write
// on another thread is recorded on it, serialised).
class DiskMoments
{
public:
    // Starts recording: before() is the files now.
    explicit DiskMoments(const QStringList& folders = programFolders());
    // Stops recording.
    ~DiskMoments();

    // The folders where the program keeps its files in the test
    // environment: its data folder (<data>/Velmora: the layouts file, the
    // device store, the simulated cameras' state, the event history, the
    // key file) and its settings folder (<config>/Velmora: Orvane.ini).
    static QStringList programFolders();

    QStringList folders() const { return m_folders; }
    // The folder the moments' paths are relative to: the deepest folder
    // holding the parent folders of all the recorded folders (for
    // programFolders(), the test environment's root).
    QString base() const { return m_base; }
    // The path relative to base() of a file below the folders.
    QString relative(const QString& absolutePath) const;

    // The files when the recording began (or at the last clear()).
    const DiskMoment& before() const { return m_before; }
    int count() const { return int(m_moments.size()); }
    // The moment after the i-th recorded write, 0 <= i < count().
    const DiskMoment& at(int i) const { return m_moments.at(size_t(i)); }
    // The files as they are now (recorded nowhere).
    DiskMoment now() const;

    // Forgets the moments so far; before() becomes the files now.
    void clear();
    // Stops recording (what the program writes afterwards, such as at its
    // end or at the next start, is not recorded); the moments stay.
    void stop();

    // Puts the moment back on disk: below the folders, every file not in
    // the moment is removed (lock files are left), every file of it is
    // written (the owner's alone, as the program keeps them), so that a
    // following start begins from the files as a kill at that moment left
    // them. The folders must be those the moment was recorded from.
    static void restore(const DiskMoment& moment, const QStringList& folders = programFolders());

private:
    DiskMoments(const DiskMoments&) = delete;
    DiskMoments& operator=(const DiskMoments&) = delete;

    void record(const QString& path);

    QStringList m_folders;
    QString m_base;
    DiskMoment m_before;
    std::vector<DiskMoment> m_moments;
    bool m_recording = false;
};

} // namespace orvanetest
