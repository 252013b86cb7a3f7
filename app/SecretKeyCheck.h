#pragma once

#include "basis/SecretStore.h"

#include <QCoreApplication>
#include <QStringList>

// The start's look at the user's key (tq::SecretStore, "secret.key"), which
// seals every stored password, before anything of the start opens or seals
// one. A key that is missing, damaged or another computer's while values
// sealed with the right one are stored would otherwise cost them: logins
// read as unreadable and stored anew, the simulated cameras' state refused,
// a new key made that the right one, put back, does not replace.
//
// A key file that is not the user's alone (another user's, or one that
// others may read or write) is never used, as a damaged one: another user
// could have put it there before a first start, to open every password the
// user then gives.
//
// So the start holds the making of a key (holdKeyCreation) until the key is
// known to be there, the user's alone, and to open what is stored, or
// nothing is sealed yet (a fresh home). Otherwise a box names the key file
// and what it costs (or why it is not the user's), and
// the user decides: quit (the default; nothing was changed, the key can be
// put back), or start without the stored passwords, which are then kept as
// they stand and open again once the right key is back.
class SecretKeyCheck
{
    Q_DECLARE_TR_FUNCTIONS(SecretKeyCheck)
public:
    // From the first moment of the start: no key is made until passes().
    static void holdKeyCreation();
    // The key judged by what the files of the program and of the simulated
    // cameras hold sealed; true when the start may go on (the making of a
    // key is then no longer held), false when the user chose to quit. The
    // simulated cameras judge the key by the same files when they refuse a
    // kept state: one the right key does not open is another home's.
    static bool passes();
    // At the end of the start or run: keys are made as needed again.
    static void release();

    // The files whose sealed values tell whether the key is the right one:
    // the settings and the device store. The simulated cameras' state files
    // count as well, but cannot make the key another computer's, as one of
    // them may be another home's (tq::SecretStore::keyStateOf).
    static QStringList filesThatJudgeTheKey();

    // The key as passes() judged it, by the files above and the cameras'
    // state files: the one judgement of the start, which the box that
    // names cameras whose stored logins cannot be opened follows too
    // (DeviceStoreFile), so that a home put together from two backups gets
    // either the key's box or that one, never both nor neither. Before
    // passes() ran, judged now by the same files.
    static tq::SecretStore::EKeyState keyState();
    // True when keyState() is a key at fault, which passes() told.
    static bool keyAtFault();

private:
    SecretKeyCheck() = delete;
    static tq::SecretStore::EKeyState judge();

    static bool s_judged;
    static tq::SecretStore::EKeyState s_state;
};
