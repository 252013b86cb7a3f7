#pragma once

#include "TqTypes.h"

#include <QMessageBox>
#include <QString>

// The one form of the program's message boxes:
// - titled with the application name unless a title is given;
// - with the sheet flags of tq::sheetDialogFlags;
// - window-modal when the parent lies in a dialog (only that dialog is
//   blocked), else modal for the whole application, unless the caller asks
//   for window-modal with setWindowModal();
// - texts as the caller gives them, already translated in the caller's own
//   context: the box adds no text of its own.
//
// The statics cover the common cases; a box that needs more (an icon
// pixmap, relabelled buttons, an informative text) is built, adjusted with
// QMessageBox's setters and run with ask().
class TqMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    TqMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent,
                 const QString& title = QString());
    ~TqMessageBox() override;

    // Runs the box and returns the button chosen (Escape or the close
    // button choose the escape button); NoButton when none was chosen.
    StandardButton ask();

    // Blocks only the parent's window, wherever the parent lies (the sheet
    // flags stay).
    void setWindowModal();

    // Sets the text to a bulk result: the text, "<br>" unless the text ends
    // with one, then the cameras' names (escaped, one a line) as rich text.
    void setCameraText(const QString& text, const tq::NodeIDList& cameras);

    // An error: critical icon, OK.
    static void critical(QWidget* parent, const QString& text, const QString& title = QString());
    // A notice: information icon, OK.
    static void information(QWidget* parent, const QString& text, const QString& title = QString());
    // A question: question icon, the buttons given; returns the one chosen.
    static StandardButton question(QWidget* parent, const QString& text, StandardButtons buttons,
                                   StandardButton defaultButton = NoButton, const QString& title = QString());

private:
    void setModality(Qt::WindowModality modality);
};
