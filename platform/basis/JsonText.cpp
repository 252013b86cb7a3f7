#include "basis/JsonText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tq {

namespace {

// A key of an object as UTF-8 bytes with its escapes resolved: the bytes in
// the text when it has no escape, else the bytes written for it.
struct Key
{
    const char* bytes;
    int size;
};

bool before(const Key& a, const Key& b)
{
    const int order = std::memcmp(a.bytes, b.bytes, size_t(std::min(a.size, b.size)));
    return order < 0 || (order == 0 && a.size < b.size);
}

bool same(const Key& a, const Key& b)
{
    return a.size == b.size && std::memcmp(a.bytes, b.bytes, size_t(a.size)) == 0;
}

int hexValue(const char* bytes, int size)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = i < size ? bytes[i] : 'x';
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Writes the code point as UTF-8 at *out; a lone surrogate (which Qt's
// reader keeps as it is) gets the three bytes of its number.
void putUtf8(uint point, char** out)
{
    char*& o = *out;
    if (point < 0x80) {
        *o++ = char(point);
    } else if (point < 0x800) {
        *o++ = char(0xC0 | (point >> 6));
        *o++ = char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        *o++ = char(0xE0 | (point >> 12));
        *o++ = char(0x80 | ((point >> 6) & 0x3F));
        *o++ = char(0x80 | (point & 0x3F));
    } else {
        *o++ = char(0xF0 | (point >> 18));
        *o++ = char(0x80 | ((point >> 12) & 0x3F));
        *o++ = char(0x80 | ((point >> 6) & 0x3F));
        *o++ = char(0x80 | (point & 0x3F));
    }
}

// Resolves the escapes of the size bytes between a string's quotes into
// *out, which moves on; never more bytes than read. A malformed escape
// gives some character: Qt's reader refuses the text anyway.
void unescape(const char* bytes, int size, char** out)
{
    for (int i = 0; i < size; ++i) {
        if (bytes[i] != '\\' || i + 1 == size) {
            *(*out)++ = bytes[i];
            continue;
        }
        const char escape = bytes[++i];
        if (escape != 'u') {
            static const char kEscapes[] = "b\bf\fn\nr\rt\t";
            const char* const at = escape ? std::strchr(kEscapes, escape) : nullptr;
            *(*out)++ = at && (at - kEscapes) % 2 == 0 ? at[1] : escape;
            continue;
        }
        int point = hexValue(bytes + i + 1, size - i - 1);
        if (point < 0) {
            *(*out)++ = escape;
            continue;
        }
        i += 4;
        if (point >= 0xD800 && point < 0xDC00 && i + 2 < size && bytes[i + 1] == '\\' && bytes[i + 2] == 'u') {
            const int low = hexValue(bytes + i + 3, size - i - 3);
            if (low >= 0xDC00 && low < 0xE000) {
                point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            }
        }
        putUtf8(uint(point), out);
    }
}

} // namespace

bool JsonText::read(const QByteArray& text, QJsonDocument* document, QString* problem)
{
    return read(text, document, problem, -1);
}

bool JsonText::read(const QByteArray& text, QJsonDocument* document, QString* problem, qint64 maxValues)
{
    if (!withinValues(text, maxValues, problem))
        return false;
    QJsonParseError error;
    *document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || document->isNull()) {
        *problem = error.errorString();
        return false;
    }
    return true;
}

bool JsonText::withinValues(const QByteArray& text, qint64 maxValues, QString* problem)
{
    qint64 values = 0;
    if (scan(text, &values, maxValues)) {
        *problem = QStringLiteral("an object names a key twice");
        return false;
    }
    if (maxValues >= 0 && values > maxValues) {
        *problem = QStringLiteral("more than %1 values").arg(maxValues);
        return false;
    }
    return true;
}

bool JsonText::repeatsAKey(const QByteArray& text)
{
    qint64 values = 0;
    return scan(text, &values, -1);
}

bool JsonText::scan(const QByteArray& text, qint64* values, qint64 maxValues)
{
    // A non-empty object or list of n members holds n - 1 commas: the
    // commas and the openings count every value but the outermost.
    *values = text.isEmpty() ? 0 : 1;
    // The open objects and lists, innermost last, and the keys of the open
    // objects, those of the innermost last. An object's keys are compared
    // when it closes: sorted, two the same lie side by side.
    struct Level
    {
        bool object;
        bool expectsKey;
        size_t firstKey;
    };
    std::vector<Level> levels;
    std::vector<Key> keys;
    const auto close = [&levels, &keys]() {
        const Level level = levels.back();
        levels.pop_back();
        if (!level.object)
            return false;
        const auto first = keys.begin() + std::ptrdiff_t(level.firstKey);
        std::sort(first, keys.end(), before);
        const bool twice = std::adjacent_find(first, keys.end(), same) != keys.end();
        keys.resize(level.firstKey);
        return twice;
    };
    // Keys with escapes resolved; never longer than the text, so that the
    // buffer never moves.
    std::vector<char> resolved(size_t(text.size()) + 1);
    char* out = resolved.data();
    const char* const bytes = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        // Past the bound the rest is not looked at: the text is refused anyway.
        if (maxValues >= 0 && *values > maxValues)
            return false;
        switch (bytes[i]) {
        case '"': {
            const int start = i + 1;
            bool escaped = false;
            for (++i; i < size && bytes[i] != '"'; ++i) {
                if (bytes[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            if (levels.empty() || !levels.back().expectsKey)
                break;
            levels.back().expectsKey = false;
            const int length = std::min(i, size) - start;
            if (!escaped) {
                keys.push_back(Key{ bytes + start, length });
            } else {
                char* const key = out;
                unescape(bytes + start, length, &out);
                keys.push_back(Key{ key, int(out - key) });
            }
            break;
        }
        case '{':
        case '[':
            ++*values;
            levels.push_back(Level{ bytes[i] == '{', bytes[i] == '{', keys.size() });
            break;
        case '}':
        case ']':
            if (!levels.empty() && close())
                return true;
            break;
        case ',':
            ++*values;
            if (!levels.empty() && levels.back().object)
                levels.back().expectsKey = true;
            break;
        default:
            break;
        }
    }
    while (!levels.empty()) {
        if (close())
            return true;
    }
    return false;
}

} // namespace tq
