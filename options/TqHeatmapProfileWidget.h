#pragma once

#include "options/TqProfileWidget.h"

class QButtonGroup;
class Ui_TqHeatmapProfileWidget;

namespace tq {

// A heatmap report profile: name, range (current or last day), daily hours
// (kept as hhmm), value range, transparency and legend. Each edit is kept
// in a member and reaches the dialog's setDirty().
class TqHeatmapProfileWidget : public TqProfileWidget
{
    Q_OBJECT
public:
    TqHeatmapProfileWidget(int index, const QString& name, QWidget* parent);
    ~TqHeatmapProfileWidget() override;

    Ui_TqHeatmapProfileWidget* ui() const;

    // 0 current day, 1 last day; -1 none chosen.
    void setExportSelection(int range);
    int exportSelection() const;
    // hhmm; the editors show whole hours.
    void setStart(int hhmm);
    int start() const;
    void setEnd(int hhmm);
    int end() const;
    void setMin(int value);
    int min() const;
    void setMax(int value);
    int max() const;
    void setTransparency(int value);
    int transparency() const;
    void setLegend(bool on);
    bool legend() const;

    void setName(const QString& name) override;

public slots:
    void exportSelectionChanged(int range);
    void startChanged(int hour);
    void endChanged(int hour);
    void minChanged(int value);
    void maxChanged(int value);
    void transparencyChanged(int value);
    void legendChanged(int state);
    void profileNameChanged(const QString& name);

private:
    Ui_TqHeatmapProfileWidget* m_ui;
    QButtonGroup* m_rangeGroup;
    int m_range = -1;
    int m_start = 800;
    int m_end = 2000; // as the editor shows it
    int m_min = 0;
    int m_max = 100;
    int m_transparency = 20;
    bool m_legend = false;
};

} // namespace tq
