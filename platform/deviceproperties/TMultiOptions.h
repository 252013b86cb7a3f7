#pragma once

#include "LogQt.h"

#include <QVector>

namespace tq {

// An option list of a camera property in which several options may be
// selected at once (the camera's sound names, the analytics shadow methods).
// The selection is a list of option indexes in the order they were selected.
template <typename T>
class TMultiOptions
{
public:
    TMultiOptions() {}
    explicit TMultiOptions(const QVector<T>& options, const QVector<int>& selected = QVector<int>())
        : m_options(options)
        , m_selected(selected)
    {
    }

    // Selects the first option equal to value; a value that is not offered is
    // appended first. A value already selected is not selected twice.
    void select(const T& value)
    {
        int index = m_options.indexOf(value);
        if (index < 0) {
            m_options.append(value);
            index = m_options.size() - 1;
        }
        if (!m_selected.contains(index))
            m_selected.append(index);
    }

    // Empties the selection; the options stay.
    void clearSelection() { m_selected.clear(); }

    // One value per selected index, in selection order. An index outside the
    // options gives the empty value and an error line; the others are still
    // filled.
    QVector<T> getSelectedValues() const
    {
        QVector<T> values;
        values.reserve(m_selected.size());
        for (int index : m_selected) {
            if (index >= 0 && index < m_options.size()) {
                values.append(m_options.at(index));
            } else {
                TQ_LOG(3) << L"TMultiOptions<T>::getSelectedValues() -> index out of bounds!";
                values.append(T());
            }
        }
        return values;
    }

    const QVector<T>& options() const { return m_options; }
    void setOptions(const QVector<T>& options) { m_options = options; }
    int count() const { return m_options.size(); }
    const QVector<int>& selectedIndexes() const { return m_selected; }
    void setSelectedIndexes(const QVector<int>& selected) { m_selected = selected; }

    bool operator==(const TMultiOptions& other) const
    {
        return m_options == other.m_options && m_selected == other.m_selected;
    }
    bool operator!=(const TMultiOptions& other) const { return !(*this == other); }

private:
    QVector<T> m_options;
    QVector<int> m_selected;
};

} // namespace tq
