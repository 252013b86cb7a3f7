#pragma once

#include <QString>
#include <QStringList>


namespace tq {

// What the cameras keep across the program's restarts, as real ones do:
// names, logins, configuration, properties, permanent memory, backups and
// the like, one file per camera network in the user's data folder, the
// passwords in it sealed. Nothing is read or written until the program
// starts keeping. GUI thread only.
class KeptCameraState
{
public:
    // Puts the kept state on the cameras and keeps every later change.
    // False when the kept state was refused (file and problem in *problem;
    // the cameras start as they left the factory). A state the next start
    // would refuse is not written, as one the disk refuses is not: both are
    // reported to tq::FailedSaves and written again at the next change and
    // at finish().
    static bool start(QString* problem = nullptr);
    // Writes what is still to be written and stops keeping.
    static void finish();
    // The files of every camera network kept so far and the secret of the
    // cameras' factory values (whose saves a kill may have left
    // unfinished).
    static QStringList keptFiles();
    // The program's files whose sealed values tell whether the user's key
    // is the right one (its settings, its device store). A kept state whose
    // passwords the key does not open waits for its key only while these
    // tell that the key is missing, damaged or another computer's; else it
    // is another home's, and refused.
    static void judgeKeyBy(const QStringList& files);

private:
    KeptCameraState() = delete;
};

} // namespace tq
