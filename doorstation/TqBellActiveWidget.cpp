/*
 * Puts a bell's title and its on/off check box in one line of fixed height, and passes each toggle
 * of the box on as rulesChanged.
 */
#include "doorstation/TqBellActiveWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include <algorithm>

TqBellActiveWidget::TqBellActiveWidget(int bell, bool active, bool showTitle, QWidget* parent)
    : QWidget(parent)
    , m_bell(bell)
    , m_title(new QLabel(bell == 0 ? tr("<b>Camera Doorbell:</b>") : tr("<b>Doorbell %1:</b>").arg(bell), this))
    , m_active(new QCheckBox(tr("Call the following remote stations:"), this))
{
    m_title->setObjectName(QStringLiteral("bellTitleLabel"));
    m_active->setObjectName(QStringLiteral("bellActiveCheckBox"));
    m_active->setChecked(active);

    auto* layout = new QHBoxLayout(this);
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    layout->setContentsMargins(side, 0, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    // The hidden title must be hidden explicitly: it is still a child of this widget and would
    // otherwise appear at its top left corner.
    if (showTitle)
        layout->addWidget(m_title);
    else
        m_title->hide();
    layout->addWidget(m_active);
    layout->addStretch();

    // A title that is not shown does not count towards the height, so the line is then as tall as
    // the check box needs.
    const int tallest = std::max(showTitle ? m_title->sizeHint().height() : 0, m_active->sizeHint().height());
    setFixedHeight(tallest + style()->pixelMetric(QStyle::PM_LayoutTopMargin) + 4);

    connect(m_active, &QCheckBox::toggled, this, &TqBellActiveWidget::rulesChanged);
}

TqBellActiveWidget::~TqBellActiveWidget() = default;

bool TqBellActiveWidget::isActive() const
{
    return m_active->isChecked();
}
