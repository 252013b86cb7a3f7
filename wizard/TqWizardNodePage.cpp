/*
 * Shows one camera of the loop with a live preview. Entering the page takes the camera at the
 * shared record's current position and hands it to setNode, which stores the id and starts the
 * preview; cleanupPage and leavePage stop it again. Starting and stopping do nothing until
 * createPreview has made the widget, so a page that wants a picture has to call it before it is
 * entered.
 */
#include "wizard/TqWizardNodePage.h"

#include "cameramanagers/ConfigurationManager.h"
#include "nodewidgets/NodeWidget.h"
#include "devicestore/NodeDB.h"
#include "wizard/TqWizardData.h"

#include <QHBoxLayout>

namespace {

const QSize kPreviewSize(240, 90);
const QColor kPreviewColor(120, 120, 120, 255);

} // namespace

TqWizardNodePage::TqWizardNodePage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_previewLayout(nullptr)
    , m_preview(nullptr)
    , m_pendingConfigurations(0)
    , m_configurationsCommitted(false)
    , m_configurationManager(new tq::ConfigurationManager(this))
{
}

TqWizardNodePage::~TqWizardNodePage() = default;

void TqWizardNodePage::initializePage()
{
    const TqWizardData* data = wizardData();
    // An index outside the list, such as 2 with two cameras, leaves the page on its earlier camera
    // and starts no preview.
    if (data->setupIndex >= 0 && data->setupIndex < data->setupNodes.size())
        setNode(data->setupNodes.at(data->setupIndex));
}

void TqWizardNodePage::cleanupPage()
{
    stopPreview();
}

bool TqWizardNodePage::validatePage()
{
    return true;
}

bool TqWizardNodePage::leavePage()
{
    stopPreview();
    return true;
}

void TqWizardNodePage::setNode(const tq::NodeID& camera)
{
    // Stored first, because startPreview reads the camera from m_node.
    m_node = camera;
    startPreview();
}

QString TqWizardNodePage::nodeName() const
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(m_node);
    return node && !node->name().isEmpty() ? node->name() : m_node;
}

QHBoxLayout* TqWizardNodePage::createPreview()
{
    // A repeated call returns the same row, so no second preview widget is made.
    if (m_previewLayout)
        return m_previewLayout;
    m_preview = new tq::NodeWidget(this, Qt::WindowFlags(), tq::NodeWidget::eViewLive, kPreviewColor);
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    m_preview->setEnableStepPTZ(false, false);
    m_preview->setEnableContinuousPTZ(false, false);
    m_preview->setMinimumSize(kPreviewSize);
    m_preview->setMaximumSize(kPreviewSize);
    m_previewLayout = new QHBoxLayout;
    m_previewLayout->addStretch();
    m_previewLayout->addWidget(m_preview);
    m_previewLayout->addStretch();
    return m_previewLayout;
}

void TqWizardNodePage::startPreview()
{
    if (!m_preview)
        return;
    m_preview->setVideoService(m_node, tq::NodeWidget::eViewLiveReduced);
    m_preview->startViewing(true, false);
}

void TqWizardNodePage::stopPreview()
{
    if (m_preview)
        m_preview->stopViewing(true);
}
