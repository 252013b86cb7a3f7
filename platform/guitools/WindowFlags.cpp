/*
 * Puts together the window flags for three kinds of window. Each set contains
 * Qt::CustomizeWindowHint, which turns off the default title bar hints, so a button has to be
 * named here to be asked for.
 */
#include "guitools/WindowFlags.h"

namespace tq {

Qt::WindowFlags windowFlags(bool maximizable)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

Qt::WindowFlags dialogFlags(bool resizable)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    if (resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

Qt::WindowFlags sheetDialogFlags(QWidget* parent)
{
    // The result is the same for any parent, null included.
    Q_UNUSED(parent)
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

} // namespace tq
