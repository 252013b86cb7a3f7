#include "options/TqOptionsDialog.h"

#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "basis/LogQt.h"
#include "LogStream.h"
#include "core/TqPrefsTable.h"
#include "devicedriverkit/Properties.h"
#include "guitools/WindowGeometry.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TemplatePatch.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct Page
{
    const char* name;
    tq::EPropertySet set;
};

// The logical pages in OptionsPage order.
const Page kPages[TqOptionsDialog::kPageCount] = {
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Audio"), tq::ePsAudio },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "LEDs"), tq::ePsIllumination },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Connection"), tq::ePsNetwork },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Time"), tq::ePsTime },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "VoIP"), tq::ePsVoip },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "E-Mail"), tq::ePsEmail },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Recording"), tq::ePsRecordingTarget },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Door Bell"), tq::ePsNotificationActions },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Equipment"), tq::ePsCameraState },
    { QT_TRANSLATE_NOOP("TqOptionsDialog", "Video Analytics"), tq::ePsAnalytics },
};

// The change flags whose blocks OK writes, and the set each stands for.
struct DirtySet
{
    unsigned flag;
    tq::EPropertySet set;
};
const DirtySet kDirtySets[] = { { VOIPDirty, tq::ePsVoip }, { MailDirty, tq::ePsEmail } };

TqPrefsTable defaults()
{
    return TqPrefsTable({ tq::kGroupOptionsDialog }, { { tq::kOptionsPage, int(TqOptionsDialog::AudioPage) } });
}

// A property's value as the page shows it. Texts are left out: they may
// hold passwords.
QString valueText(const tq::Property* property)
{
    if (const auto* value = dynamic_cast<const tq::BoolProperty*>(property))
        return value->value() ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* value = dynamic_cast<const tq::LongProperty*>(property))
        return QString::number(value->value());
    if (const auto* value = dynamic_cast<const tq::DoubleProperty*>(property))
        return QString::number(value->value());
    if (const auto* value = dynamic_cast<const tq::StringOptionsProperty*>(property))
        return value->value().hasValidSelection() ? value->value().getSelectedValue() : QString();
    if (const auto* value = dynamic_cast<const tq::LongOptionsProperty*>(property))
        return value->value().hasValidSelection() ? QString::number(value->value().getSelectedValue()) : QString();
    if (const auto* value = dynamic_cast<const tq::StringProperty*>(property))
        return value->value().isEmpty() ? QString() : QStringLiteral("\u2022\u2022\u2022");
    return QStringLiteral("\u2026");
}

} // namespace

TqOptionsDialog::TqOptionsDialog(bool doorStation, const tq::NodeID& node, QStringList* nodes,
                                 tq::NodeHelper::ConfigSessionMap& configSessions,
                                 tq::NodeHelper::RecordingDiskSessionMap& recordingSessions,
                                 tq::NodeHelper::ConciergeSessionMap& conciergeSessions,
                                 tq::NodeHelper::SoundListSessionMap& soundListSessions,
                                 tq::NodeHelper::FormattingSessionMap& formattingSessions, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_node(node)
    , m_configSessions(configSessions)
    , m_tabs(new QTabWidget(this))
{
    // The placeholder reads only the configuration session.
    Q_UNUSED(nodes)
    Q_UNUSED(recordingSessions)
    Q_UNUSED(conciergeSessions)
    Q_UNUSED(soundListSessions)
    Q_UNUSED(formattingSessions)
    setObjectName(QStringLiteral("TqOptionsDialog"));
    setWindowTitle(doorStation ? tr("Door Station Options") : tr("Camera Options"));
    m_tabs->setObjectName(QStringLiteral("optionsTabs"));
    for (int page = 0; page < kPageCount; ++page) {
        m_tabOfPage[page] = page;
        fillPage(page);
    }
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TqOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TqOptionsDialog::reject);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    resize(560, 420);
    readGeometry();
}

TqOptionsDialog::~TqOptionsDialog()
{
    writeGeometry();
}

tq::EPropertySet TqOptionsDialog::pageSet(int page)
{
    return page >= 0 && page < kPageCount ? kPages[page].set : tq::ePsRetrieveComplete;
}

QString TqOptionsDialog::pageName(int page)
{
    return page >= 0 && page < kPageCount ? tr(kPages[page].name) : QString();
}

void TqOptionsDialog::fillPage(int page)
{
    QTableWidget* table = new QTableWidget(0, 2, m_tabs);
    table->setObjectName(QStringLiteral("page%1").arg(page));
    table->setHorizontalHeaderLabels({ tr("Property"), tr("Value") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    const boost::shared_ptr<tq::INodeConfigSession> session = m_configSessions.value(m_node);
    if (session && session->hasPropertySet(pageSet(page))) {
        const tq::PropertyMap properties = session->propertyMap().propertySet(pageSet(page));
        for (const tq::PropertyID id : properties.ids()) {
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("0x%1").arg(quint32(id), 0, 16)));
            table->setItem(row, 1, new QTableWidgetItem(valueText(properties.property(id))));
        }
    }
    table->resizeColumnToContents(0);
    m_tabs->addTab(table, pageName(page));
}

int TqOptionsDialog::tabIndex(int page) const
{
    return page >= 0 && page < kPageCount ? m_tabOfPage[page] : -1;
}

QTabWidget* TqOptionsDialog::tabs() const
{
    return m_tabs;
}

void TqOptionsDialog::setDirty(int flags)
{
    m_dirty |= unsigned(flags);
}

unsigned TqOptionsDialog::dirtyFlags() const
{
    return m_dirty;
}

void TqOptionsDialog::accept()
{
    tq::PropertySetList sets;
    for (const DirtySet& dirty : kDirtySets) {
        if (m_dirty & dirty.flag)
            sets.append(dirty.set);
    }
    const boost::shared_ptr<tq::INodeConfigSession> session = m_configSessions.value(m_node);
    if (!sets.isEmpty() && session) {
        TQ_LOG(1) << L"TqOptionsDialog::accept - committing " << sets.size() << L" property sets of " << m_node;
        session->commitPropertySets(sets, true, true);
    }
    QDialog::accept();
}

void TqOptionsDialog::readGeometry()
{
    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());
    if (settings.contains(tq::kGeometry))
        tq::WindowGeometry::restore(this, settings.value(tq::kGeometry).toByteArray());
    const int page = table.value(settings, tq::kOptionsPage).toInt();
    settings.endGroup();
    if (tabIndex(page) >= 0)
        m_tabs->setCurrentIndex(tabIndex(page));
}

void TqOptionsDialog::writeGeometry()
{
    int page = AudioPage;
    for (int candidate = 0; candidate < kPageCount; ++candidate) {
        if (m_tabOfPage[candidate] == m_tabs->currentIndex())
            page = candidate;
    }
    tq::ApplSettings settings;
    settings.beginGroup(defaults().group());
    settings.setValue(tq::kGeometry, saveGeometry());
    settings.setValue(tq::kOptionsPage, page);
    settings.endGroup();
}

QString TqOptionsDialog::getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField)
{
    return TemplatePatch(node, flags).build(refusedField);
}
