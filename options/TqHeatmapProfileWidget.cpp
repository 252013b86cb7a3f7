/*
 * Edits one heatmap report profile, keeping each setting in a member and showing it in a form
 * widget. A setter stores the member and then updates its widget; a user's edit runs the matching
 * slot, which stores the member only, and the getters read the members. The daily hours are the
 * one setting whose stored form differs from the shown one, so their setters and slots convert
 * between hhmm and whole hours.
 */
#include "options/TqHeatmapProfileWidget.h"

#include "ui_TqHeatmapProfileWidget.h"

#include "basis/Connect.h"

#include <QButtonGroup>

namespace tq {

TqHeatmapProfileWidget::TqHeatmapProfileWidget(int index, const QString& name, QWidget* parent)
    : TqProfileWidget(index, name, QStringLiteral("hep_"), parent)
    , m_ui(new Ui_TqHeatmapProfileWidget)
    , m_rangeGroup(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    // These ids are what idClicked(int) passes on and what m_range stores, so they must stay in
    // step with the values callers give to setExportSelection().
    m_rangeGroup->addButton(m_ui->currentRadioButton, 0);
    m_rangeGroup->addButton(m_ui->lastRadioButton, 1);
    connectEdits({
        { m_rangeGroup, SIGNAL(idClicked(int)), SLOT(exportSelectionChanged(int)) },
        { m_ui->startSpinBox, SIGNAL(valueChanged(int)), SLOT(startChanged(int)) },
        { m_ui->endSpinBox, SIGNAL(valueChanged(int)), SLOT(endChanged(int)) },
        { m_ui->minimumSpinBox, SIGNAL(valueChanged(int)), SLOT(minChanged(int)) },
        { m_ui->maximumSpinBox, SIGNAL(valueChanged(int)), SLOT(maxChanged(int)) },
        { m_ui->transparencySpinBox, SIGNAL(valueChanged(int)), SLOT(transparencyChanged(int)) },
        { m_ui->legendCheckBox, SIGNAL(stateChanged(int)), SLOT(legendChanged(int)) },
        { m_ui->nameLineEdit, SIGNAL(textChanged(QString)), SLOT(profileNameChanged(QString)) },
    }, parent);
    setName(name);
}

TqHeatmapProfileWidget::~TqHeatmapProfileWidget()
{
    delete m_ui;
}

Ui_TqHeatmapProfileWidget* TqHeatmapProfileWidget::ui() const
{
    return m_ui;
}

void TqHeatmapProfileWidget::setName(const QString& name)
{
    showName(m_ui->nameLineEdit, name);
}

void TqHeatmapProfileWidget::profileNameChanged(const QString& name)
{
    setName(name);
}

void TqHeatmapProfileWidget::setExportSelection(int range)
{
    m_range = range;
    // A range without a button, such as -1, finds null here and checks nothing.
    if (QAbstractButton* button = m_rangeGroup->button(range))
        button->setChecked(true);
}

int TqHeatmapProfileWidget::exportSelection() const
{
    return m_range;
}

void TqHeatmapProfileWidget::exportSelectionChanged(int range)
{
    m_range = range;
}

void TqHeatmapProfileWidget::setStart(int hhmm)
{
    // 1700 is stored as it is and shown as 17. The member is set directly because the spin box
    // stays silent when it already shows that hour.
    m_start = hhmm;
    m_ui->startSpinBox->setValue(hhmm / 100);
}

int TqHeatmapProfileWidget::start() const
{
    return m_start;
}

void TqHeatmapProfileWidget::startChanged(int hour)
{
    // The way back from the editor: hour 9 is stored as 900.
    m_start = hour * 100;
}

void TqHeatmapProfileWidget::setEnd(int hhmm)
{
    m_end = hhmm;
    m_ui->endSpinBox->setValue(hhmm / 100);
}

int TqHeatmapProfileWidget::end() const
{
    return m_end;
}

void TqHeatmapProfileWidget::endChanged(int hour)
{
    // Same scale as the start, so 20 becomes 2000 and the two can be compared as numbers.
    m_end = hour * 100;
}

void TqHeatmapProfileWidget::setMin(int value)
{
    m_min = value;
    m_ui->minimumSpinBox->setValue(value);
}

int TqHeatmapProfileWidget::min() const
{
    return m_min;
}

void TqHeatmapProfileWidget::minChanged(int value)
{
    m_min = value;
}

void TqHeatmapProfileWidget::setMax(int value)
{
    m_max = value;
    m_ui->maximumSpinBox->setValue(value);
}

int TqHeatmapProfileWidget::max() const
{
    return m_max;
}

void TqHeatmapProfileWidget::maxChanged(int value)
{
    m_max = value;
}

void TqHeatmapProfileWidget::setTransparency(int value)
{
    m_transparency = value;
    m_ui->transparencySpinBox->setValue(value);
}

int TqHeatmapProfileWidget::transparency() const
{
    return m_transparency;
}

void TqHeatmapProfileWidget::transparencyChanged(int value)
{
    m_transparency = value;
}

void TqHeatmapProfileWidget::setLegend(bool on)
{
    m_legend = on;
    m_ui->legendCheckBox->setChecked(on);
}

bool TqHeatmapProfileWidget::legend() const
{
    return m_legend;
}

void TqHeatmapProfileWidget::legendChanged(int state)
{
    // stateChanged passes a Qt::CheckState, not a bool. Comparing with Qt::Checked makes a partly
    // checked box count as off, where a plain conversion would count it as on.
    m_legend = state == Qt::Checked;
}

} // namespace tq
