/*
 * Sets up a vertical layout without margins or spacing, gives the widget a fixed-height size
 * policy and lets callers fill it.
 */
#include "doorstation/TqBellsWidget.h"

#include <QVBoxLayout>

TqBellsWidget::TqBellsWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

TqBellsWidget::~TqBellsWidget() = default;

QVBoxLayout* TqBellsWidget::bellsLayout() const
{
    return m_layout;
}
