#include "app/SettingsFile.h"

#include "LogQt.h"
#include "LogStream.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
#include "commontools/Settings.h"
#include "core/TqMessageBox.h"
#include "guitools/UserManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

enum Damage { eNoDamage, eCutShort, eNulBytes, eNotTheFormat };

// What this start found, kept from the judgement to the logon.
struct Found
{
    SettingsFile::Finding finding = SettingsFile::eWhole;
    Damage damage = eNoDamage;
    QString path;
    QString aside;
    // Of what the users, the automatic logon and the cameras' access data
    // left in the file: the users whose password entry is there, and
    // whether the other two are.
    QStringList keptUsers;
    bool keptAutomaticLogon = false;
    bool keptAccessData = false;
    bool told = true;
};

Found s_found;

const QString kFirstTimeKey = QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime);
const QString kAutomaticLoginKey =
    QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kAutomaticLogin);
const QString kAutomaticUserKey =
    QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kAutomaticUser);
const QString kShowVideoSourcesKey = QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kShowVideoSources);
const QString kOpenGLKey =
    QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kOpenGLAvailable);
const QString kAccessDataKey = QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName);

const char* damageText(Damage damage)
{
    switch (damage) {
    case eCutShort:
        return "cut short";
    case eNulBytes:
        return "NUL bytes";
    case eNotTheFormat:
        return "not the program's format";
    case eNoDamage:
        break;
    }
    return "";
}

// A line as a save writes it: a group, a key with its value, or nothing;
// a comment, as a user may add one, is read past as Qt reads it.
bool isSettingsLine(QByteArray line)
{
    // An editor may begin the file with the mark of its encoding, which Qt
    // reads past.
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
        return true;
    if (line.startsWith('['))
        return line.endsWith(']');
    return line.contains('=');
}

// A value read to its end: no quote left open, no escape or continuation
// without what follows it, a form of Qt's (@ByteArray(...), @Variant(...))
// closed, and no truth value that lost its end ("tr", "fals").
bool isWholeValue(const QByteArray& value)
{
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == '\\') {
            if (++i == value.size())
                return false;
        } else if (value.at(i) == '"') {
            quoted = !quoted;
        }
    }
    if (quoted)
        return false;
    QByteArray bare = value;
    if (bare.size() >= 2 && bare.startsWith('"') && bare.endsWith('"'))
        bare = bare.mid(1, bare.size() - 2);
    if (bare.startsWith('@') && !bare.startsWith("@@") && !bare.endsWith(')'))
        return false;
    const auto cutTruth = [&bare](const QByteArray& truth) {
        return !bare.isEmpty() && bare.size() < truth.size() && truth.startsWith(bare);
    };
    return !cutTruth("true") && !cutTruth("false");
}

// The last line of a file without the line feed after it, as an editor or
// a script leaves it: whole when it reads as a whole line (Windows' line
// end without its line feed included). A save writes the line feed after
// every line, so a cut shows as a part of a line: of a group's name, of a
// key's name, or of a value.
bool isWholeLastLine(QByteArray line)
{
    if (!isSettingsLine(line))
        return false;
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.startsWith('['))
        return true;
    const int equals = line.indexOf('=');
    return !line.left(equals).trimmed().isEmpty() && isWholeValue(line.mid(equals + 1).trimmed());
}

Damage damageOfBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return eNoDamage;
    if (bytes.contains('\0'))
        return eNulBytes;
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line feed: nothing where a save wrote the file.
    const QByteArray last = lines.takeLast();
    for (const QByteArray& line : lines) {
        if (!isSettingsLine(line))
            return eNotTheFormat;
    }
    return isWholeLastLine(last) ? eNoDamage : eCutShort;
}

bool holdsGroup(const QSettings& file, const char* group)
{
    const QString prefix = QLatin1String(group) + QLatin1Char('/');
    for (const QString& key : file.allKeys()) {
        if (key.startsWith(prefix))
            return true;
    }
    return false;
}

// A password as the program stores it (a user's hash, or the cameras'
// access password sealed with the user's key), wherever it stands (its
// group's head may be what was lost): only a run of the program sets one.
bool holdsPassword(const QSettings& file)
{
    for (const QString& key : file.allKeys()) {
        const QString value = file.value(key).toString();
        if (tq::SecretStore::isPasswordHash(value) || tq::SecretStore::isProtected(value))
            return true;
    }
    return false;
}

// What Qt and the keys say of a file whose bytes are in the program's
// format, in a home that keeps no whole version of it (an earlier build's).
// Every save writes every key the file holds, its groups in name order, and
// the keys that the program's starts and ends write are in every save
// since: every start writes OpenGLAvailable (after the users' passwords,
// the cameras' access data and the automatic logon), the first start's end
// and every end FirstTime (false, in the group Application, at the head of
// the file) and ShowVideoSources. A file with none of these keys and no
// password was written by no start nor end: an administrator's preset of a
// desk (the automatic logon, the notification port), read as it is whether
// the device store holds cameras or not. Otherwise, where the device store
// holds cameras or the file shows an end or the users' passwords (set only
// after the first start), a start ran here, and a file without
// OpenGLAvailable lost lines, wherever the cut fell; one that shows an end
// or the passwords lost lines where it lacks FirstTime. A file with no sign
// of an earlier run is a first start's (a first start killed after its
// wizard stored the cameras): the wizard comes. Read only: a settings object
// without changes writes nothing.
Damage damageOfKeys(const QString& path, bool camerasStored)
{
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::FormatError)
        return eNotTheFormat;
    const bool ended = (file.contains(kFirstTimeKey) && !file.value(kFirstTimeKey).toBool())
        || file.contains(kShowVideoSourcesKey);
    const bool ranHere = ended || holdsGroup(file, tq::kGroupAuthentication) || holdsPassword(file);
    if (!ranHere && !file.contains(kFirstTimeKey) && !file.contains(kOpenGLKey))
        return eNoDamage;
    if ((camerasStored || ranHere) && !file.contains(kOpenGLKey))
        return eCutShort;
    if (ranHere && !file.contains(kFirstTimeKey))
        return eCutShort;
    return eNoDamage;
}

// The device store names a camera (its camera array as the store writes
// it: group "NodeDB", array "Nodes" with each camera's "ID"), also when it
// is cut.
bool storeHoldsCameras(const QStringList& stores)
{
    for (const QString& path : stores) {
        if (QFileInfo(path).size() == 0)
            continue;
        QSettings store(path, QSettings::IniFormat);
        store.beginGroup(QStringLiteral("NodeDB"));
        const int size = store.beginReadArray(QStringLiteral("Nodes"));
        store.endArray();
        if (size > 0 || store.contains(QStringLiteral("Nodes/1/ID")))
            return true;
    }
    return false;
}

// Puts what was kept in the file's place, past its first start and, unless
// both keys of the automatic logon were kept, with the automatic logon off:
// a later start must not take the loss for a home where nobody changed it.
void keepInPlace(const QString& path, const QByteArray& kept)
{
    QString error;
    if (!tq::FileUtils::writePrivately(path, kept, &error)) {
        TQ_LOG(3) << L"SettingsFile - what was kept of the settings cannot be written: " << error;
        return;
    }
    {
        QSettings file(path, QSettings::IniFormat);
        s_found.keptAutomaticLogon = file.contains(kAutomaticLoginKey) && file.contains(kAutomaticUserKey);
        s_found.keptAccessData = file.contains(kAccessDataKey);
        file.beginGroup(QLatin1String(tq::kGroupAuthentication));
        s_found.keptUsers = file.childKeys();
        file.endGroup();
    }
    tq::Settings settings(path, QSettings::IniFormat);
    settings.setValue(kFirstTimeKey, false);
    if (!s_found.keptAutomaticLogon)
        settings.setValue(kAutomaticLoginKey, false);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        TQ_LOG(3) << L"SettingsFile - the settings cannot be written: " << path;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole lines of the bytes before their first damage.
QByteArray wholeLines(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    const QByteArray head = nul < 0 ? bytes : bytes.left(nul);
    int end = 0;
    for (int feed = head.indexOf('\n'); feed >= 0; feed = head.indexOf('\n', end)) {
        if (!isSettingsLine(head.mid(end, feed - end)))
            return head.left(end);
        end = feed + 1;
    }
    // A whole last line without its line feed is kept, with one.
    if (nul < 0 && end < head.size() && isWholeLastLine(head.mid(end)))
        return head + '\n';
    return head.left(end);
}

// Puts the last whole version in the place of a file that lost its end.
bool takeBack(const QString& path)
{
    QString error;
    if (!tq::WholeVersion::takeBack(path, &error)) {
        TQ_LOG(3) << L"SettingsFile - the settings " << path << L" are empty or cut short, and their last whole "
                     L"version cannot be put back (" << error << L"); they are judged as they are";
        return false;
    }
    TQ_LOG(3) << L"SettingsFile - the settings " << path
              << L" were empty or cut short; their last whole version was put back";
    return true;
}

// A file read as it is: later cuts are judged against it.
void keepAsWhole(const QString& path, tq::WholeVersion::Finding against)
{
    if (against == tq::WholeVersion::eSame)
        return;
    QString error;
    if (!tq::WholeVersion::keep(path, &error))
        TQ_LOG(2) << L"SettingsFile - the settings " << path << L" are not kept as their last whole version: "
                  << error;
}

} // namespace

SettingsFile::Finding SettingsFile::open(tq::UserManager* users)
{
    const QString path = tq::ApplSettings().fileName();
    const bool camerasStored =
        storeHoldsCameras({ TqApplication::deviceStoreFilePath(), TqApplication::legacyDeviceStoreFilePath() });
    s_found = Found();
    s_found.path = path;
    // A save replaces the file and never leaves its place empty: a file
    // missing was removed, not cut, and is judged as lost.
    const tq::WholeVersion::Finding against =
        QFileInfo::exists(path) ? tq::WholeVersion::judge(path) : tq::WholeVersion::eNoneKept;
    if (against == tq::WholeVersion::eCutShort && takeBack(path)) {
        s_found.finding = eTakenBack;
        s_found.told = false;
        // They were read from the cut file as the application was made.
        if (users)
            users->readUsers();
        return s_found.finding;
    }
    const QByteArray bytes = readAll(path);
    if (bytes.isEmpty()) {
        if (!camerasStored) {
            s_found.finding = eFirstStart;
            return s_found.finding;
        }
        TQ_LOG(3) << L"SettingsFile - the settings " << path
                  << L" were missing or empty while the device store holds cameras; nobody is logged on "
                     L"automatically";
        s_found.finding = eLost;
    } else {
        s_found.damage = damageOfBytes(bytes);
        // Against a whole version kept, a file that is not its start was
        // written so by someone: what it holds is read, whatever keys it
        // lacks.
        const bool judgedByKeys = against == tq::WholeVersion::eNoneKept || against == tq::WholeVersion::eCutShort;
        if (s_found.damage == eNoDamage && judgedByKeys)
            s_found.damage = damageOfKeys(path, camerasStored);
        if (s_found.damage == eNoDamage) {
            keepAsWhole(path, against);
            return s_found.finding;
        }
        s_found.aside = tq::FileUtils::setAside(path);
        if (s_found.aside.isEmpty()) {
            TQ_LOG(3) << L"SettingsFile - the settings " << path << L" are not whole ("
                      << damageText(s_found.damage)
                      << L") and cannot be set aside; read as they are, nobody is logged on automatically";
            s_found.finding = eLeftAsItIs;
            s_found.told = false;
            return s_found.finding;
        }
        TQ_LOG(3) << L"SettingsFile - the settings " << path << L" are not whole (" << damageText(s_found.damage)
                  << L"); set aside as " << s_found.aside << L", the whole lines before the damage kept; nobody "
                     L"is logged on automatically";
        s_found.finding = eSetAside;
    }
    s_found.told = false;
    keepInPlace(path, wholeLines(bytes));
    // They were read from the file as the application was made.
    if (users)
        users->readUsers();
    return s_found.finding;
}

bool SettingsFile::withholdsAutomaticLogon()
{
    return s_found.finding == eLost || s_found.finding == eSetAside || s_found.finding == eLeftAsItIs;
}

void SettingsFile::tell(const tq::UserManager* users)
{
    if (s_found.told)
        return;
    s_found.told = true;
    const QString file = QDir::toNativeSeparators(s_found.path);
    QString damage;
    switch (s_found.damage) {
    case eCutShort:
        damage = tr("it is cut short");
        break;
    case eNulBytes:
        damage = tr("it holds NUL bytes");
        break;
    case eNotTheFormat:
        damage = tr("it is not in the program's format");
        break;
    case eNoDamage:
        break;
    }
    QString text;
    if (s_found.finding == eTakenBack) {
        text = tr("The settings file %1 was cut short or empty. Its last whole version, which the program kept, "
                  "was put back in its place: nothing of it was lost.")
                   .arg(file);
    } else if (s_found.finding == eLost) {
        text = tr("The settings file %1 was missing or empty, though the device store holds cameras. The users' "
                  "passwords, the automatic logon, the cameras' access data and the preferences were lost with "
                  "it.\nAt this start nobody is logged on automatically, and the automatic logon is off: log on, "
                  "then set the passwords and the automatic logon again under Preferences.")
                   .arg(file);
    } else if (s_found.finding == eLeftAsItIs) {
        text = tr("The settings file %1 is damaged (%2) and cannot be set aside, so it is read as it is.\nAt this "
                  "start nobody is logged on automatically: log on, then check the passwords and the automatic "
                  "logon under Preferences.")
                   .arg(file, damage);
    } else if (s_found.finding == eSetAside) {
        QStringList lost;
        QStringList names;
        // Not the Guest: he only watches, and a home seldom gives him a
        // password, so naming his would mostly name a loss that was none.
        for (const tq::UserInfo& user : users ? users->getUserInfos() : QList<tq::UserInfo>()) {
            if (user.level != tq::eGuest && !s_found.keptUsers.contains(user.userKey))
                names << user.applUsername;
        }
        if (!names.isEmpty())
            lost << tr("the passwords of %1, who log on without one until one is set")
                        .arg(names.join(QStringLiteral(", ")));
        if (!s_found.keptAutomaticLogon)
            lost << tr("the automatic logon, which is off until it is set again");
        if (!s_found.keptAccessData)
            lost << tr("the cameras' access data");
        lost << tr("the preferences that stood after the damage");
        text = tr("The settings file %1 was damaged (%2). It was kept beside it as %3; what stood before the "
                  "damage is read.\nNot in what was read: %4.\nAt this start nobody is logged on automatically: log "
                  "on, then set again under Preferences what is missing.")
                   .arg(file, damage, s_found.aside, lost.join(QStringLiteral("; ")));
    }
    if (text.isEmpty())
        return;
    // Plain text: the path and the user names may hold anything.
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}
