/*
 * Lets the user pick a paper size, an orientation and one margin for the four sides, and converts
 * such a choice to and from its stored text. The constructor fills the controls from a layout and
 * pageLayout() builds a new one from them, relying on the enum values kept as item data in the
 * combo boxes. The text conversions are static and need no dialog. Controls and parser share the
 * list of sizes and the margin limit, so a change there reaches both.
 */
#include "printkit/PageSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPageSize>
#include <QVBoxLayout>

namespace tq {

namespace {

// The order here is the order in the combo box, and the first entry is the one selected for a
// layout whose size is not offered. Removing a size also makes stored texts that name it fall back
// to the default layout.
const QList<QPageSize::PageSizeId>& offeredSizes()
{
    static const QList<QPageSize::PageSizeId> sizes{ QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                                     QPageSize::Legal };
    return sizes;
}

const double kDefaultMargin = 10.0;
// Millimetres, like the default above; it bounds the spin box as well as the stored text.
const double kMaxMargin = 50.0;

QPageLayout defaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin),
                       QPageLayout::Millimeter);
}

} // namespace

PageSetupDialog::PageSetupDialog(const QPageLayout& layout, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_size(new QComboBox(this))
    , m_orientation(new QComboBox(this))
    , m_margin(new QDoubleSpinBox(this))
{
    setObjectName(QStringLiteral("pageSetupDialog"));
    setWindowTitle(tr("Page Setup"));
    m_size->setObjectName(QStringLiteral("sizeComboBox"));
    for (QPageSize::PageSizeId id : offeredSizes())
        m_size->addItem(QPageSize::name(id), int(id));
    // findData() gives -1 for a size that is not in the list, and qMax turns that into index 0,
    // A4.
    m_size->setCurrentIndex(qMax(0, m_size->findData(int(layout.pageSize().id()))));
    m_orientation->setObjectName(QStringLiteral("orientationComboBox"));
    m_orientation->addItem(tr("Portrait"), int(QPageLayout::Portrait));
    m_orientation->addItem(tr("Landscape"), int(QPageLayout::Landscape));
    m_orientation->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    m_margin->setObjectName(QStringLiteral("marginSpinBox"));
    m_margin->setRange(0.0, kMaxMargin);
    m_margin->setDecimals(1);
    m_margin->setSuffix(tr(" mm"));
    // The left margin stands for the four sides, so a layout with uneven margins comes out even.
    // The spin box limits the value to its range: 60 mm shows as 50.0.
    m_margin->setValue(layout.margins(QPageLayout::Millimeter).left());

    auto* form = new QFormLayout;
    form->addRow(tr("Paper size:"), m_size);
    form->addRow(tr("Orientation:"), m_orientation);
    form->addRow(tr("Margins:"), m_margin);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(buttons);
}

PageSetupDialog::~PageSetupDialog() = default;

QPageLayout PageSetupDialog::pageLayout() const
{
    const double margin = m_margin->value();
    return QPageLayout(QPageSize(QPageSize::PageSizeId(m_size->currentData().toInt())),
                       QPageLayout::Orientation(m_orientation->currentData().toInt()),
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QString PageSetupDialog::toSetupString(const QPageLayout& layout)
{
    // The key is used because, unlike the display name, it is not translated. Margins are
    // converted to millimetres whatever unit the layout uses; 12.5 mm on A4 across gives
    // "A4;landscape;12.5".
    return QStringLiteral("%1;%2;%3")
        .arg(QPageSize::key(layout.pageSize().id()),
             layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
             QString::number(layout.margins(QPageLayout::Millimeter).left(), 'g', 4));
}

QPageLayout PageSetupDialog::fromSetupString(const QString& setup)
{
    const QStringList parts = setup.split(QLatin1Char(';'));
    // An empty text splits into one part and so ends here too.
    if (parts.size() != 3)
        return defaultLayout();
    QPageSize::PageSizeId size = QPageSize::A4;
    bool found = false;
    for (QPageSize::PageSizeId id : offeredSizes()) {
        if (QPageSize::key(id) == parts.at(0)) {
            size = id;
            found = true;
        }
    }
    bool marginOk = false;
    const double margin = parts.at(2).toDouble(&marginOk);
    // One bad part discards the whole text: "A4;landscape;60" gives the default upright page with
    // 10 mm, not a landscape page with a corrected margin.
    if (!found || !marginOk || margin < 0.0 || margin > kMaxMargin
        || (parts.at(1) != QLatin1String("portrait") && parts.at(1) != QLatin1String("landscape")))
        return defaultLayout();
    return QPageLayout(QPageSize(size),
                       parts.at(1) == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

} // namespace tq
