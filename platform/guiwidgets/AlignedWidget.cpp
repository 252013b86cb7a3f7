/*
 * Centres one or two widgets between equal stretches of a horizontal layout without margins.
 */
#include "guiwidgets/AlignedWidget.h"

#include <QHBoxLayout>

namespace tq {

AlignedWidget::AlignedWidget(QWidget* child, QWidget* second, QWidget* parent)
    : QWidget(parent)
    , m_child(child)
{
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    // The wrapper becomes the parent and deletes the widget with itself. The child must not be
    // null; the second may be.
    child->setParent(this);
    layout->addWidget(child);
    if (second) {
        second->setParent(this);
        layout->addWidget(second);
    }
    layout->addStretch();
}

AlignedWidget::~AlignedWidget() = default;

QWidget* AlignedWidget::child() const
{
    return m_child;
}

QString AlignedWidget::text() const
{
    return m_text;
}

void AlignedWidget::setText(const QString& text)
{
    m_text = text;
}

} // namespace tq
