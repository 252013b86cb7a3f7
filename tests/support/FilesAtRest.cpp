/*
 * Searches the files of a folder tree for a secret and for permissions beyond the owner's. Both
 * searches list the tree through one helper. The secret is first turned into named byte patterns,
 * and the whole content of each file that opens is tested against all of them. The results are
 * lines of text, none when nothing was found.
 */
#include "support/FilesAtRest.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QUrl>

namespace orvanetest {
namespace filesatrest {

namespace {

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Without the Hidden and System flags the iterator would pass over dot files. Linked folders
    // are not entered.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The forms of the secret; a Base64 form of a secret inside a longer text
// depends on what precedes it, so the inner characters of each alignment.
QList<QPair<QString, QByteArray>> formsOf(const QString& secret)
{
    const QByteArray utf8 = secret.toUtf8();
    // utf16() gives the host's byte order and the swapped copy below the other one, so both are
    // searched on either kind of machine.
    QByteArray utf16le(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
    QByteArray utf16be;
    for (int i = 0; i + 1 < utf16le.size(); i += 2)
        utf16be.append(utf16le.at(i + 1)).append(utf16le.at(i));
    QList<QPair<QString, QByteArray>> forms{ { QStringLiteral("clear"), utf8 },
                                             { QStringLiteral("UTF-16LE"), utf16le },
                                             { QStringLiteral("UTF-16BE"), utf16be },
                                             { QStringLiteral("hex"), utf8.toHex() },
                                             { QStringLiteral("HEX"), utf8.toHex().toUpper() },
                                             { QStringLiteral("URL"), QUrl::toPercentEncoding(secret) } };
    for (int offset = 0; offset < 3; ++offset) {
        const QByteArray encoded = (QByteArray(offset, 'x') + utf8).toBase64(QByteArray::Base64Encoding);
        const QByteArray url = (QByteArray(offset, 'x') + utf8).toBase64(QByteArray::Base64UrlEncoding);
        // The characters of the groups of three bytes that lie wholly in the secret.
        const int first = offset ? 4 : 0;
        // For five bytes at offset 1, six bytes make two groups, so last is 8. The first group
        // mixes in the filler, so first is 4, and the four characters kept stand for the secret's
        // last three bytes.
        const int last = ((offset + utf8.size()) / 3) * 4;
        if (last - first >= 4) {
            forms.append({ QStringLiteral("Base64"), encoded.mid(first, last - first) });
            forms.append({ QStringLiteral("Base64 URL"), url.mid(first, last - first) });
        }
    }
    return forms;
}

} // namespace

// The secret must not be empty, as an empty pattern is found in any content.
QStringList holding(const QString& folder, const QString& secret)
{
    const auto forms = formsOf(secret);
    QStringList found;
    for (const QString& path : filesBelow(folder)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // One file can be listed under several forms: a secret of plain letters reads the same in
        // clear and URL-encoded.
        for (const auto& form : forms) {
            if (bytes.contains(form.second))
                found.append(path + QStringLiteral(": ") + form.first);
        }
    }
    return found;
}

QStringList notPrivate(const QString& folder)
{
    QStringList found;
    for (const QString& path : filesBelow(folder)) {
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
        if (permissions & kNotOwner)
            found.append(path + QStringLiteral(" ") + QString::number(int(permissions & 0x0FFF), 16)); // 0x644 reads as 644
    }
    return found;
}

} // namespace filesatrest
} // namespace orvanetest
