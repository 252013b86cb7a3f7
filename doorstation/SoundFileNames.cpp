/*
 * Turns names from outside into local file and folder names, and names and sizes into display
 * text. A name is either repaired (sanitizeFileName) or just judged (isFolderName,
 * isPlainFileName). The functions are independent and keep no state beyond two constant patterns.
 */
#include "doorstation/SoundFileNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tq {

QString SoundFileNames::sanitizeFileName(const QString& name)
{
    static const QRegularExpression kForbidden(QStringLiteral("([^a-zA-Z0-9_.])"));
    QString cleaned = name;
    cleaned.replace(kForbidden, QStringLiteral("_"));
    if (cleaned.size() <= kMaxNameLength)
        return cleaned;
    // The suffix starts at the first dot, not the last. A 300-character name whose first dot
    // begins ".al.gz" keeps 249 characters of its base and the 6 of the suffix, 255 in all.
    const int dot = cleaned.indexOf(QLatin1Char('.'));
    const int suffixLength = dot < 0 ? 0 : cleaned.size() - dot;
    // A suffix that leaves no room for a base name is cut like any name.
    if (suffixLength == 0 || suffixLength >= kMaxNameLength)
        return cleaned.left(kMaxNameLength);
    return cleaned.left(kMaxNameLength - suffixLength) + cleaned.mid(dot);
}

bool SoundFileNames::isHiddenName(const QString& cleanedName)
{
    return cleanedName.isEmpty() || cleanedName.startsWith(QLatin1Char('.'));
}

QString SoundFileNames::fileSizeText(qint64 bytes)
{
    // Adding 512 before the integer division rounds: 1535 bytes give 1 kB, 1536 give 2.
    return QCoreApplication::translate("TqSoundlist", "%1 kB").arg((bytes + 512) / 1024);
}

bool SoundFileNames::isFolderName(const QString& factoryAddress)
{
    static const QRegularExpression kFolder(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    return factoryAddress != QLatin1String(".") && factoryAddress != QLatin1String("..")
        && kFolder.match(factoryAddress).hasMatch();
}

bool SoundFileNames::isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.toUtf8().size() > kMaxNameLength)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString SoundFileNames::escaped(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        if (c == QLatin1Char('\\'))
            shown += QStringLiteral("\\\\");
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace tq
