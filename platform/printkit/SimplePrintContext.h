#pragma once

#include "printkit/AbstractPrintContext.h"

namespace tq {

// Prints each added image scaled to the page, with its header above and its
// footer below. Without images it prints a picture of the paint device
// when that is a widget.
class SimplePrintContext : public AbstractPrintContext
{
    Q_OBJECT
public:
    SimplePrintContext(const QString& title, QPaintDevice* device, QWidget* parent);
    ~SimplePrintContext() override;

protected:
    QList<Page> pages() const override;
    void paintPage(QPainter& painter, const QRectF& area, const Page& page) const override;
};

} // namespace tq
