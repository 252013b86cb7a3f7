/*
 * Edits one counting-line export profile and keeps its state in members beside the widgets. The
 * setters store the member and then move the widget to match; edits of range, format and hours
 * come in through slots that store the member alone, so the value getters never have to read a
 * widget. Days work the other way round: their buttons are made at run time, and collectDays()
 * rebuilds the day list from the preview layout. The line list holds copies of the caller's items,
 * and setLines() restores the selection from the stored ids after a refill.
 */
#include "options/TqExportProfileWidget.h"

#include "ui_TqExportProfileWidget.h"

#include "basis/Connect.h"
#include "options/DayButton.h"

#include <QButtonGroup>

namespace tq {

// The parent is also kept as m_profiles, because day buttons do not exist yet when connectEdits()
// runs and dayButtonClicked() has to report their changes itself.
TqExportProfileWidget::TqExportProfileWidget(int index, const QString& name, QList<QListWidgetItem*>* lines,
                                             QWidget* parent)
    : TqProfileWidget(index, name, QStringLiteral("sep_"), parent)
    , m_ui(new Ui_TqExportProfileWidget)
    , m_rangeGroup(new QButtonGroup(this))
    , m_formatGroup(new QButtonGroup(this))
    , m_profiles(parent)
    , m_dayNames{ tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday"),
                  tr("Sunday") }
{
    m_ui->setupUi(this);
    // The button ids are the very values kept in m_exportRange and m_exportFormat, since
    // idClicked(int) hands the id straight to the slot. Renumbering a button changes what the
    // getters return.
    m_rangeGroup->addButton(m_ui->currentWeekRadioButton, 0);
    m_rangeGroup->addButton(m_ui->lastWeekRadioButton, 1);
    m_rangeGroup->addButton(m_ui->currentMonthRadioButton, 2);
    m_rangeGroup->addButton(m_ui->lastMonthRadioButton, 3);
    m_formatGroup->addButton(m_ui->csvRadioButton, 0);
    m_formatGroup->addButton(m_ui->htmlRadioButton, 1);
    copyLines(lines);

    connectEdits({
        { m_ui->lineListWidget, SIGNAL(itemSelectionChanged()), SLOT(lineListChanged()) },
        { m_rangeGroup, SIGNAL(idClicked(int)), SLOT(exportSelectionChanged(int)) },
        { m_formatGroup, SIGNAL(idClicked(int)), SLOT(exportFormatChanged(int)) },
        { m_ui->addPushButton, SIGNAL(clicked()), SLOT(addButtonClicked()) },
        { m_ui->startSpinBox, SIGNAL(valueChanged(int)), SLOT(startHourChanged(int)) },
        { m_ui->endSpinBox, SIGNAL(valueChanged(int)), SLOT(endHourChanged(int)) },
        { m_ui->nameLineEdit, SIGNAL(textChanged(QString)), SLOT(profileNameChanged(QString)) },
    }, parent);
    setName(name);
}

TqExportProfileWidget::~TqExportProfileWidget()
{
    // The child widgets belong to this widget; the form object only points to them and needs its
    // own delete.
    delete m_ui;
}

Ui_TqExportProfileWidget* TqExportProfileWidget::ui() const
{
    return m_ui;
}

void TqExportProfileWidget::setName(const QString& name)
{
    showName(m_ui->nameLineEdit, name);
}

void TqExportProfileWidget::profileNameChanged(const QString& name)
{
    setName(name);
}

// ---- Range, format, hours --------------------------------------------------------------

void TqExportProfileWidget::setExportSelection(int range)
{
    // setChecked() does not emit idClicked, so the member is set here. An id without a button,
    // such as -1, is stored and leaves the buttons alone.
    m_exportRange = range;
    if (QAbstractButton* button = m_rangeGroup->button(range))
        button->setChecked(true);
}

int TqExportProfileWidget::exportSelection() const
{
    return m_exportRange;
}

void TqExportProfileWidget::exportSelectionChanged(int range)
{
    m_exportRange = range;
}

void TqExportProfileWidget::setExportFormat(int format)
{
    m_exportFormat = format;
    if (QAbstractButton* button = m_formatGroup->button(format))
        button->setChecked(true);
}

int TqExportProfileWidget::exportFormat() const
{
    return m_exportFormat;
}

void TqExportProfileWidget::exportFormatChanged(int format)
{
    m_exportFormat = format;
}

void TqExportProfileWidget::setStartHour(int hour)
{
    // The spin box emits valueChanged only when its value really changes, so setting the hour it
    // already shows would not reach startHourChanged().
    m_dailyStart = hour;
    m_ui->startSpinBox->setValue(hour);
}

int TqExportProfileWidget::startHour() const
{
    return m_dailyStart;
}

void TqExportProfileWidget::startHourChanged(int hour)
{
    m_dailyStart = hour;
}

void TqExportProfileWidget::setEndHour(int hour)
{
    m_dailyEnd = hour;
    m_ui->endSpinBox->setValue(hour);
}

int TqExportProfileWidget::endHour() const
{
    return m_dailyEnd;
}

void TqExportProfileWidget::endHourChanged(int hour)
{
    m_dailyEnd = hour;
}

// ---- Days ------------------------------------------------------------------------------

QString TqExportProfileWidget::dayText(const QString& value) const
{
    // Only the first two parts count: "1-5" gives "Monday - Friday", while "3" has no second part
    // and gives "Wednesday".
    const QStringList parts = value.split(QLatin1Char('-'));
    const auto name = [this](const QString& part) {
        bool number = false;
        const int day = part.toInt(&number);
        // Days count from 1 and the list from 0, so day 5 reads index 4, Friday. A 9, or text that
        // is no number, comes back unchanged.
        return number && day >= 1 && day <= m_dayNames.size() ? m_dayNames.at(day - 1) : part;
    };
    QString text = name(parts.value(0));
    if (parts.size() > 1)
        text += QStringLiteral(" - ") + name(parts.at(1));
    return text;
}

void TqExportProfileWidget::appendDayButton(const QString& text, const QString& value)
{
    auto* button = new DayButton(text, value, this);
    connect(button, &DayButton::clicked, this, &TqExportProfileWidget::dayButtonClicked);
    m_ui->previewLayout->addWidget(button);
}

void TqExportProfileWidget::addButtonClicked()
{
    // The value "0" marks a button with no day picked yet; collectDays() passes over it, so it
    // does not reach dayList().
    appendDayButton(tr("- no selection -"), QStringLiteral("0"));
    collectDays();
}

void TqExportProfileWidget::dayButtonClicked()
{
    auto* button = qobject_cast<DayButton*>(sender());
    if (!button)
        return;
    // An empty value means the button is to go. It is still emitting the signal that led here, so
    // deleteLater() puts off its end until control is back in the event loop, and hide() takes it
    // off the screen meanwhile.
    if (button->value().isEmpty()) {
        m_ui->previewLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    collectDays();
    if (m_profiles)
        QMetaObject::invokeMethod(m_profiles, "setDirty");
}

void TqExportProfileWidget::collectDays()
{
    m_days.clear();
    for (int item = 0; item < m_ui->previewLayout->count(); ++item) {
        // An item without a widget, such as a spacer, gives null and is passed over. Layout order
        // becomes list order.
        auto* button = qobject_cast<DayButton*>(m_ui->previewLayout->itemAt(item)->widget());
        if (button && button->value() != QLatin1String("0") && !button->value().isEmpty())
            m_days.append(button->value());
    }
}

void TqExportProfileWidget::setDayList(const QStringList& days)
{
    // takeAt() hands over the layout item, which does not own its widget, so both are deleted. It
    // returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_ui->previewLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_days = days;
    for (const QString& value : days) {
        if (value.isEmpty())
            break;
        appendDayButton(dayText(value), value);
    }
}

QStringList TqExportProfileWidget::dayList() const
{
    return m_days;
}

// ---- Counting lines --------------------------------------------------------------------

void TqExportProfileWidget::copyLines(QList<QListWidgetItem*>* lines)
{
    if (!lines)
        return;
    // A QListWidgetItem can sit in only one list widget, so each line is copied; the list widget
    // owns the copy.
    for (const QListWidgetItem* item : *lines)
        m_ui->lineListWidget->addItem(new QListWidgetItem(*item));
}

void TqExportProfileWidget::setLines(QList<QListWidgetItem*>* lines)
{
    {
        // Keeps lineListChanged() from overwriting m_lines during the refill, as the stored ids
        // are needed to select the new rows.
        const QSignalBlocker blocker(m_ui->lineListWidget);
        m_ui->lineListWidget->clear();
        copyLines(lines);
    }
    setSelectedLines(m_lines);
}

void TqExportProfileWidget::lineListChanged()
{
    const QList<QListWidgetItem*> selected = m_ui->lineListWidget->selectedItems();
    m_lines.clear();
    if (selected.size() == m_ui->lineListWidget->count()) {
        m_lines.append(QStringLiteral("*"));
        return;
    }
    for (const QListWidgetItem* item : selected)
        m_lines.append(QString::number(item->data(Qt::UserRole).toInt()));
}

void TqExportProfileWidget::setSelectedLines(const QStringList& lines)
{
    m_lines = lines;
    const bool all = !lines.isEmpty() && lines.first() == QLatin1String("*");
    // The argument may be m_lines itself, as in setLines(). Without the blocker, the first
    // setSelected() could run lineListChanged() and change the list while it is still being
    // searched.
    const QSignalBlocker blocker(m_ui->lineListWidget);
    for (int row = 0; row < m_ui->lineListWidget->count(); ++row) {
        QListWidgetItem* item = m_ui->lineListWidget->item(row);
        item->setSelected(all || lines.contains(QString::number(item->data(Qt::UserRole).toInt())));
    }
}

QStringList TqExportProfileWidget::lines() const
{
    return m_lines;
}

} // namespace tq
