#include "appscreens/ExportContainer.h"

#include "basis/LogQt.h"

namespace tq {

ExportContainer::ExportContainer()
    : QObject(nullptr)
    , m_count(0)
{
}

ExportContainer::~ExportContainer() = default;

ExportContainer* ExportContainer::get()
{
    static ExportContainer container;
    return &container;
}

int ExportContainer::count() const
{
    return m_count;
}

bool ExportContainer::isEmpty() const
{
    return m_count == 0;
}

void ExportContainer::setCount(int count)
{
    const int value = qMax(0, count);
    if (value == m_count)
        return;
    m_count = value;
    emit countChanged(m_count);
}

void ExportContainer::clear()
{
    if (m_count > 0)
        TQ_LOG(1) << L"tq::ExportContainer::clear - aborting " << m_count << L" export(s)";
    setCount(0);
}

} // namespace tq
