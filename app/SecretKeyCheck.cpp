/*
 * Decides whether a start may go on with the key file it finds, while the making of a new key is
 * held back in tq::SecretStore. holdKeyCreation() has to run first, then passes(), which judges
 * the key once, keeps the result in two statics and asks the user only when the key is at fault.
 * keyState() and keyAtFault() answer from that result afterwards. The hold ends when the start
 * goes on; after a quit it stays until the caller's release().
 */
#include "app/SecretKeyCheck.h"

#include "LogQt.h"
#include "LogStream.h"
#include "app/TqApplication.h"
#include "core/TqMessageBox.h"
#include "appsettings/ApplSettings.h"
#include "basis/SecretStore.h"
#include "devicestore/NodeDB.h"

#include <QDir>
#include <QPushButton>

namespace {

// The files in which the simulated cameras keep their state.
QStringList cameraStateFiles()
{
    QStringList files;
    for (const QString& state : tq::NodeDB::cameraStateFiles()) {
        // Only names ending in .json, in lower case, take part in the judgement; whatever else
        // NodeDB lists is left out here, though the start's clean-up uses the full list.
        if (state.endsWith(QLatin1String(".json")))
            files.append(state);
    }
    return files;
}

QString headOf(tq::SecretStore::EKeyState state, const QString& keyFile)
{
    switch (state) {
    case tq::SecretStore::eKeyMissing:
        return SecretKeyCheck::tr("The key file that opens the stored passwords is missing:\n%1").arg(keyFile);
    case tq::SecretStore::eKeyDamaged:
        return SecretKeyCheck::tr("The key file that opens the stored passwords is damaged or cannot be read:\n%1")
            .arg(keyFile);
    // Stands for a key that opens none of the stored values. passes() returns before this for a
    // usable key and one not made yet, so a state newly added to the enum would be worded as
    // another computer's key.
    default:
        return SecretKeyCheck::tr("The key file does not open the stored passwords: it is another computer's or "
                                  "was replaced:\n%1")
            .arg(keyFile);
    }
}

// Tells what becomes of passwords entered after a start without the stored ones, which differs by
// state, so it has to agree with what the store does once release() has run.
QString tailOf(tq::SecretStore::EKeyState state)
{
    switch (state) {
    case tq::SecretStore::eKeyMissing:
        return SecretKeyCheck::tr("Passwords entered from now on are sealed with a new key file.");
    case tq::SecretStore::eKeyDamaged:
        return SecretKeyCheck::tr("A damaged key file is never replaced: no new password can be stored until it "
                                  "is removed.");
    default:
        return SecretKeyCheck::tr("Passwords entered from now on are sealed with this key file.");
    }
}

const char* logNameOf(tq::SecretStore::EKeyState state)
{
    switch (state) {
    case tq::SecretStore::eKeyMissing:
        return "missing";
    case tq::SecretStore::eKeyDamaged:
        return "damaged or unreadable";
    default:
        return "another computer's (no stored value opens with it)";
    }
}

// Why a key file that is not the user's alone is not used, and what the
// user does about it.
QString notOwnText(const tq::FileUtils::Ownership& ownership, const QString& keyFile)
{
    // The arguments go by number, not by their place in the sentence: the key file is %1 though it
    // is named last.
    const QString head = ownership.others == tq::FileUtils::eAnotherUsers
        ? SecretKeyCheck::tr("The key file that seals the stored passwords belongs to the user %2, not to you:\n%1")
              .arg(keyFile, ownership.ownerName)
        : SecretKeyCheck::tr("Other users may read or change the key file that seals the stored passwords (its "
                             "permissions are %2):\n%1")
              .arg(keyFile, tq::FileUtils::permissionsText(ownership.mode));
    return head + QStringLiteral("\n\n")
        + SecretKeyCheck::tr("A key file that is not yours alone is never used: whoever can read or replace it could "
                             "open every password sealed with it. Nothing has been changed. Remove that file (a new "
                             "key is made when a password is next stored), or, if it is yours and nobody else can "
                             "have read it, make it readable and writable by you alone; then start again. Started "
                             "without the stored passwords, no password can be stored or opened until then.");
}

} // namespace

// s_state means something only while s_judged is true; its first value is never handed out as a
// judgement.
bool SecretKeyCheck::s_judged = false;
tq::SecretStore::EKeyState SecretKeyCheck::s_state = tq::SecretStore::eKeyUsable;

void SecretKeyCheck::holdKeyCreation()
{
    // A new start judges the key anew.
    s_judged = false;
    tq::SecretStore::holdKeyCreation(true);
}

// Runs twice in a start that goes on, once from passes() and once at the end of the run; the
// second call only sets the same value again.
void SecretKeyCheck::release()
{
    tq::SecretStore::holdKeyCreation(false);
}

QStringList SecretKeyCheck::filesThatJudgeTheKey()
{
    return QStringList{ tq::ApplSettings().fileName(), TqApplication::deviceStoreFilePath(),
                        TqApplication::legacyDeviceStoreFilePath() };
}

// Asks the store anew at each call and keeps nothing; only passes() stores a result.
tq::SecretStore::EKeyState SecretKeyCheck::judge()
{
    return tq::SecretStore::keyStateOf(filesThatJudgeTheKey(), cameraStateFiles());
}

// Once passes() has judged, the answer stays the same for the run. If the key was missing and a
// new one is made later for a new password, this still says eKeyMissing.
tq::SecretStore::EKeyState SecretKeyCheck::keyState()
{
    return s_judged ? s_state : judge();
}

bool SecretKeyCheck::keyAtFault()
{
    const tq::SecretStore::EKeyState state = keyState();
    // The same two states let passes() go on without a box, so both tests have to change together.
    return state != tq::SecretStore::eKeyUsable && state != tq::SecretStore::eKeyNotMade;
}

bool SecretKeyCheck::passes()
{
    // Done ahead of every return, so the cameras have their files to judge by whichever way the
    // start goes on.
    tq::NodeDB::judgeCameraStateKeyBy(filesThatJudgeTheKey());
    const tq::SecretStore::EKeyState state = judge();
    // Kept before the box opens, so whoever asks for the key's state from here on gets the
    // judgement the box tells of.
    s_state = state;
    s_judged = true;
    if (state == tq::SecretStore::eKeyUsable || state == tq::SecretStore::eKeyNotMade) {
        release();
        return true;
    }
    const QString keyFile = QDir::toNativeSeparators(tq::SecretStore::keyFilePath());
    // Not the user's alone: as a damaged key, never used, and named so.
    const tq::FileUtils::Ownership ownership = state == tq::SecretStore::eKeyDamaged
        ? tq::SecretStore::keyOwnership()
        : tq::FileUtils::Ownership();
    // Ownership is looked up for a damaged key only. For a missing or foreign key this tests a
    // default Ownership, which has to count as the user's alone for the usual text to appear.
    const bool notOwn = ownership.others != tq::FileUtils::eUsersAlone;
    if (notOwn)
        TQ_LOG(3) << L"SecretKeyCheck - the key file " << keyFile << L" is not the user's alone ("
                  << tq::FileUtils::ownershipText(ownership) << L"): it is not used";
    else
        TQ_LOG(3) << L"SecretKeyCheck - the key file " << keyFile << L" is " << logNameOf(state)
                  << L": the stored passwords and the simulated cameras' state cannot be opened";
    // The plus signs bind tighter than the choice, so the advice and the tail belong to the second
    // branch only; notOwnText() is a whole text by itself.
    const QString text = notOwn ? notOwnText(ownership, keyFile)
                                : headOf(state, keyFile) + QStringLiteral("\n\n")
            + tr("Without it, the cameras' logins, the other stored passwords and the saved state of the simulated "
                 "cameras cannot be opened. Nothing has been changed: put the right key file back and start again, "
                 "or start without the stored passwords. They are then kept as they are and open again once the "
                 "right key file is back, as long as no new ones are entered in their place.")
            + QLatin1Char(' ') + tailOf(state);
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::PlainText);
    QPushButton* quit = box.addButton(tr("Quit"), QMessageBox::RejectRole);
    QPushButton* start = box.addButton(tr("Start Without the Stored Passwords"), QMessageBox::AcceptRole);
    quit->setObjectName(QStringLiteral("quitButton"));
    start->setObjectName(QStringLiteral("startWithoutButton"));
    // Quitting changes nothing: the safe answer to Return and Escape.
    box.setDefaultButton(quit);
    // Both buttons are added by hand, so the one that Escape stands for is named explicitly.
    box.setEscapeButton(quit);
    box.ask();
    // Compared with the start button, not with Quit, so a box closed without a click on either one
    // ends the start too.
    if (box.clickedButton() != start) {
        TQ_LOG(2) << L"SecretKeyCheck - the start ends, nothing changed";
        return false;
    }
    TQ_LOG(2) << L"SecretKeyCheck - the start goes on without the stored passwords; they are kept as they are";
    // From here a key can be made again, which the text for a missing key promises; the stored
    // judgement stays as it was.
    release();
    return true;
}
