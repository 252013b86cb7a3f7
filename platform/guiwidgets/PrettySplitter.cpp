/*
 * Sets up a splitter with a handle 6 pixels wide whose panes the user cannot drag shut.
 */
#include "guiwidgets/PrettySplitter.h"

namespace tq {

PrettySplitter::PrettySplitter(QWidget* parent) : PrettySplitter(Qt::Horizontal, parent)
{
}

PrettySplitter::PrettySplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setHandleWidth(6);
    setChildrenCollapsible(false);
}

PrettySplitter::~PrettySplitter() = default;

} // namespace tq
