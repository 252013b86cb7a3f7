#include "basis/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace tq {

namespace {

const QCollator& collator()
{
    // A collator is costly to make; one per thread, made anew when the
    // language of the interface changed.
    thread_local QCollator made;
    thread_local QLocale locale(QLocale::c());
    thread_local bool ready = false;
    const QLocale now;
    if (!ready || locale != now) {
        made = QCollator(now);
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        locale = now;
        ready = true;
    }
    return made;
}

// The run of digits or of other characters that starts at from.
QStringRef run(const QString& text, int from)
{
    const bool digits = text.at(from).isDigit();
    int end = from + 1;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return text.midRef(from, end - from);
}

// Numbers by their value, however many leading zeros they have.
int compareNumbers(QStringRef a, QStringRef b)
{
    while (a.size() > 1 && a.at(0) == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.at(0) == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int NameOrder::compare(const QString& a, const QString& b)
{
    // The collator's own numeric mode is not at work in every locale (the C
    // locale compares code points), so runs of digits are taken apart here.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringRef left = run(a, i);
        const QStringRef right = run(b, j);
        const bool numbers = left.at(0).isDigit() && right.at(0).isDigit();
        const int order = numbers ? compareNumbers(left, right)
                                  : collator().compare(left.toString(), right.toString());
        if (order != 0)
            return order < 0 ? -1 : 1;
        i += left.size();
        j += right.size();
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    const int exact = a.compare(b);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

} // namespace tq
