/*
 * Offers two choices, each a combo box in a grid with its label and an explanation, and publishes
 * them as wizard fields. The constructor does all the work: it fills the lists, lays out the page,
 * registers the fields and then selects the starting entries. An entry's position in its list is
 * the number its field delivers, so the order of the texts must not change on its own. The control
 * mode starts at its first entry, the bandwidth at the value the node store holds.
 */
#include "wizard/TqBandwidthPage.h"

#include "nodewidgets/ControlDataWidget.h"
#include "devicestore/NodeDB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Label, combo box and below it the explanation, as one grid.
QGridLayout* choiceGrid(const QString& label, QComboBox* combo, const QString& explanation)
{
    // The grid and its labels are made without a parent; adding the grid to the page's layout
    // later hands them to the page, which then deletes them.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(label), 0, 0, Qt::AlignRight);
    grid->addWidget(combo, 0, 1);
    auto* text = new QLabel(explanation);
    text->setAttribute(Qt::WA_MacSmallSize);
    // The explanation spans columns 1 and 2, and column 2 alone stretches, so spare width goes
    // there and not into the combo box.
    grid->addWidget(text, 1, 1, 1, 2);
    grid->setColumnMinimumWidth(0, 128);
    grid->setColumnStretch(2, 1);
    return grid;
}

} // namespace

TqBandwidthPage::TqBandwidthPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_control(new QComboBox)
    , m_bandwidth(new QComboBox)
{
    setObjectName(QStringLiteral("TqBandwidthPage"));
    setTitle(tr("Configure Access Mode"));
    setSubTitle(tr("Control Mode and Bandwidth affect how your cameras will be accessed."));

    const QString controlExplanation =
        tr("<b>Full Control</b>: Configuration is not restricted.<br><b>Image Mode</b>: Configuration is restricted "
           "to image settings and PTZ.<br><b>Viewer Mode</b>: Configuration is not allowed.");
    const QString bandwidthExplanation =
        tr("<b>Slow Remote:</b> Modem, ISDN, GPRS/2G, EDGE<br><b>Fast Remote:</b> DSL, UMTS/3G<br><b>Slow Local:</b> "
           "WLAN/WiFi, Ethernet<br><b>Fast Local:</b> Fast Ethernet, Gigabit Ethernet");
    m_control->setObjectName(QStringLiteral("controlComboBox"));
    m_control->setToolTip(tr("By selecting a <b>Control Mode</b>, you can protect your camera from unwanted "
                             "configuration changes.<br><b>Full Control</b>: Configuration is not restricted.<br><b>"
                             "Image Mode</b>: Configuration is restricted to image settings and PTZ.<br><b>Viewer "
                             "Mode</b>: Configuration is not allowed."));
    const QString controls[] = { tr("Full Control"), tr("Image Mode"), tr("Viewer Mode") };
    // One number picks the icon, the text and the item data: entry 1 is Image Mode with the icon
    // for 1. The bound must match the length of the array.
    for (int value = 0; value < 3; ++value)
        m_control->addItem(QIcon(tq::ControlDataWidget::controlModeIcon(value, false)), controls[value], value);
    m_bandwidth->setObjectName(QStringLiteral("bandwidthComboBox"));
    m_bandwidth->setToolTip(tr("By selecting a <b>Bandwidth</b>, you can adjust image retrieval to the bandwidth of "
                               "the connection used for accessing the cameras.<br><b>Slow Remote:</b> Modem, ISDN, "
                               "GPRS/2G, EDGE<br><b>Fast Remote:</b> DSL, UMTS/3G<br><b>Slow Local:</b> WLAN/WiFi, "
                               "Ethernet<br><b>Fast Local:</b> Fast Ethernet, Gigabit Ethernet"));
    const QString classes[] = { tr("Slow Remote (Modem, ISDN, GPRS/2G, EDGE)"), tr("Fast Remote (DSL, UMTS/3G)"),
                                tr("Slow Local (WLAN/WiFi, Ethernet)"),
                                tr("Fast Local (Fast Ethernet, Gigabit Ethernet)") };
    for (int value = 0; value < 4; ++value)
        m_bandwidth->addItem(QIcon(tq::ControlDataWidget::bandwidthIcon(value, false)), classes[value], value);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Please select a <b>Control Mode</b> to protect your cameras from unwanted "
                                      "configuration changes.")));
    layout->addLayout(choiceGrid(tr("Control Mode:"), m_control, controlExplanation));
    layout->addStretch();
    layout->addSpacing(16);
    layout->addWidget(wrappedLabel(tr("Please also select a <b>Bandwidth</b> to adjust image retrieval to the "
                                      "bandwidth of the connection used for accessing the cameras.")));
    layout->addLayout(choiceGrid(tr("Bandwidth:"), m_bandwidth, bandwidthExplanation));
    layout->addStretch();

    // The field follows the combo box's current index, not its item data, so both have to stay
    // equal.
    registerField(QStringLiteral("bandwidth.control"), m_control);
    registerField(QStringLiteral("bandwidth.bandwidth"), m_bandwidth);
    m_control->setCurrentIndex(0);
    tq::NodeDB* store = tq::NodeDB::getDB();
    const int bandwidth = store ? store->bandwidth() : 3;
    // Entries run from 0 to 3: a stored 2 selects Slow Local, while -1 or 4 falls back to 3, Fast
    // Local. Passed on as they are, those two would leave nothing selected.
    m_bandwidth->setCurrentIndex(bandwidth >= 0 && bandwidth < 4 ? bandwidth : 3);
}

TqBandwidthPage::~TqBandwidthPage() = default;
