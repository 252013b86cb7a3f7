/*
 * Shows the cameras of a node view in a filtered, sorted list with a preview, and connects to them
 * a few at a time. Cameras wait in m_queue, move to m_activating when activateNode() starts them
 * and leave it when their device reports a status, which lets the next one in. A selected camera
 * that fails is polled, or its edit dialog is offered if it refused the login. setActive(false)
 * stops new connections and polling, and setActive(true) fills the queue afresh. Selection changes
 * are passed on through the selectionChanged() signal without arguments.
 */
#include "wizard/TqSelectWidget.h"

#include "LogStream.h"
#include "nodewidgets/NodeWidget.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/AddNodeDialog.h"
#include "devicestoreui/EditNodeDialog.h"
#include "devicestoreui/NetworkProxyDialog.h"
#include "devicestoreui/NodesModel.h"
#include "devicestoreui/NodesProxyModel.h"
#include "devicestoreui/NodesTreeView.h"
#include "guitools/FontUtils.h"
#include "guitools/RowHeightDelegate.h"
#include "guitools/WindowFlags.h"
#include "os/ProcessorCount.h"
#include "wizard/TqWizardWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One text for connecting and disconnecting, so both name the same slot. The compiler does not
// check it against the class: a change to the parameters of activateStatus() has to be repeated
// here.
const char kActivateStatus[] = SLOT(activateStatus(bool, tq::DeviceStatusInfo));

// Polling of a selected camera whose connection failed, and its end.
const int kPollInterval = 10000;
const int kPollRetry = 5000;
const int kStopInterval = 5000;
const int kStopRetry = 2000;

// How many cameras the queue lets connect at once: 1 thread or an unknown count gives 1, 2 threads
// give 2, 3 or 8 give 4. activateStatus() polls only with a value above 2, so computers with one
// or two threads do not poll.
int parallelismFor(int threads)
{
    if (threads <= 1)
        return 1;
    return threads <= 2 ? 2 : 4;
}

QFrame* panel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

// A null node view is replaced by a new one, so the other methods use m_nodes without testing it.
// The create functions have to run before the connections, as they make the buttons and the
// preview that are connected or used there.
TqSelectWidget::TqSelectWidget(const tq::NodeViewPtr& nodes, const QStringList& hiddenNodes,
                               const QStringList& selectedNodes, QWidget* parent)
    : QWidget(parent)
    , m_nodes(nodes ? nodes : tq::NodeViewPtr(new tq::NodeView(QString())))
    , m_model(new tq::NodesModel(m_nodes, tq::NodeViewPtr(new tq::NodeView(QString())),
                                 tq::NodeViewPtr(new tq::NodeView(QString())), this, 1))
    , m_view(new tq::NodesTreeView(this))
    , m_proxy(new tq::NodesProxyModel(this))
    , m_autoSelect(true)
    , m_sized(false)
    , m_preview(nullptr)
    , m_count(new QLabel(this))
    , m_filter(new QLineEdit(this))
    , m_add(nullptr)
    , m_remove(nullptr)
    , m_edit(nullptr)
    , m_proxyButton(nullptr)
    , m_active(true)
    , m_parallelism(parallelismFor(tq::ProcessorCount::instance()->idealThreadCount()))
{
    setObjectName(QStringLiteral("TqSelectWidget"));
    // The columns go in before the view is set up, because the widths, resize modes and sorting
    // below look up their positions with columnIndex().
    for (int column : { tq::NodesModel::eColumnState, tq::NodesModel::eColumnName, tq::NodesModel::eColumnAddress,
                        tq::NodesModel::eColumnModel, tq::NodesModel::eColumnFirmware })
        m_model->addColumn(column);

    m_proxy->setSourceModel(m_model);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSortRole(tq::NodesModel::kSortRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);

    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setIndentation(0);
    m_view->setItemDelegate(new tq::RowHeightDelegate(24, m_view));
    m_view->setIconSize(QSize(20, 20));
    m_view->setModel(m_proxy);
    m_view->setSortingEnabled(true);
    m_view->setFont(tq::FontUtils::sApplicationSmallFont);
    const int stateColumn = m_model->columnIndex(tq::NodesModel::eColumnState);
    m_view->setColumnWidth(stateColumn, 24);
    QHeaderView* header = m_view->header();
    header->setSectionResizeMode(stateColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(m_model->columnIndex(tq::NodesModel::eColumnName), QHeaderView::Interactive);
    header->setSectionResizeMode(m_model->columnIndex(tq::NodesModel::eColumnAddress), QHeaderView::Interactive);
    header->setSectionResizeMode(m_model->columnIndex(tq::NodesModel::eColumnModel), QHeaderView::Stretch);
    m_view->option = 111;
    m_view->sortByColumn(m_model->columnIndex(tq::NodesModel::eColumnName), Qt::AscendingOrder);

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(createPreview());
    previewRow->addWidget(createLegend());
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(createButtons());
    bottomRow->addStretch();
    bottomRow->addLayout(createCounterRow());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(previewRow);
    layout->addLayout(bottomRow);

    // setModel() gave the view a new selection model, so this connection has to come after it; one
    // made earlier would belong to the model that was replaced.
    connect(m_view->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(selectionChanged(QItemSelection, QItemSelection)));
    // Queued, so that these slots run from the event loop after the code that changed the node
    // view has returned, not in the middle of its change.
    tq::connect(m_nodes.get(), SIGNAL(nodeAdded(tq::NodeID, int)), this, SLOT(nodeCount()), Qt::QueuedConnection);
    tq::connect(m_nodes.get(), SIGNAL(nodeRemoved(tq::NodeID, int)), this, SLOT(nodeCount()), Qt::QueuedConnection);
    tq::connect(m_nodes.get(), SIGNAL(nodeAdded(tq::NodeID, int)), this, SLOT(nodeAdded(tq::NodeID, int)),
                Qt::QueuedConnection);
    tq::connect(m_nodes.get(), SIGNAL(connectionDataChanged(tq::NodeID)), this, SLOT(nodeUpdated(tq::NodeID)),
                Qt::QueuedConnection);
    connect(m_add, &QPushButton::clicked, this, &TqSelectWidget::addService);
    connect(m_view, &tq::NodesTreeView::addService, this, &TqSelectWidget::addService);
    connect(m_edit, SIGNAL(clicked()), this, SLOT(editService()));
    connect(m_view, SIGNAL(editService(tq::NodeID)), this, SLOT(editService(tq::NodeID)));
    connect(m_remove, SIGNAL(clicked()), this, SLOT(removeServices()));
    connect(m_view, SIGNAL(removeServices(tq::NodeIDList)), this, SLOT(removeServices(tq::NodeIDList)));
    connect(m_proxyButton, &QPushButton::clicked, this, &TqSelectWidget::editProxy);
    connect(m_view, &tq::NodesTreeView::configureNetworks, this, &TqSelectWidget::configureNetworks);
    connect(m_view, &tq::NodesTreeView::loginEntered, this, &TqWizardWidget::saveDeviceStore);

    activateAll();
    // Hidden cameras leave the list before the selection is made. If the given cameras select
    // nothing, nodeCount() falls back to the first row through selectNode().
    m_proxy->setFilterNodes(hiddenNodes);
    m_view->selectNodes(selectedNodes);
    nodeCount();
    selectNode();
}

TqSelectWidget::~TqSelectWidget()
{
    // The devices are shared and may live on without this widget, so the polling it started has to
    // be ended here.
    stopPolling();
}

// ---- Composition -----------------------------------------------------------

QWidget* TqSelectWidget::createPreview()
{
    QFrame* frame = panel(this);
    // One pixel on each side for the border: the preview inside measures 240 by 180. The legend
    // has the same height, so the two panels line up.
    frame->setFixedSize(242, 182);
    m_preview = new tq::NodeWidget(frame, Qt::WindowFlags(), 0, QColor(120, 120, 120, 255));
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    m_preview->setFixedSize(240, 180);
    m_preview->setPixmap(QStringLiteral(":/view/icns/velmora_logo.png"));
    m_preview->setEnableStepPTZ(false, false);
    m_preview->setEnableContinuousPTZ(false, false);
    m_preview->setEnableNodeIO(false, false);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    return frame;
}

QWidget* TqSelectWidget::createLegend()
{
    struct Entry
    {
        const char* icon;
        QString text;
    };
    const Entry entries[] = {
        { ":/states/icns/stateUnknown.png", tr("Unknown") },
        { ":/states/icns/stateDetected.png", tr("Found") },
        { ":/states/icns/stateOK.png", tr("Reachable") },
        { ":/states/icns/stateLogin.png", tr("Authentication required") },
        { ":/states/icns/statePrivacy.png", tr("Privacy mode") },
        { ":/states/icns/stateNetwork.png", tr("Invalid network") },
        { ":/states/icns/stateError.png", tr("Error") },
    };
    QFrame* frame = panel(this);
    frame->setObjectName(QStringLiteral("legendFrame"));
    frame->setMinimumSize(242, 182);
    frame->setFixedHeight(182);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->setContentsMargins(6, 6, 6, 6);
    auto* title = new QLabel(tr("Status of the video sources"), frame);
    title->setFont(tq::FontUtils::sApplicationSmallFont);
    grid->addWidget(title, 0, 0, 1, 2);
    // Row 0 holds the title, which spans the icon and the text column.
    int row = 1;
    for (const Entry& entry : entries) {
        auto* icon = new QLabel(frame);
        icon->setPixmap(QIcon(QString::fromLatin1(entry.icon)).pixmap(16, 16));
        auto* text = new QLabel(entry.text, frame);
        text->setFont(tq::FontUtils::sApplicationSmallFont);
        grid->addWidget(icon, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(grid);
    layout->addStretch();
    return frame;
}

QWidget* TqSelectWidget::createButtons()
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedSize(242, 28);
    auto button = [frame](const char* name, const char* icon, const QString& toolTip) {
        auto* made = new QPushButton(frame);
        made->setObjectName(QLatin1String(name));
        made->setIcon(QIcon(QString::fromLatin1(icon)));
        made->setToolTip(toolTip);
        made->setFixedSize(32, 28);
        made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return made;
    };
    m_add = button("addButton", ":/view/icns/add.png", tr("Click to add a new video source"));
    m_remove = button("removeButton", ":/view/icns/minus.png", tr("Click to remove the selected video source"));
    m_edit = button("editButton", ":/view/icns/edit.png",
                    tr("Click to edit the settings of the selected video source"));
    m_proxyButton = button("proxyButton", ":/tqhub/browser_16.png", tr("Click to setup a network proxy"));
    // Nothing is selected yet. selectionChanged() enables both as rows are chosen: editing for
    // exactly one, removing for one or more.
    m_remove->setEnabled(false);
    m_edit->setEnabled(false);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_add);
    layout->addWidget(m_remove);
    layout->addWidget(m_edit);
    layout->addStretch();
    layout->addWidget(m_proxyButton);
    return frame;
}

QLayout* TqSelectWidget::createCounterRow()
{
    m_count->setObjectName(QStringLiteral("countLabel"));
    m_count->setFont(tq::FontUtils::sApplicationSmallFont);
    auto* filterIcon = new QLabel(this);
    filterIcon->setFixedSize(18, 18);
    filterIcon->setPixmap(QPixmap(QStringLiteral(":/view/icns/filter.png")).scaled(18, 18, Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation));
    m_filter->setObjectName(QStringLiteral("filterLineEdit"));
    m_filter->setFont(tq::FontUtils::sApplicationSmallFont);
    m_filter->setToolTip(tr("Enter a filter to show only the video sources whose name, address, model or version "
                            "contain this key"));
    auto* reset = new QToolButton(this);
    reset->setObjectName(QStringLiteral("resetFilterButton"));
    reset->setAutoRaise(true);
    reset->setFixedSize(18, 18);
    reset->setIcon(QIcon(QStringLiteral(":/view/icns/resetFilter.png")));
    reset->setToolTip(tr("Press to clear the filter and to show all cameras"));
    connect(m_filter, &QLineEdit::textChanged, this, qOverload<const QString&>(&TqSelectWidget::setFilter));
    // Clearing the field fires textChanged(), so the reset takes the same way through setFilter()
    // as typing does.
    connect(reset, &QToolButton::clicked, m_filter, &QLineEdit::clear);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(m_count);
    row->addWidget(filterIcon);
    row->addWidget(m_filter);
    row->addWidget(reset);
    return row;
}

// ---- Accessors ---------------------------------------------------------------

tq::NodeIDList TqSelectWidget::selectedNodes() const
{
    return m_view->selectedNodes();
}

bool TqSelectWidget::isActive() const
{
    return m_active;
}

int TqSelectWidget::activationParallelism() const
{
    return m_parallelism;
}

QStringList TqSelectWidget::activationsInProgress() const
{
    return m_activating;
}

QStringList TqSelectWidget::activationQueue() const
{
    return m_queue;
}

QStringList TqSelectWidget::polledNodes() const
{
    return m_polled;
}

void TqSelectWidget::startPreview()
{
    m_preview->startViewing(true, false);
}

void TqSelectWidget::stopPreview()
{
    m_preview->stopViewing(true);
}

int TqSelectWidget::nodeState(const tq::NodeID& camera) const
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(camera);
    // A camera the device store does not know gives -1, which nodeAdded() uses to keep such a
    // camera out of the queue.
    return node ? node->state() : -1;
}

// ---- Activation --------------------------------------------------------------

void TqSelectWidget::activateAll()
{
    for (int index = 0; index < m_nodes->nodeCount(); ++index) {
        const tq::NodePtr node = m_nodes->node(index);
        // A camera whose network does not fit is left out here; it can still be started singly
        // through activateNode(), as the page does once its network is configured.
        if (!node || node->state() == tq::eNodeStateInvalidNetwork)
            continue;
        const tq::NodeID id = node->id();
        // Each camera goes to the front, so A, B, C in the node view become C, B, A in the queue
        // and the last one connects first.
        if (!m_queue.contains(id) && !m_activating.contains(id))
            m_queue.prepend(id);
    }
    activateQueued();
}

// Starts queued cameras while places are free.
void TqSelectWidget::activateQueued()
{
    // Each pass takes one camera off the queue, so the loop ends even when activateNode() finds no
    // device and fills no place.
    while (m_active && !m_queue.isEmpty() && m_activating.size() < m_parallelism)
        activateNode(m_queue.takeFirst());
}

// Starts one camera, queued or not. It does not look at m_parallelism; callers that must keep to
// the limit test it first. A camera whose device is already connecting is entered in m_activating
// but not started again.
void TqSelectWidget::activateNode(const tq::NodeID& camera)
{
    // While the page captures configurations nothing connects; the list
    // starts again when it becomes active.
    if (!m_active || camera.isEmpty())
        return;
    m_queue.removeAll(camera);
    // Devices stay in the map for the life of the widget, so later attempts, status reports and
    // stopPolling() deal with the same object. A null result is kept as well, and that camera is
    // passed over below.
    if (!m_devices.contains(camera))
        m_devices.insert(camera, tq::NodeDevice::nodeDevice(camera));
    const boost::shared_ptr<tq::INodeDevice> device = m_devices.value(camera);
    if (!device)
        return;
    if (!m_activating.contains(camera))
        m_activating.append(camera);
    TQ_LOG(1) << L"TqSelectWidget::activateNode " << camera;
    // The method may run many times for one camera. Dropping the old connection first keeps one
    // status report from calling activateStatus() several times.
    tq::disconnect(device->statusSignal(), this, kActivateStatus);
    tq::connect(device->statusSignal(), this, kActivateStatus);
    if (device->status().status != tq::eDsActivating)
        device->activate(true);
}

void TqSelectWidget::activateStatus(bool ok, tq::DeviceStatusInfo status)
{
    Q_UNUSED(ok);
    const tq::NodeID camera = status.nodeID;
    // Whatever the status says, the report frees the camera's place; the end of the method gives
    // it to the next one in the queue.
    m_activating.removeAll(camera);
    TQ_LOG(1) << L"TqSelectWidget::activateStatus \"" << camera << L"\" -> status: " << int(status.status);
    // A refused login is told apart from other errors, because trying again with the same login
    // would not help: the user is asked instead of the camera being polled.
    if (m_devices.contains(camera) && status.status == tq::eDsError
        && status.errorData.code() == tq::NodeDevice::eErrorLoginRefused) {
        offerLogin(camera);
    } else if (m_devices.contains(camera) && status.status == tq::eDsError) {
        TQ_LOG(1) << L"TqSelectWidget::activate failed!";
        const boost::shared_ptr<tq::INodeDevice> device = m_devices.value(camera);
        if (m_active && m_parallelism > 2 && selectedNodes().contains(camera)) {
            TQ_LOG(1) << L"    Start polling!";
            // Only polling started here is noted in m_polled, so stopPolling() does not end
            // polling that was already running for someone else.
            if (device && !device->isPolling()) {
                m_polled.append(camera);
                device->setPolling(true, kPollInterval, kPollRetry, false);
            }
        }
    }
    if (!m_queue.isEmpty() && m_activating.size() < m_parallelism)
        activateQueued();
}

void TqSelectWidget::nodeAdded(const tq::NodeID& camera, int position)
{
    Q_UNUSED(position);
    TQ_LOG(1) << L"TqSelectWidget::nodeAdded " << camera;
    selectNode();
    if (m_queue.contains(camera))
        return;
    if (m_activating.size() < m_parallelism) {
        activateNode(camera);
    } else if (m_active && nodeState(camera) >= 0 && nodeState(camera) != tq::eNodeStateInvalidNetwork) {
        // With no place free the camera waits at the front, ahead of those activateAll() has
        // queued. The signal arrives queued, so its state is read now: the camera may have left
        // the store meanwhile.
        m_queue.prepend(camera);
    }
}

void TqSelectWidget::nodeUpdated(const tq::NodeID& camera)
{
    TQ_LOG(1) << L"TqSelectWidget::nodeUpdated " << camera;
    // New connection data are reason for another try, unless one is already under way.
    if (!m_activating.contains(camera) && m_activating.size() < m_parallelism)
        activateNode(camera);
}

void TqSelectWidget::stopPolling()
{
    for (const tq::NodeID& camera : qAsConst(m_polled)) {
        const boost::shared_ptr<tq::INodeDevice> device = m_devices.value(camera);
        if (device)
            device->setPolling(false, kStopInterval, kStopRetry, false);
    }
    m_polled.clear();
}

void TqSelectWidget::setActive(bool active)
{
    // Only the step from inactive to active starts the cameras again. The widget begins active, so
    // the first call by the page changes nothing.
    const bool resumed = active && !m_active;
    m_active = active;
    if (!active) {
        // Connections under way are not broken off. Their reports still empty m_activating, but
        // with the queue cleared no further camera follows.
        m_queue.clear();
        stopPolling();
        return;
    }
    if (resumed) {
        // The cameras of the list and the selected ones connect again, as
        // when the list was made.
        activateAll();
        for (const tq::NodeID& camera : selectedNodes()) {
            // What activateAll() has just taken is skipped. This leaves selected cameras it passed
            // over, for example those with an unfit network.
            if (m_activating.contains(camera) || m_queue.contains(camera))
                continue;
            if (m_activating.size() < m_parallelism)
                activateNode(camera);
            else
                m_queue.prepend(camera);
        }
    }
}

// ---- Selection ---------------------------------------------------------------

void TqSelectWidget::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    // Sent first, so that listeners have taken over the new selection before the preview and the
    // connections follow it.
    emit selectionChanged();
    nodeCount();
    const QModelIndexList rows = m_view->selectedRows();
    m_edit->setEnabled(rows.size() == 1);
    m_remove->setEnabled(!rows.isEmpty());
    if (rows.isEmpty()) {
        m_preview->clearSourceView();
        return;
    }
    bool first = true;
    for (const QModelIndex& row : rows) {
        // The rows belong to the sorted and filtered proxy; the model knows only its own rows, so
        // each index is mapped back first.
        const tq::NodeID camera = m_model->nodeID(m_proxy->mapToSource(row));
        if (camera.isEmpty() || !tq::NodeDB::getDB()->node(camera))
            continue;
        TQ_LOG(1) << L"TqSelectWidget::selectionChanged: " << camera;
        // The preview shows one camera, the first selected row that the store knows. It is stopped
        // before the camera is exchanged and started again afterwards.
        if (first) {
            m_preview->stopViewing(true);
            m_preview->setVideoService(camera, 0);
            m_preview->startViewing(true, false);
            first = false;
        }
        // Selected cameras do not wait for a place: with a limit of 1, selecting three starts all
        // three. The queue then rests until fewer than the limit are connecting.
        activateNode(camera);
    }
}

void TqSelectWidget::selectNode()
{
    if (!m_autoSelect || m_proxy->rowCount() == 0 || !m_view->selectedRows().isEmpty())
        return;
    // Selecting leads back here through selectionChanged() and nodeCount(). The test for selected
    // rows above ends that circle.
    m_view->selectionModel()->select(m_proxy->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TqSelectWidget::nodeCount()
{
    const int shown = m_proxy->rowCount();
    if (shown == 0) {
        m_preview->clearSourceView();
        m_count->setText(tr("No cameras found!"));
        return;
    }
    // Done before counting, so a row selected just now is in the text: the first of 12 cameras
    // gives 1 of 12.
    selectNode();
    const int selected = m_view->selectedRows().size();
    if (selected == 0)
        m_count->setText(tr("%1 camera(s) found.").arg(shown));
    else
        m_count->setText(tr("%1 of %2 camera(s) selected.").arg(selected).arg(shown));
}

// ---- Filters -----------------------------------------------------------------

void TqSelectWidget::setFilter(const QString& text)
{
    // The text is taken literally, not as a pattern: a dot typed as part of an address matches a
    // dot and not just any character.
    m_proxy->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
    afterFilter();
}

void TqSelectWidget::setFilter(const tq::NodeIDList& hidden)
{
    m_proxy->setFilterNodes(hidden);
    afterFilter();
}

void TqSelectWidget::afterFilter()
{
    const QModelIndexList rows = m_view->selectedRows();
    if (!rows.isEmpty())
        m_view->scrollTo(rows.first());
    nodeCount();
    // The filter may have removed selected rows from the list, so listeners are told to read the
    // selection again now that it is in force.
    emit selectionChanged();
}

// ---- Editing -----------------------------------------------------------------

void TqSelectWidget::addService()
{
    tq::AddNodeDialog dialog(this, this, QList<int>{ tq::eNodeTypeIPDevice }, false, 17);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const tq::NodeID camera = dialog.nodeID();
    // An accepted dialog is not enough: without an entry in the device store there is no camera to
    // list, and nothing is saved.
    if (camera.isEmpty() || !tq::NodeDB::getDB()->node(camera))
        return;
    m_nodes->addNode(camera);
    // The queued nodeAdded() for this camera comes later and must not select the first row on its
    // own. The flag is not set again, so from here on the selection is left to the user.
    m_autoSelect = false;
    m_view->selectNodes(tq::NodeIDList{ camera });
    TqWizardWidget::saveDeviceStore();
}

void TqSelectWidget::editService()
{
    // The button works on the current row, which comes from the proxy and is mapped back to the
    // model; a row without a known camera opens no dialog.
    const tq::NodeID camera = m_model->nodeID(m_proxy->mapToSource(m_view->selectionModel()->currentIndex()));
    if (!camera.isEmpty() && tq::NodeDB::getDB()->node(camera))
        editService(camera);
}

void TqSelectWidget::editService(const tq::NodeID& camera)
{
    runEditDialog(camera);
}

int TqSelectWidget::runEditDialog(const tq::NodeID& camera)
{
    tq::EditNodeDialog dialog(camera, this, false, 147, nullptr);
    const int result = dialog.exec();
    // What OK took (a login the user typed among it) outlives a wizard that
    // never ends.
    if (result == QDialog::Accepted)
        TqWizardWidget::saveDeviceStore();
    return result;
}

// Offers the edit dialog once for a selected camera that refused its login. The camera stays in
// m_loginOffered if the user cancels, so further refusals do not bring the dialog back; accepting
// the dialog takes it out again.
void TqSelectWidget::offerLogin(const tq::NodeID& camera)
{
    if (!m_active || m_loginOffered.contains(camera) || !selectedNodes().contains(camera))
        return;
    // Noted before the dialog opens, so that another refusal in the meantime does not open a
    // second one.
    m_loginOffered.append(camera);
    TQ_LOG(1) << L"TqSelectWidget::offerLogin " << camera;
    QPointer<TqSelectWidget> self(this);
    // Queued, so the dialog with its own event loop does not open while the device is still
    // delivering its status signal.
    QMetaObject::invokeMethod(
        this,
        [self, camera] {
            // Time has passed since the refusal: the widget may be gone, the page may have paused
            // the list, or the camera may have been removed.
            if (!self || !self->m_active || !tq::NodeDB::getDB()->node(camera))
                return;
            // The widget can be destroyed while the dialog runs its event loop, so the pointer is
            // tested again before members are used.
            if (self->runEditDialog(camera) != QDialog::Accepted || !self)
                return;
            // Given a login, the camera is tried with it (and its edit
            // offered again should it refuse that one too).
            self->m_loginOffered.removeAll(camera);
            // The changed login may already have started the camera through nodeUpdated().
            if (!self->m_activating.contains(camera))
                self->activateNode(camera);
        },
        Qt::QueuedConnection);
}

void TqSelectWidget::removeServices()
{
    removeServices(selectedNodes());
}

void TqSelectWidget::removeServices(const tq::NodeIDList& cameras)
{
    {
        // Removing five cameras reports one change instead of several. The block has to end before
        // the emit below, or that signal would be held back too.
        tq::StBlockSignals blocked(this);
        for (const tq::NodeID& camera : cameras)
            m_nodes->removeNode(camera, false);
    }
    emit selectionChanged();
}

void TqSelectWidget::editProxy()
{
    tq::NetworkProxyDialog dialog(this, tq::dialogFlags(false));
    dialog.exec();
}

void TqSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widths are set once, at the first resize while visible, when the view has its real size.
    // Later resizes leave alone what the user has dragged.
    if (m_sized || !isVisible())
        return;
    m_sized = true;
    const int frame = m_view->frameWidth();
    // What remains for the columns beside the state column. A view 700 wide with a scroll bar of
    // 16, a frame of 1 and a state column of 24 leaves 658, so each of the four others gets 164.
    const int width = m_view->width() - m_view->verticalScrollBar()->width() - 2 * frame
        - m_view->columnWidth(m_model->columnIndex(tq::NodesModel::eColumnState));
    const int each = width / (m_model->columnCount() - 1);
    for (int column : { tq::NodesModel::eColumnName, tq::NodesModel::eColumnAddress, tq::NodesModel::eColumnModel,
                        tq::NodesModel::eColumnFirmware })
        m_view->setColumnWidth(m_model->columnIndex(column), each);
    // An empty list has no row to measure, so the height given to the row delegate stands in.
    const int rowHeight = m_view->sizeHintForRow(0) > 0 ? m_view->sizeHintForRow(0) : 24;
    // Room for the header and four rows: with a header of 24, rows of 24 and a frame of 1 that
    // makes 122.
    m_view->setMinimumHeight(m_view->header()->height() + 4 * rowHeight + 2 * frame);
    m_view->setFocus(Qt::OtherFocusReason);
}
