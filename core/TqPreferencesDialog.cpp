/*
 * Builds the page list and the stack beside it, carries the pages' edits into the settings and
 * keeps geometry and row from one dialog to the next. List rows, m_items, pages() and the stack's
 * indexes share one page order, so a row number picks the same page everywhere. Whether a row
 * comes from the user, a refusal or the settings, it is set on the list, whose currentItemChanged
 * turns the stack through changePage(). accept() closes the dialog only after apply() has got
 * through the dirty pages.
 */
#include "core/TqPreferencesDialog.h"

#include "ui_TqPreferencesDialog.h"

#include "appsettings/ApplSettings.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "core/EPreferencesPage.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "core/TqIntercomPage.h"
#include "core/TqMessageBox.h"
#include "guitools/WindowGeometry.h"

#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

namespace {

// Indexed by row, in the order of pages(); the intercom icon comes last because its row is the one
// that may be left out.
const char* const kRowIcons[] = {
    ":/core/tqhub_logo.png",
    ":/tqhub/browser_16.png",
    ":/core/watchdog_16.png",
    ":/tqhub/signal_output_2s_off_16.png",
};

} // namespace

TqPreferencesDialog::TqPreferencesDialog(tq::UserManager* userManager, tq::Language* language, bool intercom,
                                         QObject* doneReceiver, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::TqPreferencesDialog)
    , m_pageCount(intercom ? 4 : 3)
    , m_items{ nullptr, nullptr, nullptr, nullptr }
    , m_generalPage(nullptr)
    , m_connectionsPage(nullptr)
    , m_behaviourPage(nullptr)
    , m_intercomPage(nullptr)
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPushButton* okButton = ui->buttonBox->button(QDialogButtonBox::Ok);
    okButton->setDefault(true);
    okButton->setAutoDefault(true);

    if (doneReceiver) {
        tq::connect(this, SIGNAL(accepted()), doneReceiver, SLOT(preferencesDone()));
        tq::connect(this, SIGNAL(rejected()), doneReceiver, SLOT(preferencesDone()));
    }
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), SIGNAL(clicked()), this, SLOT(apply()));
    connect(ui->prefsListView, SIGNAL(currentItemChanged(QListWidgetItem*, QListWidgetItem*)), this,
            SLOT(changePage(QListWidgetItem*, QListWidgetItem*)));

    // removeWidget() only takes a widget out of the stack and leaves it alive, hence the delete.
    // The stack must be empty so that the first real page gets index 0, the number of its row.
    while (ui->prefsStackedWidget->count() > 0) {
        QWidget* placeholder = ui->prefsStackedWidget->widget(0);
        ui->prefsStackedWidget->removeWidget(placeholder);
        delete placeholder;
    }

    for (int row = 0; row < m_pageCount; ++row) {
        auto* item = new QListWidgetItem(ui->prefsListView);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(QSize(1, 24));
        m_items[row] = item;
    }
    ui->prefsListView->setIconSize(QSize(16, 16));
    for (int row = 0; row < m_pageCount; ++row)
        m_items[row]->setIcon(QIcon(QString::fromLatin1(kRowIcons[row])));
    setRowTexts(false);

    m_generalPage = new TqGeneralPage(userManager, language, this);
    m_connectionsPage = new TqConnectionsPage(this);
    m_behaviourPage = new TqBehaviourPage(this);
    if (intercom)
        m_intercomPage = new TqIntercomPage(this);

    connect(m_generalPage, SIGNAL(localeDirty(QString)), this, SIGNAL(localeDirty(QString)));
    connect(m_generalPage, SIGNAL(hwAccelerationDirty()), this, SIGNAL(hwAccelerationDirty()));
    connect(m_behaviourPage, SIGNAL(sequencerTimeDirty()), this, SIGNAL(sequencerTimeDirty()));
    connect(m_behaviourPage, SIGNAL(alarmBehaviourDirty()), this, SIGNAL(alarmBehaviourDirty()));
    connect(m_connectionsPage, SIGNAL(bandwidthDirty()), this, SIGNAL(bandwidthDirty()));
    if (m_intercomPage)
        connect(m_intercomPage, SIGNAL(intercomModeDirty()), this, SIGNAL(intercomModeDirty()));

    const QList<TqPrefsPage*> all = pages();
    for (TqPrefsPage* page : all)
        page->load();
    for (TqPrefsPage* page : all)
        ui->prefsStackedWidget->addWidget(page);

    // Comes last because selecting the stored row calls changePage(), which needs the rows and the
    // filled stack.
    readGeometry();
}

TqPreferencesDialog::~TqPreferencesDialog()
{
    // Reads the list's current row, so it must run while ui still exists. Being in the destructor,
    // it keeps geometry and row after Cancel too.
    writeGeometry();
    delete ui;
}

QList<TqPrefsPage*> TqPreferencesDialog::pages() const
{
    QList<TqPrefsPage*> all{ m_generalPage, m_connectionsPage, m_behaviourPage };
    if (m_intercomPage)
        all.append(m_intercomPage);
    return all;
}

void TqPreferencesDialog::setRowTexts(bool retranslated)
{
    m_items[ePreferencesGeneral]->setText(tr("General"));
    m_items[ePreferencesConnections]->setText(tr("Connections"));
    m_items[ePreferencesBehavior]->setText(tr("Behavior"));
    if (m_pageCount > ePreferencesIntercom)
        m_items[ePreferencesIntercom]->setText(retranslated ? tr("Door Station") : tr("Intercom"));
    fitPageList();
}

void TqPreferencesDialog::fitPageList()
{
    // 128 pixels unless a row's text needs more (longer texts of a language).
    QListWidget* list = ui->prefsListView;
    int widest = 0;
    for (int row = 0; row < m_pageCount; ++row)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(m_items[row]->text()));
    // A text of 110 pixels with icons of 16, a focus margin of 2 and a frame of 1 needs 110 + 16 +
    // 6 + 2 + 12 = 146, which becomes the limit; a text of 60 needs 96 and leaves the limit at
    // 128.
    const int needed = widest + list->iconSize().width() + 3 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin)
                       + 2 * list->frameWidth() + 12;
    list->setMaximumWidth(qMax(128, needed));
}

void TqPreferencesDialog::setCurrentRow(int row)
{
    ui->prefsListView->setCurrentRow(row);
}

void TqPreferencesDialog::followUser()
{
    m_generalPage->followUser();
}

void TqPreferencesDialog::retranslateUi()
{
    ui->retranslateUi(this);
    setRowTexts(true);
    const QList<TqPrefsPage*> all = pages();
    for (TqPrefsPage* page : all)
        page->retranslateUi();
    // load() puts the stored values back over unapplied edits, so the dirty marks must go as well;
    // left set, they would make the next apply() store pages that hold no edit.
    for (TqPrefsPage* page : all) {
        page->load();
        page->clearDirty();
    }
}

bool TqPreferencesDialog::apply()
{
    // The pages applied reach the settings file in one write: a kill
    // leaves all of them or none.
    tq::ApplSettings::beginBatch();
    TqPrefsPage* refused = nullptr;
    const QList<TqPrefsPage*> all = pages();
    // A refusal does not undo the pages before it. With General, Connections and Behavior dirty
    // and Connections refusing, General is applied and clean, while the other two stay dirty and
    // are tried again by the next apply().
    for (TqPrefsPage* page : all) {
        if (!page->isDirty())
            continue;
        if (!page->apply()) {
            TQ_LOG(1) << L"TqPreferencesDialog::apply - a page refused, the later pages stay unapplied";
            refused = page;
            break;
        }
        page->clearDirty();
    }
    // Must be reached after a refusal too, which is why the loop breaks instead of returning. It
    // also comes before showRefusal(), so the batch is closed by the time the message box appears.
    tq::ApplSettings::endBatch();
    if (refused) {
        showRefusal(refused);
        return false;
    }
    return true;
}

void TqPreferencesDialog::showRefusal(TqPrefsPage* page)
{
    // The user is taken to the input that needs mending and told what is
    // wrong with it; the dialog stays open.
    setCurrentRow(pages().indexOf(page));
    const QString reason = page->refusal();
    if (reason.isEmpty()) {
        TQ_LOG(2) << L"TqPreferencesDialog::showRefusal - the page " << page->objectName() << L" gave no reason";
        return;
    }
    TqMessageBox::critical(this, reason);
}

void TqPreferencesDialog::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    // current is null when the list loses its current item; the page of the previous item then
    // stays shown.
    QListWidgetItem* item = current ? current : previous;
    if (!item)
        return;
    ui->prefsStackedWidget->setCurrentIndex(ui->prefsListView->row(item));
}

void TqPreferencesDialog::accept()
{
    // After a refusal QDialog::accept() is not called, so the dialog stays open and accepted() is
    // not emitted.
    if (apply())
        QDialog::accept();
}

TqPrefsTable TqPreferencesDialog::defaults()
{
    return TqPrefsTable({ tq::kGroupPreferences }, { { tq::kPrefsPage, int(ePreferencesGeneral) } });
}

void TqPreferencesDialog::readGeometry()
{
    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());
    // The geometry has no entry in defaults(), so a missing value is skipped here; asking the
    // table for it would assert.
    if (settings.contains(tq::kGeometry))
        tq::WindowGeometry::restore(this, settings.value(tq::kGeometry).toByteArray());
    const int row = table.value(settings, tq::kPrefsPage).toInt();
    settings.endGroup();
    setCurrentRow(row);
}

void TqPreferencesDialog::writeGeometry()
{
    tq::ApplSettings settings;
    settings.beginGroup(defaults().group());
    settings.setValue(tq::kGeometry, saveGeometry());
    settings.setValue(tq::kPrefsPage, ui->prefsListView->currentRow());
    settings.endGroup();
}
