#include "core/TqPrefsPage.h"

TqPrefsPage::TqPrefsPage(QWidget* parent)
    : QWidget(parent)
    , dirty(false)
{
}

TqPrefsPage::~TqPrefsPage() = default;

bool TqPrefsPage::isDirty() const
{
    return dirty;
}

void TqPrefsPage::setDirty()
{
    dirty = true;
}

void TqPrefsPage::clearDirty()
{
    dirty = false;
}
