#pragma once

#include <QString>

namespace tq {

// What a value of a configuration patch may hold. A patch is written as
// typed, one "section/KEY=value" line each, so a value that held a line end
// would add lines of its own, and one that held a field's separator (':' of
// a compound value or of "host:port", ',' or ';' of a list) would add
// fields. The camera ends a line at any line end, and keeps each value in a
// field of bounded size. Every writer of patch text (the options dialog's
// check, the option template's builder, the configuration manager's
// builders) asks here, so that all refuse the same.
class PatchValue
{
public:
    // What a value is, for its length bound.
    enum EKind {
        eText,       // anything else: a path, a time zone, a name, a list
        eHost,       // a server's host name or address
        eCredential, // a user name, account id or password
    };
    // The longest value of each kind a camera keeps: a text field holds
    // 1024 characters (as a camera's records do), a host name 253 (the
    // longest name the name service resolves), a user name, id or password
    // 128.
    static int maxLength(EKind kind);

    // Line ends of every kind: line feed, carriage return, vertical tab,
    // form feed, next line (U+0085), line and paragraph separator.
    static bool isLineEnd(QChar c);

    // The first character a value cannot carry, or -1: a line end, any other
    // control character (NUL, tab, escape, ...), one of separators, or, with
    // latin1, a character beyond Latin-1 (the camera takes passwords in
    // Latin-1 only).
    static int refusedAt(const QString& value, const QString& separators = QString(), bool latin1 = false);

    // True when the value can go into a patch as one value of its kind.
    static bool fits(const QString& value, EKind kind, const QString& separators = QString());

private:
    PatchValue() = delete;
};

} // namespace tq
