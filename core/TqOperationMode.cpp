/*
 * Shows a mode number as one checked radio button and reads the checked button back as a number.
 * No member keeps the number, so operationMode() reflects the buttons at the moment of the call
 * and must be asked before the dialog is deleted.
 */
#include "core/TqOperationMode.h"

#include "ui_TqOperationMode.h"

#include <QLayout>
#include <QPushButton>

TqOperationMode::TqOperationMode(int mode, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::TqOperationMode)
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setDefault(true);
    switch (mode) {
    case eNormal:
        ui->normalModeRadioButton->setChecked(true);
        break;
    case eAlarmPlanner:
        ui->timeTableModeRadioButton->setChecked(true);
        break;
    default:
        ui->offModeRadioButton->setChecked(true);
        break;
    }
}

TqOperationMode::~TqOperationMode()
{
    delete ui;
}

int TqOperationMode::operationMode() const
{
    if (ui->offModeRadioButton->isChecked())
        return eSwitchedOff;
    if (ui->normalModeRadioButton->isChecked())
        return eNormal;
    if (ui->timeTableModeRadioButton->isChecked())
        return eAlarmPlanner;
    return eSwitchedOff;
}

// isHidden() is true only for a box hidden itself; isVisible() would also be false once the dialog
// has closed, which is when the caller asks.
bool TqOperationMode::applyToAll() const
{
    // A hidden box is no choice of the user.
    return ui->toAllCheckBox->isChecked() && !ui->toAllCheckBox->isHidden();
}

void TqOperationMode::setApplyToAllVisible(bool visible)
{
    ui->toAllCheckBox->setVisible(visible);
}
