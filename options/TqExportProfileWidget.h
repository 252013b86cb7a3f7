#pragma once

#include "options/TqProfileWidget.h"

#include <QPointer>
#include <QStringList>

class QButtonGroup;
class Ui_TqExportProfileWidget;

namespace tq {

// A counting-line export profile: name, counting lines, daily hours, days
// (tq::DayButton), export range and file format. Each edit is kept in a
// member the option template and the camera writer read, and reaches the
// dialog's setDirty().
class TqExportProfileWidget : public TqProfileWidget
{
    Q_OBJECT
public:
    // lines: the dialog's counting lines (copied; may be null); parent: the
    // report profiles dialog.
    TqExportProfileWidget(int index, const QString& name, QList<QListWidgetItem*>* lines, QWidget* parent);
    ~TqExportProfileWidget() override;

    Ui_TqExportProfileWidget* ui() const;

    // Export range: 0 current week, 1 last week, 2 current month, 3 last
    // month; -1 none chosen.
    void setExportSelection(int range);
    int exportSelection() const;
    // 0 CSV, 1 HTML; -1 none chosen.
    void setExportFormat(int format);
    int exportFormat() const;
    void setStartHour(int hour);
    int startHour() const;
    void setEndHour(int hour);
    int endHour() const;
    // Day values: "3", or "1-5" for a range.
    void setDayList(const QStringList& days);
    QStringList dayList() const;
    // Selected line ids, or "*" for all lines.
    void setSelectedLines(const QStringList& lines);
    QStringList lines() const;

    void setName(const QString& name) override;
    void setLines(QList<QListWidgetItem*>* lines) override;

    // The text of a day value: the day's name, " - " and the end day's name
    // for a range. A number outside 1 to 7 (camera data) shows as it is.
    QString dayText(const QString& value) const;

public slots:
    void exportSelectionChanged(int range);
    void exportFormatChanged(int format);
    void startHourChanged(int hour);
    void endHourChanged(int hour);
    void lineListChanged();
    void dayButtonClicked();
    void addButtonClicked();
    void profileNameChanged(const QString& name);

private:
    void collectDays();
    void appendDayButton(const QString& text, const QString& value);
    void copyLines(QList<QListWidgetItem*>* lines);

    Ui_TqExportProfileWidget* m_ui;
    QButtonGroup* m_rangeGroup;
    QButtonGroup* m_formatGroup;
    // The report profiles dialog (the page's parent moves to its tabs).
    QPointer<QWidget> m_profiles;
    int m_exportRange = -1;
    int m_exportFormat = -1;
    int m_dailyStart = 8;
    int m_dailyEnd = 20; // as the editor shows it
    QStringList m_days;
    QStringList m_lines;
    QStringList m_dayNames;
};

} // namespace tq
