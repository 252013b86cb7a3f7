/*
 * Shows a scrollable summary with one foldable block for each selected camera that the node store
 * knows. The blocks are built when the page is entered and thrown away by cleanupPage, so the next
 * visit reads the cameras afresh. nodeSummary supplies the text of a block from the node store,
 * the module queries of CoreManager and, for the Keypad line, the concierge session and the
 * answers kept in the wizard data.
 */
#include "wizard/TqConclusionPage.h"

#include "cameramanagers/CoreManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guitools/FontUtils.h"
#include "guiwidgets/DisclosureButton.h"
#include "wizard/TqWizardData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Both parts go into the rich text as they are, so text that comes from a camera has to be escaped
// by the caller.
QString labelled(const QString& label, const QString& value)
{
    return QStringLiteral("<b>") + label + QStringLiteral(" </b>") + value;
}

} // namespace

TqConclusionPage::TqConclusionPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_scrollArea(new QScrollArea)
{
    setObjectName(QStringLiteral("TqConclusionPage"));
    setTitle(tr("Summary"));
    setSubTitle(tr("You are now ready to use %1 for monitoring and configuring the following Velmora IP cameras:")
                    .arg(coloredName()));
    m_scrollArea->setObjectName(QStringLiteral("conclusionArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(new QWidget);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scrollArea);
}

TqConclusionPage::~TqConclusionPage() = default;

void TqConclusionPage::initializePage()
{
    // Content that still exists is kept. The pointer is a QPointer and turns null when the widget
    // is deleted, so the page is rebuilt after cleanupPage.
    if (m_content)
        return;
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("conclusionContent"));
    auto* column = new QVBoxLayout(m_content);
    tq::NodeDB* store = tq::NodeDB::getDB();
    for (const QString& camera : wizardData()->selectedNodes) {
        const tq::NodePtr node = store ? store->node(camera) : tq::NodePtr();
        // A selected camera that the store does not know gets no block at all.
        if (!node)
            continue;
        auto* button = new tq::DisclosureButton(m_content);
        button->setObjectName(QStringLiteral("disclosure_") + camera);
        // Checked before the signal is connected: the summary label starts out visible, so button
        // and label agree from the beginning.
        button->setChecked(true);
        auto* titleRow = new QHBoxLayout;
        titleRow->addWidget(button);
        titleRow->addWidget(new QLabel(QStringLiteral("<b>") + node->name().toHtmlEscaped() + QStringLiteral("</b>"),
                                       m_content));
        titleRow->addStretch();
        auto* summary = new QLabel(nodeSummary(camera), m_content);
        summary->setObjectName(QStringLiteral("summary_") + camera);
        summary->setFont(tq::FontUtils::sApplicationSmallFont);
        auto* detailRow = new QHBoxLayout;
        // Indents the details by the button's own measure, to set them off below the title.
        detailRow->addSpacing(button->indent());
        detailRow->addWidget(summary);
        detailRow->addStretch();
        connect(button, SIGNAL(toggled(bool)), summary, SLOT(setVisible(bool)));
        column->addLayout(titleRow);
        column->addLayout(detailRow);
    }
    column->addStretch();
    // The scroll area takes ownership and deletes the widget it held before, at first the empty
    // one from the constructor.
    m_scrollArea->setWidget(m_content);
    // A widget put into a scroll area that is shown already is not shown by
    // it.
    m_content->show();
}

void TqConclusionPage::cleanupPage()
{
    delete m_content;
}

QString TqConclusionPage::nodeSummary(const tq::NodeID& camera)
{
    tq::NodeDB* store = tq::NodeDB::getDB();
    // The cast of a null pointer is null again, so one test covers a missing store, an unknown
    // camera and a node of another kind.
    const auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(store ? store->node(camera) : tq::NodePtr());
    if (!node)
        return QString();
    QString text = labelled(tr("Model:"), node->model().toHtmlEscaped()) + QStringLiteral("<br>") +
                   labelled(tr("Firmware:"), node->firmwareVersion().toHtmlEscaped());
    if (!tq::CoreManager::conciergeNode(camera))
        return text;
    // Pairs each query with the name to show; the order here is the order in the text.
    const QPair<bool (*)(const tq::NodeID&), QString> modules[] = {
        { &tq::CoreManager::hasKeypad, tr("Keypad") },
        { &tq::CoreManager::hasChimlet, tr("Chimlet") },
        { &tq::CoreManager::hasDoorOpener, tr("Door Opener") },
        { &tq::CoreManager::hasInfoModule, tr("Info Module") },
        { &tq::CoreManager::hasMiniIO, tr("TQ-232-IO-Box") },
        { &tq::CoreManager::hasGPSBox, tr("TQ-GPS-Box") },
    };
    QStringList found;
    for (const auto& module : modules)
        if (module.first(camera))
            found.append(module.second);
    // A door station with a Keypad and an Info Module reads "Keypad, Info Module"; one without
    // modules shows a dash.
    text += QStringLiteral("<br>") + labelled(tr("TqBus Modules:"), found.isEmpty() ? QStringLiteral("-")
                                                                                 : found.join(QStringLiteral(", ")));
    const boost::shared_ptr<tq::IConciergeSession> concierge = getConciergeSession(camera);
    // Without a concierge session the training state cannot be read, so the line is left out even
    // if a Keypad is present.
    if (tq::CoreManager::hasKeypad(camera) && concierge) {
        // Trained as the door station's data tell, or as the user confirmed
        // at the training questions (the module may tell its door station
        // only later).
        const bool trained = !tq::SessionConfigurator::getConciergeData(concierge).keypad.isEmpty()
                             || wizardData()->keypadTrainedNodes.contains(camera);
        text += QStringLiteral("<br>") +
                labelled(tr("Keypad:"), trained ? tr("Successfully trained!") : tr("Not yet trained!"));
    }
    return text;
}
