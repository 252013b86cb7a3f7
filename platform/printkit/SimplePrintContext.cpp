/*
 * Supplies the pages and their drawing to the base class's print run. pages() answers the added
 * images or a fresh picture of the widget, and paintPage() divides the area it is given into
 * header, image and footer.
 */
#include "printkit/SimplePrintContext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace tq {

SimplePrintContext::SimplePrintContext(const QString& title, QPaintDevice* device, QWidget* parent)
    : AbstractPrintContext(title, device, parent)
{
}

SimplePrintContext::~SimplePrintContext() = default;

QList<AbstractPrintContext::Page> SimplePrintContext::pages() const
{
    if (!m_pages.isEmpty())
        return m_pages;
    // The picture is taken at the time of the call and carries the job's title as its header.
    QList<Page> own;
    // Only widgets can be grabbed; other devices give nothing to print.
    if (auto* widget = dynamic_cast<QWidget*>(paintDevice()))
        own.append(Page{ widget->grab().toImage(), title(), QString() });
    return own;
}

void SimplePrintContext::paintPage(QPainter& painter, const QRectF& area, const Page& page) const
{
    QFont font = painter.font();
    font.setPointSizeF(10.0);
    painter.setFont(font);
    // Measured for the painter's device, so that the line height fits the resolution of the
    // printer or PDF.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.height() * 1.5;
    QRectF imageArea = area;
    if (!page.header.isEmpty()) {
        painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         page.header);
        imageArea.setTop(area.top() + line);
    }
    if (!page.footer.isEmpty()) {
        painter.drawText(QRectF(area.left(), area.bottom() - line, area.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, page.footer);
        imageArea.setBottom(area.bottom() - line);
    }
    // Header and footer strips may use up a very low area, leaving no room for an image.
    if (page.image.isNull() || imageArea.isEmpty())
        return;
    // A 640 x 480 image in a 2000 x 1200 area grows by 2.5 to 1600 x 1200 and moves 200 to the
    // right; spare height stays below it.
    QSizeF size = page.image.size();
    size.scale(imageArea.size(), Qt::KeepAspectRatio);
    const QRectF target(imageArea.left() + (imageArea.width() - size.width()) / 2.0, imageArea.top(), size.width(),
                        size.height());
    painter.drawImage(target, page.image);
}

} // namespace tq
