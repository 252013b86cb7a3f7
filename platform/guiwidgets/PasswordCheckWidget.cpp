/*
 * Rates a password by its length and its mix of characters and paints the rating as filled
 * segments. setPassword() puts the text through rate() and stores the resulting number, which
 * paintEvent() reads.
 */
#include "guiwidgets/PasswordCheckWidget.h"

#include <QPainter>

namespace tq {

namespace {

const int kShortest = 5;
const int kLong = 8;

int kindsOfCharacters(const QString& text)
{
    bool lower = false;
    bool upper = false;
    bool digit = false;
    bool other = false;
    for (const QChar c : text) {
        if (c.isLower())
            lower = true;
        else if (c.isUpper())
            upper = true;
        else if (c.isDigit())
            digit = true;
        else
            other = true;
    }
    // Blanks, punctuation and letters without case together make one kind, so the sum is 0 for an
    // empty text and at most 4.
    return int(lower) + int(upper) + int(digit) + int(other);
}

// Weak to strong: red, orange, yellow-green, green.
QColor ratingColour(int rating)
{
    switch (rating) {
    case 1: return QColor(0xd9, 0x53, 0x4f);
    case 2: return QColor(0xf0, 0xad, 0x4e);
    case 3: return QColor(0xb5, 0xc9, 0x34);
    default: return QColor(0x4c, 0xae, 0x4f);
    }
}

} // namespace

PasswordCheckWidget::PasswordCheckWidget(QWidget* parent)
    : QWidget(parent)
    , m_rating(0)
{
}

PasswordCheckWidget::~PasswordCheckWidget() = default;

int PasswordCheckWidget::rating() const
{
    return m_rating;
}

int PasswordCheckWidget::rate(const QString& password)
{
    if (password.size() < kShortest)
        return 0;
    const int kinds = kindsOfCharacters(password);
    // "abcdefgh" gets 1 + 1 + 0 + 0 = 2 and "Abc12" gets 1 + 0 + 1 + 1 = 3.
    return 1 + int(password.size() >= kLong) + int(kinds >= 2) + int(kinds >= 3);
}

QSize PasswordCheckWidget::sizeHint() const
{
    return QSize(100, 20);
}

void PasswordCheckWidget::setPassword(const QString& password)
{
    const int rating = rate(password);
    if (rating == m_rating)
        return;
    m_rating = rating;
    update();
}

void PasswordCheckWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int gap = 2;
    const int barHeight = qMin(height(), 8);
    const int top = (height() - barHeight) / 2;
    // A width of 100 gives (100 - 2 * 3) / 4 = 23 pixels; the 2 left over stay bare at the right.
    const int segment = qMax(1, (width() - gap * (kMaxRating - 1)) / kMaxRating);
    // Rating 0 gets the default colour, but then no segment is filled with it.
    const QColor filled = ratingColour(m_rating);
    const QColor empty = palette().color(QPalette::Mid);
    for (int i = 0; i < kMaxRating; ++i) {
        const QRect rect(i * (segment + gap), top, segment, barHeight);
        painter.fillRect(rect, i < m_rating ? filled : empty);
    }
}

} // namespace tq
