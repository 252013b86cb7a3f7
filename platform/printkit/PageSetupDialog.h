#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QString>

class QComboBox;
class QDoubleSpinBox;

namespace tq {

// Page size, orientation and margin of printed pages. The set-up is kept
// as a short text (see toSetupString) in the settings.
class PageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PageSetupDialog(const QPageLayout& layout, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PageSetupDialog() override;

    QPageLayout pageLayout() const;

    // "<page size>;<portrait|landscape>;<margin in mm>", e.g. "A4;portrait;10".
    static QString toSetupString(const QPageLayout& layout);
    // Reads such a text; anything unreadable gives A4, portrait, 10 mm.
    static QPageLayout fromSetupString(const QString& setup);

private:
    QComboBox* m_size;
    QComboBox* m_orientation;
    QDoubleSpinBox* m_margin;
};

} // namespace tq
