#pragma once

#include <QDialog>

namespace Ui {
class TqOperationMode;
}

// The dialog in which the user picks the operation mode of the cameras:
// 2 switched off (no recording, no messaging), 3 normal (as configured) or
// 4 alarm planner (by its time tables), and whether the choice goes to all
// cameras in use. It only presents and returns the choice; the caller runs
// it with exec() and applies it on Accepted.
class TqOperationMode : public QDialog
{
    Q_OBJECT
public:
    enum EMode { eSwitchedOff = 2, eNormal = 3, eAlarmPlanner = 4 };

    // Preselects the mode: 3 normal, 4 alarm planner, any other switched off.
    TqOperationMode(int mode, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqOperationMode() override;

    // 2, 3 or 4 by the checked radio button.
    int operationMode() const;
    // The apply-to-all box is checked (and shown).
    bool applyToAll() const;
    void setApplyToAllVisible(bool visible);

private:
    Ui::TqOperationMode* ui;
};
