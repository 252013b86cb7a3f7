#include "wizard/TqConclusionPage.h"

#include "appblocks/CoreManager.h"
#include "wizard/TqWizardData.h"

#include <QListWidget>
#include <QVBoxLayout>

TqConclusionPage::TqConclusionPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_list(new QListWidget)
{
    setObjectName(QStringLiteral("TqConclusionPage"));
    setTitle(tr("Summary"));
    setSubTitle(tr("You are now ready to use %1 for monitoring and configuring the following Velmora IP cameras:")
                    .arg(coloredName()));
    m_list->setObjectName(QStringLiteral("conclusionList"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

TqConclusionPage::~TqConclusionPage() = default;

void TqConclusionPage::initializePage()
{
    m_list->clear();
    for (const QString& camera : wizardData()->selectedNodes) {
        auto* item = new QListWidgetItem(tq::CoreManager::nodeName(camera), m_list);
        item->setData(Qt::UserRole, camera);
    }
}
