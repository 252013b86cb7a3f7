/*
 * Tells the separator rows of a QComboBox by the marker Qt keeps in their item data, and passes
 * over them when entries are counted or looked up by data.
 */
#include "guiwidgets/ExtendedComboBox.h"

namespace tq {

namespace {

// QComboBox marks its separators with this role and value.
const int kSeparatorRole = Qt::AccessibleDescriptionRole;
const QLatin1String kSeparatorValue("separator");

} // namespace

ExtendedComboBox::ExtendedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

ExtendedComboBox::~ExtendedComboBox() = default;

void ExtendedComboBox::addSeparator()
{
    insertSeparator(count());
}

bool ExtendedComboBox::isSeparator(int index) const
{
    // The range check makes -1, the index of an empty selection, answer false.
    return index >= 0 && index < count() && itemData(index, kSeparatorRole).toString() == kSeparatorValue;
}

int ExtendedComboBox::entryCount() const
{
    int entries = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isSeparator(i))
            ++entries;
    }
    return entries;
}

bool ExtendedComboBox::setCurrentData(const QVariant& data, int role)
{
    for (int i = 0; i < count(); ++i) {
        // A separator has no user data, so without the first test an invalid QVariant would match
        // it.
        if (!isSeparator(i) && itemData(i, role) == data) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace tq
