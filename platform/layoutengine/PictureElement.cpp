/*
 * Shows a still picture or an animation as a layout element and carries its settings to and from
 * XML attributes. The picture's path is kept beside the label because a pixmap does not know where
 * it came from, and writeAttributes() needs it. An animation is not among the attributes.
 */
#include "layoutengine/PictureElement.h"

#include "LogQt.h"

#include <QDomElement>
#include <QMouseEvent>
#include <QMovie>

namespace tq {

namespace {
const int kMaxTextLength = 4096;
} // namespace

PictureElement::PictureElement(QWidget* parent)
    : QLabel(parent)
    , LayoutElement(kPictureElement)
{
}

PictureElement::~PictureElement() = default;

QWidget* PictureElement::widget()
{
    return this;
}

void PictureElement::setPixmap(const QString& path)
{
    // The path is kept even when loading fails, so the layout is written back with the same path.
    m_path = path;
    if (path.isEmpty()) {
        clear();
        return;
    }
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        TQ_LOG(2) << L"PictureElement::setPixmap - no picture in " << path;
    QLabel::setPixmap(pixmap);
}

QString PictureElement::pixmapPath() const
{
    return m_path;
}

void PictureElement::setAnimation(const QString& path)
{
    // The guarded pointer turns null with this delete, so the branch for an empty path leaves
    // animation() returning null.
    delete m_movie;
    if (path.isEmpty()) {
        setMovie(nullptr);
        return;
    }
    m_movie = new QMovie(path, QByteArray(), this);
    if (!m_movie->isValid())
        TQ_LOG(2) << L"PictureElement::setAnimation - no animation in " << path;
    setMovie(m_movie);
    m_movie->start();
}

QMovie* PictureElement::animation() const
{
    return m_movie;
}

void PictureElement::writeAttributes(QDomElement& element) const
{
    if (!m_path.isEmpty())
        element.setAttribute(QStringLiteral("pixmap"), m_path);
    element.setAttribute(QStringLiteral("alignment"), int(alignment()));
    if (!statusTip().isEmpty())
        element.setAttribute(QStringLiteral("statusTip"), statusTip());
    if (!toolTip().isEmpty())
        element.setAttribute(QStringLiteral("toolTip"), toolTip());
}

void PictureElement::readAttributes(const QDomElement& element)
{
    const QString path = element.attribute(QStringLiteral("pixmap"));
    // Only the program's own resources: a file's path from a layouts file
    // is not followed.
    if (path.startsWith(QLatin1String(":/")) && path.size() <= 256)
        setPixmap(path);
    else if (!path.isEmpty())
        TQ_LOG(2) << L"PictureElement::readAttributes - picture outside the resources ignored";
    bool ok = false;
    const int align = element.attribute(QStringLiteral("alignment")).toInt(&ok);
    // Bits outside the two alignment masks reject the number: 132 (128 + 4, centred both ways) is
    // taken, 512 is not. A missing attribute fails the conversion and keeps the present alignment.
    if (ok && align > 0 && (align & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == 0)
        setAlignment(Qt::Alignment(align));
    // Unlike the alignment, a missing tip clears the present one.
    setStatusTip(element.attribute(QStringLiteral("statusTip")).left(kMaxTextLength));
    setToolTip(element.attribute(QStringLiteral("toolTip")).left(kMaxTextLength));
}

void PictureElement::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    // Accepting keeps the double click from going on to the parent widget.
    event->accept();
}

void PictureElement::layoutFocusChanged(bool focused)
{
    setFrameShape(focused ? QFrame::Box : QFrame::NoFrame);
}

} // namespace tq
