#include "core/TqMessageBox.h"

#include "cameramanagers/CoreManager.h"
#include "guitools/WindowFlags.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace {

bool insideDialog(QWidget* parent)
{
    return parent && qobject_cast<QDialog*>(parent->window());
}

} // namespace

TqMessageBox::TqMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent,
                           const QString& title)
    : QMessageBox(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons, parent)
{
    // Inside a dialog only that dialog waits for the answer; the program's
    // other windows go on.
    setModality(insideDialog(parent) ? Qt::WindowModal : Qt::ApplicationModal);
}

void TqMessageBox::setWindowModal()
{
    setModality(Qt::WindowModal);
}

void TqMessageBox::setModality(Qt::WindowModality modality)
{
    // New window flags make the box a new window, which loses the focus
    // its default button was given: Return would then press whichever
    // button comes first. The default is given back its focus.
    QPushButton* byDefault = defaultButton();
    setWindowModality(modality);
    // After the modality, which sets window flags of its own.
    setWindowFlags(tq::sheetDialogFlags(parentWidget()) | Qt::MSWindowsFixedSizeDialogHint);
    if (byDefault)
        setDefaultButton(byDefault);
}

TqMessageBox::~TqMessageBox() = default;

QMessageBox::StandardButton TqMessageBox::ask()
{
    exec();
    QAbstractButton* chosen = clickedButton();
    return chosen ? standardButton(chosen) : NoButton;
}

void TqMessageBox::setCameraText(const QString& text, const tq::NodeIDList& cameras)
{
    const QString lineBreak = QStringLiteral("<br>");
    // Camera names are camera-supplied: nodeNames escapes them, and the
    // text is rich text so that the escapes show as the names.
    setTextFormat(Qt::RichText);
    setText(text + (text.endsWith(lineBreak) ? QString() : lineBreak) + tq::CoreManager::nodeNames(cameras));
}

void TqMessageBox::critical(QWidget* parent, const QString& text, const QString& title)
{
    TqMessageBox box(Critical, text, Ok, parent, title);
    box.ask();
}

void TqMessageBox::information(QWidget* parent, const QString& text, const QString& title)
{
    TqMessageBox box(Information, text, Ok, parent, title);
    box.ask();
}

QMessageBox::StandardButton TqMessageBox::question(QWidget* parent, const QString& text, StandardButtons buttons,
                                                   StandardButton defaultButton, const QString& title)
{
    TqMessageBox box(Question, text, buttons, parent, title);
    if (defaultButton != NoButton)
        box.setDefaultButton(defaultButton);
    return box.ask();
}
