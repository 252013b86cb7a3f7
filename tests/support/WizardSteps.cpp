#include "support/WizardSteps.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace orvanetest {

int tickCameras(QWidget* wizard, const QStringList& ids)
{
    auto* list = wizard->findChild<QListWidget*>(QStringLiteral("nodeList"));
    if (!list)
        return 0;
    int ticked = 0;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (ids.contains(item->data(Qt::UserRole).toString())) {
            item->setCheckState(Qt::Checked);
            ++ticked;
        }
    }
    return ticked;
}

void pressWizardButton(QWizard& wizard, QWizard::WizardButton which)
{
    QAbstractButton* button = wizard.button(which);
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void chooseIntegration(QWizard& wizard, const char* buttonName)
{
    auto* button = wizard.currentPage()->findChild<QRadioButton*>(QLatin1String(buttonName));
    QVERIFY2(button && button->isVisible(), buttonName);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    QVERIFY(button->isChecked());
}

} // namespace orvanetest
