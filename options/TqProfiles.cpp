/*
 * Shows report profiles as tabs and keeps two lists beside the tab widget: the pages in use and
 * the ones taken out. Adding, removing and replacing pages go through these lists, and a page's
 * stored index has to equal its tab position because name changes are reported by index. The type
 * fixed at construction decides which kind of page is created and who frees the counting lines.
 */
#include "options/TqProfiles.h"

#include "ui_TqProfilesDialog.h"

#include "basis/Connect.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"

namespace tq {

TqProfiles::TqProfiles(int type, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_TqProfilesDialog)
    , m_type(type)
{
    m_ui->setupUi(this);
    if (type == 0)
        setWindowTitle(tr("Counting Line Profiles"));
    else if (type == 1)
        setWindowTitle(tr("Heatmap Profiles"));
    tq::connect(m_ui->addButton, SIGNAL(clicked()), this, SLOT(appendNewProfile()));
    tq::connect(m_ui->profilesTabWidget, SIGNAL(tabCloseRequested(int)), this, SLOT(removeProfile(int)));
    tq::connect(m_ui->profilesTabWidget, SIGNAL(currentChanged(int)), this, SLOT(tabChanged(int)));
}

TqProfiles::~TqProfiles()
{
    // The pages hold copies of the line items.
    if (m_type == 0 && m_lines) {
        // Deleting the list alone would leak the items, as it stores plain pointers. For other
        // types the list still belongs to whoever passed it in.
        qDeleteAll(*m_lines);
        delete m_lines;
    }
    delete m_ui;
}

int TqProfiles::type() const
{
    return m_type;
}

void TqProfiles::appendNewProfile()
{
    const int count = m_ui->profilesTabWidget->count();
    // The tab count gives both the index and the name: with two tabs open, the new page gets index
    // 2 and the name "Profile3".
    const QString name = QStringLiteral("Profile") + QString::number(count + 1);
    TqProfileWidget* page = nullptr;
    if (m_type == 0)
        page = new TqExportProfileWidget(count, name, m_lines, this);
    else if (m_type == 1)
        page = new TqHeatmapProfileWidget(count, name, this);
    if (!page)
        return;
    m_profiles.append(page);
    m_ui->profilesTabWidget->addTab(page, name);
    m_ui->profilesTabWidget->setCurrentWidget(page);
    connect(page, &TqProfileWidget::nameChanged, this, &TqProfiles::updateProfileName);
    emit dirty();
}

// removeTab() does not delete the page, which is why it can move on to m_removed.
void TqProfiles::removeProfile(int index)
{
    auto* page = qobject_cast<TqProfileWidget*>(m_ui->profilesTabWidget->widget(index));
    if (!page)
        return;
    m_ui->profilesTabWidget->removeTab(index);
    page->hide();
    m_profiles.removeOne(page);
    m_removed.append(page);
    // Later tabs have moved one to the left. After removing tab 1 of 4, the pages at 2 and 3
    // become 1 and 2; with their old indexes a rename would label the wrong tab.
    for (int tab = index; tab < m_ui->profilesTabWidget->count(); ++tab) {
        if (auto* later = qobject_cast<TqProfileWidget*>(m_ui->profilesTabWidget->widget(tab)))
            later->setIndex(tab);
    }
    emit dirty();
}

void TqProfiles::setProfiles(const QList<TqProfileWidget*>& profiles)
{
    const QSignalBlocker blocker(m_ui->profilesTabWidget);
    // Runs from the last tab to the first, so a removal never shifts a tab still to be visited.
    // The blocker covers the tab widget only: removeProfile() still emits dirty().
    for (int tab = m_ui->profilesTabWidget->count() - 1; tab >= 0; --tab)
        removeProfile(tab);
    m_profiles = profiles;
    for (TqProfileWidget* page : profiles) {
        m_ui->profilesTabWidget->addTab(page, page->name());
        connect(page, &TqProfileWidget::nameChanged, this, &TqProfiles::updateProfileName);
    }
    if (m_ui->profilesTabWidget->count() > 0)
        m_ui->profilesTabWidget->setCurrentIndex(0);
}

void TqProfiles::setLines(QList<QListWidgetItem*>* lines)
{
    // Comparing the pointers keeps a list that is handed in a second time from being freed while
    // still in use.
    if (m_type == 0 && m_lines && lines != m_lines) {
        qDeleteAll(*m_lines);
        delete m_lines;
    }
    m_lines = lines;
    for (TqProfileWidget* page : m_profiles)
        page->setLines(lines);
}

QList<TqProfileWidget*> TqProfiles::profiles() const
{
    return m_profiles;
}

QList<TqProfileWidget*> TqProfiles::removedProfiles() const
{
    return m_removed;
}

void TqProfiles::setDirty()
{
    emit dirty();
}

void TqProfiles::updateProfileName(int index, const QString& name)
{
    m_ui->profilesTabWidget->setTabText(index, name);
}

void TqProfiles::tabChanged(int index)
{
    Q_UNUSED(index)
}

} // namespace tq
