#pragma once

#include <Qt>

class QWidget;

namespace tq {

// Window flags of the program's top-level windows: title, system menu,
// close, minimise and (when maximizable) maximise buttons.
Qt::WindowFlags windowFlags(bool maximizable);

// Window flags of dialogs: title, system menu, close and minimise buttons
// (Qt::WindowMinimizeButtonHint), with a maximise button when resizable.
Qt::WindowFlags dialogFlags(bool resizable);

// Window flags of message boxes and small questions that belong to one
// window: a dialog with title and close button only. The parent may be null.
Qt::WindowFlags sheetDialogFlags(QWidget* parent);

} // namespace tq
