/*
 * Joins the caller's text, the names of the failed cameras and the question into one modal box and
 * turns the answer into a bool.
 */
#include "wizard/BellCommitQuestion.h"

#include "cameramanagers/ConfigurationManager.h"
#include "core/TqMessageBox.h"

bool BellCommitQuestion::continueAnyway(QWidget* page, tq::ConfigurationManager* manager, const QString& text,
                                        const QString& question)
{
    manager->setQuiet();
    TqMessageBox box(QMessageBox::Question,
                     text + tq::CoreManager::nodeNames(manager->badNodes()) + QStringLiteral("<br>") + question,
                     QMessageBox::Ok | QMessageBox::Cancel, page);
    box.setObjectName(QStringLiteral("bellConfigurationFailure"));
    // Rich text makes the HTML break before the question a line break.
    box.setTextFormat(Qt::RichText);
    box.setWindowModal();
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape counts as Cancel, so it returns false.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.ask() == QMessageBox::Ok;
}
