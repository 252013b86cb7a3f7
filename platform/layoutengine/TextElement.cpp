/*
 * Shows a text label as a layout element and carries its settings to and from XML attributes.
 * Values read are bounded before they reach the label; a number that does not fit leaves the
 * present setting alone.
 */
#include "layoutengine/TextElement.h"

#include <QDomElement>
#include <QMouseEvent>

namespace tq {

namespace {
const int kMaxTextLength = 4096;
} // namespace

TextElement::TextElement(QWidget* parent)
    : QLabel(parent)
    , LayoutElement(kTextElement)
{
}

TextElement::~TextElement() = default;

QWidget* TextElement::widget()
{
    return this;
}

void TextElement::writeAttributes(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("text"), text());
    element.setAttribute(QStringLiteral("alignment"), int(alignment()));
    element.setAttribute(QStringLiteral("indent"), indent());
    element.setAttribute(QStringLiteral("wordWrap"), wordWrap() ? 1 : 0);
    if (!toolTip().isEmpty())
        element.setAttribute(QStringLiteral("toolTip"), toolTip());
    if (!objectName().isEmpty())
        element.setAttribute(QStringLiteral("objectName"), objectName());
}

void TextElement::readAttributes(const QDomElement& element)
{
    // A file's text is shown as it is, never as markup (no pictures or
    // links taken from a file).
    setTextFormat(Qt::PlainText);
    setText(element.attribute(QStringLiteral("text")).left(kMaxTextLength));
    bool ok = false;
    const int align = element.attribute(QStringLiteral("alignment")).toInt(&ok);
    // Zero, negative numbers and bits outside the alignment masks are ignored: 129 (128 + 1, left
    // and vertically centred) passes, 1024 does not.
    if (ok && align > 0 && (align & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == 0)
        setAlignment(Qt::Alignment(align));
    const int indentValue = element.attribute(QStringLiteral("indent")).toInt(&ok);
    // -1 is allowed because QLabel takes a negative indent as "work it out from the font". A
    // missing attribute fails the conversion, so the indent stays.
    if (ok && indentValue >= -1 && indentValue <= 1000)
        setIndent(indentValue);
    // Anything but "1", a missing attribute included, turns wrapping off.
    setWordWrap(element.attribute(QStringLiteral("wordWrap")) == QLatin1String("1"));
    setToolTip(element.attribute(QStringLiteral("toolTip")).left(kMaxTextLength));
    const QString name = element.attribute(QStringLiteral("objectName"));
    // Without a name in the file the present object name stays; a longer one is cut to 64
    // characters.
    if (!name.isEmpty())
        setObjectName(name.left(64));
}

void TextElement::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    event->accept();
}

void TextElement::layoutFocusChanged(bool focused)
{
    setFrameShape(focused ? QFrame::Box : QFrame::NoFrame);
}

} // namespace tq
