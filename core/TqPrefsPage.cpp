/*
 * Keeps a page's dirty mark and last refusal reason; refuse() and applied() set the reason and
 * supply apply()'s result, while the dirty mark is cleared separately through clearDirty().
 */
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

QString TqPrefsPage::refusal() const
{
    return m_refusal;
}

void TqPrefsPage::setDirty()
{
    dirty = true;
}

void TqPrefsPage::clearDirty()
{
    dirty = false;
}

bool TqPrefsPage::refuse(const QString& reason)
{
    m_refusal = reason;
    return false;
}

bool TqPrefsPage::applied()
{
    m_refusal.clear();
    return true;
}
