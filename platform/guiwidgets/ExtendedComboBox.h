#pragma once

#include <QComboBox>
#include <QVariant>

namespace tq {

// A combo box whose entries carry data and which may be divided by
// separators. Separators can be neither selected nor chosen with the keys.
class ExtendedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ExtendedComboBox(QWidget* parent = nullptr);
    ~ExtendedComboBox() override;

    // Appends a separator line after the last entry.
    void addSeparator();
    bool isSeparator(int index) const;
    // Number of entries that are not separators.
    int entryCount() const;

    // Selects the first entry carrying the data; false (selection kept)
    // when there is none.
    bool setCurrentData(const QVariant& data, int role = Qt::UserRole);
};

} // namespace tq
