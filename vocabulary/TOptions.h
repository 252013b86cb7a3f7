#pragma once

#include "LogQt.h"
#include "LogStream.h"

#include <QString>
#include <QVector>

namespace tq {

namespace detail {
template <typename T> struct OptionsName;
template <> struct OptionsName<int> { static const wchar_t* text() { return L"tq::TOptions<int>"; } };
template <> struct OptionsName<QString> { static const wchar_t* text() { return L"tq::TOptions<class QString>"; } };
} // namespace detail

// An option list in which a camera property offers its allowed values, with
// one selected index. An index outside 0 .. count-1 selects nothing valid.
template <typename T>
class TOptions
{
public:
    TOptions() : m_selected(-1), m_empty() {}
    explicit TOptions(const QVector<T>& options, int selected = -1, const T& empty = T())
        : m_selected(selected), m_empty(empty), m_options(options) {}

    // Selects the first option equal to value; a value that is not offered is
    // appended and selected.
    void setSelectedValue(const T& value)
    {
        for (int i = 0; i < m_options.size(); ++i) {
            if (m_options.at(i) == value) {
                m_selected = i;
                return;
            }
        }
        m_options.append(value);
        m_selected = m_options.size() - 1;
    }

    // The selected option, or the empty value when nothing valid is selected.
    const T& getSelectedValue() const
    {
        if (m_selected >= 0 && m_selected < m_options.size())
            return m_options.at(m_selected);
        TQ_LOG(1) << detail::OptionsName<T>::text() << L"::getSelectedValue" << L" -> returning empty value ";
        return m_empty;
    }

    // Whether the selected index names one of the options.
    bool hasValidSelection() const { return m_selected >= 0 && m_selected < m_options.size(); }

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index) { m_selected = index; }
    const T& emptyValue() const { return m_empty; }
    void setEmptyValue(const T& value) { m_empty = value; }
    const QVector<T>& options() const { return m_options; }
    void setOptions(const QVector<T>& options) { m_options = options; }
    int count() const { return m_options.size(); }
    bool contains(const T& value) const { return m_options.contains(value); }

    bool operator==(const TOptions& other) const
    {
        return m_selected == other.m_selected && m_empty == other.m_empty && m_options == other.m_options;
    }
    bool operator!=(const TOptions& other) const { return !(*this == other); }

private:
    int m_selected;
    T m_empty;
    QVector<T> m_options;
};

} // namespace tq
