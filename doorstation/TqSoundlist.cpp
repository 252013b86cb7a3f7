/*
 * Shows the sound files kept in a local folder for each camera, lets the user add, record, play,
 * rename and delete them, and brings the cameras in line with the checked rows. A state machine
 * drives the page: entering a state first sets the widgets, then stateChanged() does that state's
 * work. setSessions() has to come first, as it starts the machine and with it a reading that
 * downloads what the folders lack. synchronize() deletes and uploads files, then reads again. Open
 * requests are kept in three containers, each request with a time limit, and a phase ends when its
 * containers are empty.
 */
#include "doorstation/TqSoundlist.h"

#include "ui_Soundlist.h"

#include "actiontable/ApplResources.h"
#include "audiofiles/AudioFileRecorder.h"
#include "audiofiles/AudioFileRecorderDialog.h"
#include "audiofiles/AudioFileRecorderWidget.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "core/TqMessageBox.h"
#include "devicestore/NodeDB.h"
#include "devicestore/StringProperty.h"
#include "doorstation/SoundFileNames.h"
#include "doorstation/SoundFileWriter.h"
#include "interfaces/ISoundListSession.h"
#include "os/Clock.h"
#include "os/DesktopLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMovie>
#include <QScrollBar>
#include <QState>
#include <QStateMachine>

#include <limits>

namespace tq {

// Two parts, so names are split at the first dot and not at the last. The table lists only files
// that end with this, and recordings are named with it.
const char TqSoundlist::kSuffix[] = ".al.gz";

namespace {

// The count also serves as the number of cells in a row when a selection of cells is turned into
// rows.
enum EColumn
{
    eActiveColumn = 0,
    eNameColumn = 1,
    eSizeColumn = 2,
    eColumnCount = 3
};

const int kActiveColumnWidth = 25;
const int kNameColumnWidth = 275;

// Everything before the first dot: "bell.al.gz" gives "bell", and "a.b.al.gz" gives only "a".
QString baseName(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

// Key of a file transfer's time limit, such as "upload:N:7" for request 7 of node N. The node is
// part of it, so equal request numbers of two cameras do not meet.
QString fileKey(const char* kind, const NodeID& node, RequestID request)
{
    return QStringLiteral("%1:%2:%3").arg(QLatin1String(kind), node).arg(request);
}

// Errors of the page: critical, OK only, no parent, window-modal.
void showCritical(const QString& text, const QString& title)
{
    TqMessageBox box(QMessageBox::Critical, text, QMessageBox::Ok, nullptr, title);
    box.setWindowModal();
    box.ask();
}

// Key of a time limit for a whole camera, without a request number: a camera has at most one
// reading and one commit waiting under its key.
QString nodeKey(const char* kind, const NodeID& node)
{
    return QStringLiteral("%1:%2").arg(QLatin1String(kind), node);
}

} // namespace

TqSoundlist::TqSoundlist(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_Soundlist)
    , m_recorderDialog(nullptr)
    , m_recorder(new AudioFileRecorder(this))
    , m_machine(new QStateMachine(this))
    , m_soundlistState(essUninitialized)
    , m_systemFilesSize(0)
    , m_capacity(AudioFileRecorder::sTqCameraAudioFileSize)
    , m_synchronizeQueued(false)
    , m_writing(false)
    , m_writingCameras(false)
    , m_reportFailures(false)
    , m_requestTimeoutMs(kRequestTimeoutMs)
{
    m_ui->setupUi(this);
    // The viewport is watched, not the table, because its width is what the columns must share. It
    // also changes when a scroll bar comes or goes.
    m_ui->soundlistView->viewport()->installEventFilter(this);
    connect(m_ui->soundlistView, &QTableWidget::itemSelectionChanged, this, &TqSoundlist::itemSelected);
    connect(m_ui->revealPushButton, &QPushButton::clicked, this, &TqSoundlist::revealSoundFolder);
    m_recorder->setMaxFileSize(m_capacity);
    auto* busy = new QMovie(QLatin1String(tq::kBusyIcon), QByteArray(), this);
    m_ui->progressLabel->setMovie(busy);
    busy->start();
    // Needs the form, since the states name its widgets. The machine is only built here and
    // started by setSessions().
    buildStateMachine();
}

TqSoundlist::~TqSoundlist()
{
    // Deletes only the structure of pointers; the widgets are children of this page and go with
    // it. The pointer is cleared because eventFilter() tests it.
    delete m_ui;
    m_ui = nullptr;
    if (m_recorderDialog) {
        delete m_recorderDialog;
        m_recorderDialog = nullptr;
        m_recorder->stop();
    }
    // The callbacks of the time limits work on this page, so none may fire after it is gone.
    for (int call : qAsConst(m_deadlines))
        Clock::instance()->cancel(call);
    // The machine goes before the form's widgets its states name.
    m_machine->stop();
    disconnect(m_machine, nullptr, this, nullptr);
}

TqSoundlist::ESoundlistState TqSoundlist::soundlistState() const
{
    return m_soundlistState;
}

// The machine sets this through the property each state assigns on entry, and stateChanged() then
// picks its work by it. A call from elsewhere would change the number without moving the machine.
void TqSoundlist::setSoundlistState(ESoundlistState state)
{
    m_soundlistState = state;
}

void TqSoundlist::setRequestTimeout(int ms)
{
    // Applies to time limits started from now on; those already running keep theirs. A negative
    // value counts as 0.
    m_requestTimeoutMs = qMax(0, ms);
}

// ---------------------------------------------------------------- folders

QString TqSoundlist::soundsDir(const NodeID& node) const
{
    // Finds a camera's folder and creates it where needed. An empty result means that the camera
    // has no usable folder, and callers skip the camera then; they must not build a path from it.
    const NodePtr entry = NodeDB::getDB()->node(node);
    if (!entry) {
        TQ_LOG(3) << L"TqSoundlist::soundsDir() -> could not retrieve device node from nodeDB!";
        return QString();
    }
    const QString factoryAddress = tqgen::StringProperty::getValue(entry->properties(), "FactoryIP", QString());
    // The value becomes one folder name in the path below, so anything that is not a plain folder
    // name is refused. An empty value is allowed and leads to the common "sounds" folder.
    if (!factoryAddress.isEmpty() && !SoundFileNames::isFolderName(factoryAddress)) {
        TQ_LOG(3) << L"TqSoundlist::soundsDir() -> refusing factory address \""
                  << SoundFileNames::escaped(factoryAddress) << L"\" of " << node;
        return QString();
    }
    QString path = FileUtils::userDataDir() + QLatin1Char('/') + QCoreApplication::organizationName()
        + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("/sounds");
    if (!factoryAddress.isEmpty())
        path += QLatin1Char('/') + factoryAddress;
    if (!FileUtils::makeFolder(path)) {
        TQ_LOG(3) << L"TqSoundlist::soundsDir() -> could not create sounds directory " << path;
        return QString();
    }
    return path;
}

QFileInfoList TqSoundlist::localSoundFiles(const QString& dir)
{
    // Qt takes an empty path for the working directory, so without this test the files of an
    // unrelated folder would be returned.
    if (dir.isEmpty())
        return QFileInfoList();
    // There is no filter on the suffix here, unlike in the table's listing: the result is compared
    // with what a camera holds, whatever the ending.
    return QDir(dir).entryInfoList(QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                   QDir::Unsorted);
}

// ---------------------------------------------------------------- table

void TqSoundlist::connectItemEdits(bool connected)
{
    // itemChanged fires for changes made by the program as well as for the user's, so code that
    // fills or corrects cells turns it off first. The calls are not counted: one call with true
    // connects again, however many with false came before. The unique connection keeps a repeated
    // true from calling the slot twice.
    if (connected)
        connect(m_ui->soundlistView, &QTableWidget::itemChanged, this, &TqSoundlist::on_itemEdited,
                Qt::UniqueConnection);
    else
        disconnect(m_ui->soundlistView, &QTableWidget::itemChanged, this, &TqSoundlist::on_itemEdited);
}

// Rebuilds the table from the folders on disk. Every earlier item is deleted, so a pointer to one
// must not be used after this call. The check marks are worked out anew from the cameras' file
// lists; only the row of currentName is checked regardless, which keeps a file just added or
// renamed marked for upload.
void TqSoundlist::reloadTableView(const QString& currentName)
{
    QTableWidget* table = m_ui->soundlistView;
    connectItemEdits(false);
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(eColumnCount);
    table->setHorizontalHeaderLabels({ tr("Active"), tr("File name"), tr("File size") });
    table->setColumnWidth(eActiveColumn, kActiveColumnWidth);
    table->setColumnWidth(eNameColumn, kNameColumnWidth);
    // A stretched last column never becomes narrower than it was when the
    // stretching began: started at its least width, it ends at the view's
    // edge, so that the sizes are seen without scrolling.
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    table->setColumnWidth(eSizeColumn, header->minimumSectionSize());
    header->setStretchLastSection(true);
    // The order of the sessions matters for a name found in several folders: it is listed once,
    // with the path and check mark of the first camera that has it.
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
        addSoundsFromSoundsDir(it.key());
    fitColumns();
    if (!currentName.isEmpty()) {
        // The search ignores case and looks in all columns, so "bell" also finds "Bell". The row
        // is used only when the result is unique.
        const QList<QTableWidgetItem*> found = table->findItems(currentName, Qt::MatchFixedString);
        if (found.size() == 1) {
            makeCurrent(found.first());
            table->item(found.first()->row(), eActiveColumn)->setCheckState(Qt::Checked);
        } else {
            TQ_LOG(3) << L"TqSoundlist::reloadTableView() -> could not identify current item!";
        }
    }
    connectItemEdits(true);
    updateSpaceLeft();
}

bool TqSoundlist::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only looked at and then passed on, so the table still handles its own resizing.
    if (m_ui && watched == m_ui->soundlistView->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void TqSoundlist::fitColumns()
{
    // Where the view is too narrow for the name column's full width, the
    // name gives way (it is elided in the middle) and every size stays in
    // view, whole.
    QTableWidget* table = m_ui->soundlistView;
    const int least = table->horizontalHeader()->minimumSectionSize();
    // The width the view needs to draw every size unshortened (the table
    // hides this measure; the item view offers it).
    const QAbstractItemView* view = table;
    const int sizeWidth = qMax(least, view->sizeHintForColumn(eSizeColumn));
    // With an active column of 25 and sizes needing 60, a view of 400 leaves 315 and the name gets
    // its full 275; a view of 300 leaves 215, and the name gets that. It does not go below the
    // header's least width.
    const int room = table->viewport()->width() - table->columnWidth(eActiveColumn) - sizeWidth;
    table->setColumnWidth(eNameColumn, qBound(least, room, kNameColumnWidth));
}

// Selects the whole row, whichever cell is given. Deleting relies on full rows, since it counts
// cells and takes the path from the name cell.
void TqSoundlist::makeCurrent(QTableWidgetItem* item)
{
    QTableWidget* table = m_ui->soundlistView;
    table->clearSelection();
    table->setCurrentItem(item, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Call it with item edits disconnected: placing an item emits itemChanged, and on_itemEdited()
// would take the filling for an edit by the user. The table owns the three items.
void TqSoundlist::insertRow(int row, const QFileInfo& file, bool checked)
{
    QTableWidget* table = m_ui->soundlistView;
    table->insertRow(row);
    auto* active = new QTableWidgetItem;
    // Setting the flags leaves out the editable one, here and for the size. The name item keeps
    // the default flags, which is what lets the user rename a file in place.
    active->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    active->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    active->setToolTip(tr("Checked sounds will be uploaded to the camera"));
    auto* name = new QTableWidgetItem(baseName(file.fileName()));
    // The full path is the row's real identity. The visible text lacks the suffix and the folder,
    // so the other methods read this role and not the text.
    name->setData(Qt::UserRole, file.absoluteFilePath());
    auto* size = new QTableWidgetItem(SoundFileNames::fileSizeText(file.size()));
    size->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, eActiveColumn, active);
    table->setItem(row, eNameColumn, name);
    table->setItem(row, eSizeColumn, size);
}

void TqSoundlist::addSoundsFromSoundsDir(const NodeID& node)
{
    const auto session = m_sessions.value(node);
    if (!session) {
        TQ_LOG(3) << L"TqSoundlist::addSoundsFromSoundsDir() -> node not in session!";
        return;
    }
    const QString dir = soundsDir(node);
    if (dir.isEmpty())
        return;
    const QFileInfoList files = QDir(dir).entryInfoList(
        { QStringLiteral("*") + QLatin1String(kSuffix) },
        QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    const MediaFileInfoList media = session->mediaFiles();
    QTableWidget* table = m_ui->soundlistView;
    for (const QFileInfo& file : files) {
        // Compared by file name alone, so the same sound in another camera's folder gets no second
        // row.
        if (isFileInList(file))
            continue;
        TQ_LOG(1) << L"TqSoundlist::addSoundFromSoundsDir() -> adding " << file.absoluteFilePath();
        // Checked means that this camera already holds the file, by name and size. A file that
        // exists only locally starts unchecked.
        insertRow(table->rowCount(), file, isLocalFileOnNode(file, media));
    }
    updateSpaceLeft();
}

// Puts a freshly recorded file on top, checked and current, without rebuilding the table, so the
// check marks of the other rows stay as the user left them.
void TqSoundlist::addFileToSoundList(const QString& path)
{
    TQ_LOG(1) << L"TqSoundlist::addFileToSoundList() -> adding " << path;
    const QFileInfo file(path);
    if (!file.exists())
        return;
    connectItemEdits(false);
    insertRow(0, file, true);
    fitColumns();
    makeCurrent(m_ui->soundlistView->item(0, eNameColumn));
    connectItemEdits(true);
    updateSpaceLeft();
}

bool TqSoundlist::isFileInList(const QFileInfo& file) const
{
    const QTableWidget* table = m_ui->soundlistView;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, eNameColumn);
        // The stored path is used, because the cell's text has lost its suffix.
        if (name && QFileInfo(name->data(Qt::UserRole).toString()).fileName() == file.fileName())
            return true;
    }
    return false;
}

// The checked rows are the wanted contents of the cameras: addLocalFilesToNode() compares this one
// list with each camera in turn.
QFileInfoList TqSoundlist::getActiveMediaFileList() const
{
    QFileInfoList files;
    const QTableWidget* table = m_ui->soundlistView;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* active = table->item(row, eActiveColumn);
        const QTableWidgetItem* name = table->item(row, eNameColumn);
        if (!active || !name || active->checkState() != Qt::Checked)
            continue;
        const QFileInfo file(name->data(Qt::UserRole).toString());
        TQ_LOG(1) << L"TqSoundlist::getActiveMediaFileList() -> " << file.absoluteFilePath();
        files.append(file);
    }
    return files;
}

qint64 TqSoundlist::checkedFilesSize() const
{
    qint64 total = 0;
    const QTableWidget* table = m_ui->soundlistView;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* active = table->item(row, eActiveColumn);
        const QTableWidgetItem* name = table->item(row, eNameColumn);
        if (active && name && active->checkState() == Qt::Checked) {
            const QFileInfo file(name->data(Qt::UserRole).toString());
            // A file that has disappeared since it was listed counts as 0.
            total += file.exists() ? file.size() : 0;
        }
    }
    return total;
}

void TqSoundlist::updateSpaceLeft()
{
    // With a capacity of 1000, 200 of system files and 900 of checked files the sum is -100 and is
    // shown as 0. The recorder gets the same figure as its limit, so a new recording cannot
    // outgrow the space.
    const qint64 left = qMax(qint64(0), m_capacity - m_systemFilesSize - checkedFilesSize());
    m_recorder->setMaxFileSize(left);
    // Only disables. Record is enabled by entering essStopped, after which this method runs again
    // and may take it back.
    if (left == 0)
        m_ui->recordPushButton->setEnabled(false);
    m_ui->spaceLeftLabel->setText(SoundFileNames::fileSizeText(left));
    // The label stays flush with the table's last column.
    const QScrollBar* bar = m_ui->soundlistView->verticalScrollBar();
    const int width = bar->isVisible() ? bar->width() + 4 : 4;
    m_ui->scrollBarSpacer->changeSize(width, m_ui->scrollBarSpacer->sizeHint().height(), QSizePolicy::Fixed,
                                      QSizePolicy::Minimum);
    // A layout does not notice a changed spacer by itself; without this the new width would not
    // take effect.
    m_ui->spaceLayout->invalidate();
}

// Tells the host that the local files or check marks changed. Nothing is sent to a camera here;
// that waits for a synchronisation.
void TqSoundlist::localChange()
{
    m_ui->synchronizePushButton->setEnabled(true);
    emit dataChanged();
}

// ---------------------------------------------------------------- local operations

void TqSoundlist::on_AddPushButton_clicked()
{
    // No connect() names this slot: Qt joins it to the button by its name when the form is set up,
    // so renaming either one breaks the link. A cancelled dialog gives an empty list.
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Open Sound File"), QString(),
                                                            tr("RAW GZIP A-Law files (*.al.gz)"));
    for (const QString& path : paths) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        TQ_LOG(1) << L"TqSoundlist::on_AddPushButton_clicked() -> selected TqPEG file path: " << path;
        addFileToAllNodes(path);
    }
}

void TqSoundlist::addFileToAllNodes(const QString& source)
{
    // The copy gets the cleaned name, which can differ from the name of the source.
    const QString name = SoundFileNames::sanitizeFileName(QFileInfo(source).fileName());
    // An added file is checked, and so uploaded: one that does not read as
    // sound is not added.
    if (!isUploadable(source)) {
        showNotSound(source);
        return;
    }
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const QString dir = soundsDir(it.key());
        if (dir.isEmpty())
            continue;
        const QString target = dir + QLatin1Char('/') + name;
        // A hidden name would be copied but never listed.
        if (!SoundFileNames::isHiddenName(name) && QFile::copy(source, target)) {
            TQ_LOG(1) << L"TqSoundlist::on_AddPushButton_clicked() -> created file " << name;
            localChange();
            // Naming the file makes its row current and checked, although no camera holds it yet.
            reloadTableView(baseName(name));
            continue;
        }
        // QFile::copy() does not overwrite, so an existing name ends up here. exists() follows
        // links and is false for one whose target is gone, which is why links are asked for
        // separately.
        const bool duplicate = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        TqMessageBox box(QMessageBox::Warning,
                         duplicate ? tr("Could not add file '%1'.\nA file with this name already exists!").arg(name)
                                   : tr("Could not add file '%1'!").arg(name),
                         QMessageBox::Ok, this, duplicate ? tr("Duplicate Name") : tr("Copy Error"));
        box.setWindowModal();
        box.ask();
    }
}

void TqSoundlist::on_deletePushButton_clicked()
{
    const QList<QTableWidgetItem*> items = m_ui->soundlistView->selectedItems();
    // Selected cells are counted, three to a row: 3 cells are one file, 6 cells are two and give
    // the plural texts.
    const bool several = items.size() / eColumnCount > 1;
    TqMessageBox box(QMessageBox::Warning,
                     several ? tr("Do you really want to delete the selected sound files?")
                             : tr("Do you really want to delete the selected sound file?"),
                     QMessageBox::Ok | QMessageBox::Cancel, this,
                     several ? tr("Delete Sound Files") : tr("Delete Sound File"));
    box.button(QMessageBox::Ok)->setText(several ? tr("Delete Files") : tr("Delete File"));
    box.setWindowModal();
    if (box.ask() != QMessageBox::Ok)
        return;
    deleteSelectedFiles(items);
    reloadTableView(QString());
}

void TqSoundlist::deleteSelectedFiles(const QList<QTableWidgetItem*>& items)
{
    // The paths are copied out first, so the removing does not depend on the table's items while
    // messages are shown.
    QStringList paths;
    for (const QTableWidgetItem* item : items) {
        if (item->column() == eNameColumn)
            paths.append(item->data(Qt::UserRole).toString());
    }
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        TQ_LOG(1) << L"TqSoundlist::on_deletePushButton_clicked() -> removing file" << path;
        if (QFile::remove(path)) {
            TQ_LOG(1) << L"TqSoundlist::on_deletePushButton_clicked() -> removed file " << name;
            // Called for each removed file, so a partly failed deletion still counts as a change.
            // The caller rebuilds the table afterwards in either case.
            localChange();
        } else {
            TQ_LOG(3) << L"TqSoundlist::on_deletePushButton_clicked() -> could not remove file " << name;
            showCritical(tr("File '%1' could not be removed!").arg(path), tr("Remove Error"));
        }
    }
}

// Runs for the user's changes only, as the program's own are made with the signal disconnected.
// The item must not be touched after renameItem(): a successful rename rebuilds the table and
// deletes it.
void TqSoundlist::on_itemEdited(QTableWidgetItem* item)
{
    if (item->column() == eActiveColumn)
        checkItem(item);
    else if (item->column() == eNameColumn)
        renameItem(item);
    localChange();
    updateSpaceLeft();
}

// The box is already checked when this runs, so checkedFilesSize() includes the file in question.
// A refusal takes the mark back before the message appears.
void TqSoundlist::checkItem(QTableWidgetItem* item)
{
    if (item->checkState() != Qt::Checked) {
        TQ_LOG(1) << L"TqSoundlist::on_itemEdited() -> item set inactive";
        return;
    }
    TQ_LOG(1) << L"TqSoundlist::on_itemEdited() -> item set active";
    // A checked file is uploaded: one that does not read as sound is not
    // offered to a camera.
    const QTableWidgetItem* name = m_ui->soundlistView->item(item->row(), eNameColumn);
    const QString path = name ? name->data(Qt::UserRole).toString() : QString();
    if (!isUploadable(path)) {
        uncheck(item);
        showNotSound(path);
        return;
    }
    // The system files are not part of this test: the box is refused only
    // when the checked files alone reach the capacity.
    if (m_capacity - checkedFilesSize() > 0)
        return;
    uncheck(item);
    showCritical(tr("Not enough space left on device!"), tr("Not Enough Space"));
}

void TqSoundlist::uncheck(QTableWidgetItem* item)
{
    // Without this, taking back the mark would call on_itemEdited() again for the same item.
    connectItemEdits(false);
    item->setCheckState(Qt::Unchecked);
    connectItemEdits(true);
}

// The common test before a file is added, checked or sent. The reason for a refusal goes to the
// log; telling the user is left to the caller.
bool TqSoundlist::isUploadable(const QString& path)
{
    QString problem;
    if (AudioFileRecorder::isSoundFile(path, &problem))
        return true;
    TQ_LOG(3) << L"TqSoundlist - not offered for upload, " << path << L" is not a sound file: " << problem;
    return false;
}

void TqSoundlist::showNotSound(const QString& path)
{
    showCritical(tr("The file '%1' is not a sound file that a camera can play.").arg(path), tr("Not a Sound File"));
}

void TqSoundlist::renameItem(QTableWidgetItem* item)
{
    const QFileInfo file(item->data(Qt::UserRole).toString());
    const QString oldName = file.fileName();
    const QString newBase = SoundFileNames::sanitizeFileName(item->text());
    // Everything after the first dot is kept, so the user edits only the part shown: "bell.al.gz"
    // with the text "Front" becomes "Front.al.gz".
    const QString suffix = oldName.section(QLatin1Char('.'), 1);
    const QString newName = SoundFileNames::sanitizeFileName(newBase + QLatin1Char('.') + suffix);
    bool renamed = false;
    // Hidden files are not listed, so the sound would vanish from the table after such a rename.
    if (SoundFileNames::isHiddenName(newName)) {
        TQ_LOG(3) << L"TqSoundlist::renameFilesForAllNodes() -> could not rename file " << file.absoluteFilePath()
                  << L" to " << newName;
        showCritical(tr("File '%1' could not be renamed to '%2'").arg(file.absoluteFilePath(), newName),
                               tr("Rename Error"));
    } else {
        renamed = renameFilesForAllNodes(oldName, newName);
    }
    if (renamed) {
        // The item has been deleted once this returns, so nothing below may run for a renamed
        // file.
        reloadTableView(baseName(newName));
        return;
    }
    // The row shows the file's real name again.
    connectItemEdits(false);
    item->setText(baseName(oldName));
    connectItemEdits(true);
}

// Renames the file in each camera's folder and returns true if at least one rename worked.
// QFile::rename() does not replace an existing file, so a name already taken fails and is reported
// for that folder.
bool TqSoundlist::renameFilesForAllNodes(const QString& oldName, const QString& newName)
{
    bool renamed = false;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const QString dir = soundsDir(it.key());
        if (dir.isEmpty())
            continue;
        const QString oldPath = dir + QLatin1Char('/') + oldName;
        if (QFile::rename(oldPath, dir + QLatin1Char('/') + newName)) {
            TQ_LOG(1) << L"TqSoundlist::renameFilesForAllNodes() -> renamed from " << oldName << L" to " << newName;
            renamed = true;
            continue;
        }
        TQ_LOG(3) << L"TqSoundlist::renameFilesForAllNodes() -> could not rename file " << oldPath << L" to "
                  << newName;
        showCritical(tr("File '%1' could not be renamed to '%2'").arg(oldPath, newName),
                               tr("Rename Error"));
    }
    return renamed;
}

void TqSoundlist::playCurrentFile()
{
    QTableWidget* table = m_ui->soundlistView;
    // The current row is -1 when there is none. Play is enabled only for a single selected row,
    // but the row to play is taken from the table's current one.
    const QTableWidgetItem* item = table->currentRow() < 0 ? nullptr : table->item(table->currentRow(), eNameColumn);
    if (!item) {
        TQ_LOG(3) << L"TqSoundlist::playCurrentFile() -> no current iten!";
        return;
    }
    const QString path = item->data(Qt::UserRole).toString();
    QFile file(path);
    // A file that is there but does not read as sound plays nothing either
    // (the recorder has logged why): the user hears nothing and is told.
    if (file.exists() && m_recorder->playFile(file))
        return;
    TQ_LOG(3) << L"TqSoundlist::on_playPushButton_toggled() -> could not play file " << path;
    showCritical(tr("Could not play back file '%1'").arg(path), tr("Playback Error"));
}

// Creates the dialog on demand and clears the recorder, so that an earlier recording does not show
// up in it. The dialog's destruction is passed on as recorderDialogClosed(), the signal that takes
// the machine out of essRecording.
AudioFileRecorderDialog* TqSoundlist::recorderDialog()
{
    if (!m_recorderDialog) {
        m_recorderDialog = new AudioFileRecorderDialog(nullptr);
        connect(m_recorderDialog, &QObject::destroyed, this, &TqSoundlist::recorderDialogClosed);
    }
    m_recorder->clear();
    m_recorderDialog->setRecorder(m_recorder);
    return m_recorderDialog;
}

void TqSoundlist::recordSound()
{
    TQ_LOG(1) << L"TqSoundlist::on_recordPushButton_clicked() -> !";
    AudioFileRecorderDialog* dialog = recorderDialog();
    // The recorder lives as long as the page while the dialog is made anew for each recording, so
    // the two are joined each time.
    connect(m_recorder, &AudioFileRecorder::currentPeak, dialog->recorderWidget(),
            &AudioFileRecorderWidget::setLevel, Qt::UniqueConnection);
    connect(dialog->recorderWidget(), &AudioFileRecorderWidget::setPosition, m_recorder,
            &AudioFileRecorder::setPosition, Qt::UniqueConnection);
    // Blocks until the dialog is closed, with the machine in essRecording. A cancelled dialog
    // writes nothing.
    if (dialog->exec() == QDialog::Accepted)
        writeRecording();
    // Not only a clean-up: deleting the dialog is what leads back to essStopped. Merely hiding it
    // would leave the page in the recording state.
    delete m_recorderDialog;
    m_recorderDialog = nullptr;
    m_recorder->stop();
}

void TqSoundlist::writeRecording()
{
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const QString dir = soundsDir(it.key());
        if (dir.isEmpty())
            continue;
        QString path;
        // Takes the first free number: with NewSound1 and NewSound2 present the file becomes
        // NewSound3. The search runs per folder, so two cameras can get different numbers. A link
        // counts as taken even if its target is gone.
        for (int n = 1;; ++n) {
            path = dir + QLatin1Char('/') + tr("NewSound") + QString::number(n) + QLatin1String(kSuffix);
            if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
                break;
        }
        QFile file(path);
        if (m_recorder->writeToFile(file)) {
            TQ_LOG(1) << L"TqSoundlist::on_recordPushButton_clicked() -> created " << path;
            localChange();
            addFileToSoundList(path);
            continue;
        }
        TQ_LOG(3) << L"TqSoundlist::on_recordPushButton_clicked() -> could not create file " << path;
        showCritical(tr("Could not create file '%1'").arg(path), tr("Copy Error"));
    }
}

void TqSoundlist::revealSoundFolder()
{
    // Opens one folder per camera; a failure is reported and the remaining folders are still
    // tried.
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const QString dir = soundsDir(it.key());
        if (dir.isEmpty())
            continue;
        const QString path = QDir(dir).absolutePath();
        if (DesktopLauncher::instance()->openUrl(QUrl::fromLocalFile(path)))
            continue;
        showCritical(tr("Could not open sounds folder '%1'").arg(path), tr("Opening Error"));
        TQ_LOG(3) << L"TqSoundlist::revealSoundFolder() -> error opening folder " << path;
    }
}

// ---------------------------------------------------------------- state machine

namespace {

// What a state sets on entry; -1 or null leaves the widget as it is.
struct StateLook
{
    TqSoundlist::ESoundlistState state;
    int playEnabled; // -1: keep
    const char* playText;
    int recordEnabled;
    int addEnabled;
    int deleteEnabled;
    int synchronizeEnabled;
    const char* synchronizeText;
    const char* page;
};

// A property keeps its value when a state is left, so "keep" really means what the state before
// had set. essStopped leaves Play and Delete open because itemSelected() decides them by the
// selection. The texts are only marked for translation here and translated in assignText().
const StateLook kStateLooks[] = {
    { TqSoundlist::essUninitialized, 0, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Play"), 0, 0, 0, 0, nullptr,
      "progressPage" },
    { TqSoundlist::essInitializing, 0, nullptr, 0, 0, 0, 0, nullptr, "progressPage" },
    { TqSoundlist::essStopped, -1, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Play"), 1, 1, -1, -1,
      QT_TRANSLATE_NOOP("tq::TqSoundlist", "Synchronize"), "soundlistPage" },
    { TqSoundlist::essStopping, 0, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Stop"), 0, 0, 0, -1, nullptr,
      "soundlistPage" },
    { TqSoundlist::essPlaying, 1, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Stop"), 0, 0, 0, -1, nullptr,
      "soundlistPage" },
    { TqSoundlist::essRecording, 0, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Play"), 0, 0, 0, -1, nullptr,
      "soundlistPage" },
    { TqSoundlist::essSynchronizing, 0, QT_TRANSLATE_NOOP("tq::TqSoundlist", "Play"), 0, 0, 0, 1,
      QT_TRANSLATE_NOOP("tq::TqSoundlist", "Cancel"), "progressPage" },
    { TqSoundlist::essError, 0, nullptr, 0, 0, 0, 0, nullptr, "errorPage" },
    { TqSoundlist::essCanceling, -1, nullptr, -1, -1, -1, -1, nullptr, nullptr },
};

void assignEnabled(QState* state, QWidget* widget, int enabled)
{
    if (enabled >= 0)
        state->assignProperty(widget, "enabled", enabled == 1);
}

void assignText(QState* state, QWidget* widget, const char* text)
{
    if (text)
        state->assignProperty(widget, "text", TqSoundlist::tr(text));
}

} // namespace

// Builds one state from its row in kStateLooks. The row is found by its number, so the order of
// the table does not matter.
QState* TqSoundlist::addState(ESoundlistState number)
{
    auto* state = new QState(m_machine);
    m_states.insert(number, state);
    for (const StateLook& look : kStateLooks) {
        if (look.state != number)
            continue;
        assignEnabled(state, m_ui->playPushButton, look.playEnabled);
        assignText(state, m_ui->playPushButton, look.playText);
        assignEnabled(state, m_ui->recordPushButton, look.recordEnabled);
        assignEnabled(state, m_ui->AddPushButton, look.addEnabled);
        assignEnabled(state, m_ui->deletePushButton, look.deleteEnabled);
        assignEnabled(state, m_ui->synchronizePushButton, look.synchronizeEnabled);
        assignText(state, m_ui->synchronizePushButton, look.synchronizeText);
        if (look.page) {
            // The page is found by its object name in the form, so a page renamed there must be
            // renamed in kStateLooks too.
            QWidget* page = m_ui->stackedWidget->findChild<QWidget*>(QLatin1String(look.page));
            state->assignProperty(m_ui->stackedWidget, "currentIndex", m_ui->stackedWidget->indexOf(page));
        }
    }
    // Assigned like the widgets' properties. propertiesAssigned comes after all of them, so
    // stateChanged() finds the new number and the new look in place.
    state->assignProperty(this, "soundlistState", int(number));
    connect(state, &QState::propertiesAssigned, this, &TqSoundlist::stateChanged);
    return state;
}

void TqSoundlist::buildStateMachine()
{
    for (ESoundlistState number : { essUninitialized, essInitializing, essStopped, essStopping, essPlaying,
                                    essRecording, essSynchronizing, essError, essCanceling })
        addState(number);
    // Only after the loop, as the transitions look up their states in m_states.
    addTransitions();
    m_machine->setInitialState(m_states.value(essUninitialized));
    m_machine->setErrorState(m_states.value(essError));
    // Synchronisation is started by the host (synchronize()), never here.
    m_ui->synchronizePushButton->setEnabled(false);
    m_ui->synchronizePushButton->hide();
}

// Lists every way from one state to another. Signals without an entry for the current state are
// ignored, so for instance a click on Play has no effect while recording.
void TqSoundlist::addTransitions()
{
    auto state = [this](ESoundlistState number) { return m_states.value(number); };
    // The machine's own ends of a reading come through readingFinished(),
    // which also fires while a synchronisation waits in the queue.
    state(essUninitialized)->addTransition(this, SIGNAL(synchronizing()), state(essInitializing));
    state(essUninitialized)->addTransition(this, SIGNAL(readingFinished()), state(essStopped));
    state(essInitializing)->addTransition(this, SIGNAL(readingFinished()), state(essStopped));
    state(essSynchronizing)->addTransition(this, SIGNAL(readingFinished()), state(essStopped));
    state(essSynchronizing)->addTransition(m_ui->synchronizePushButton, SIGNAL(clicked()), state(essCanceling));
    state(essCanceling)->addTransition(this, SIGNAL(readingFinished()), state(essStopped));
    state(essStopped)->addTransition(this, SIGNAL(synchronizing()), state(essSynchronizing));
    state(essStopped)->addTransition(m_ui->playPushButton, SIGNAL(clicked()), state(essPlaying));
    state(essStopped)->addTransition(m_ui->synchronizePushButton, SIGNAL(clicked()), state(essSynchronizing));
    state(essStopped)->addTransition(m_ui->recordPushButton, SIGNAL(clicked()), state(essRecording));
    state(essStopping)->addTransition(m_recorder, SIGNAL(stopped()), state(essStopped));
    state(essPlaying)->addTransition(m_recorder, SIGNAL(stopped()), state(essStopped));
    state(essPlaying)->addTransition(m_ui->playPushButton, SIGNAL(clicked()), state(essStopping));
    // setSessions() may come at any moment, so each state can be restarted. This includes
    // essUninitialized itself, which is then left and entered again so that its work runs once
    // more.
    for (QState* from : qAsConst(m_states))
        from->addTransition(this, SIGNAL(restart()), state(essUninitialized));
    state(essRecording)->addTransition(this, SIGNAL(recorderDialogClosed()), state(essStopped));
}

// Does the work of the state just entered. It is called after the state's properties were applied,
// so changes made here, such as disabling Record for lack of space, are not overwritten by them.
void TqSoundlist::stateChanged()
{
    TQ_LOG(1) << L"TqSoundlist::stateChanged() -> state changed to " << int(m_soundlistState);
    switch (m_soundlistState) {
    case essUninitialized:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered uninitialized state!";
        // The readings add to this sum, so it starts at zero.
        m_systemFilesSize = 0;
        m_failedCameras.clear();
        // Failures of this first reading are collected and logged but not shown in a message; only
        // a synchronisation turns the report on.
        m_reportFailures = false;
        // Sent before the requests go out, so that the machine hears of the start ahead of the
        // readingFinished() their answers lead to.
        emit synchronizing();
        retrieveAllConfigs();
        break;
    case essInitializing:
        break;
    case essPlaying:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered playing state!";
        playCurrentFile();
        break;
    case essSynchronizing:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered synchronizing state!";
        synchronizeAllNodes();
        break;
    case essRecording:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered recording state!";
        recordSound();
        break;
    case essStopping:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered stopping state!";
        m_recorder->stop();
        break;
    case essStopped:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered stopped state!";
        // Selection changes in other states were ignored, so the buttons are brought up to date
        // now.
        itemSelected();
        // The state enables Record; without room left it stays disabled.
        updateSpaceLeft();
        if (m_synchronizeQueued) {
            // Cleared before the signal, so that one waiting request starts one run.
            m_synchronizeQueued = false;
            emit synchronizing();
        }
        break;
    case essCanceling:
        TQ_LOG(1) << L"TqSoundlist::stateChanged() -> entered canceling state!";
        cancelSynchronizing();
        break;
    case essError:
        TQ_LOG(3) << L"TqSoundlist::stateChanged() -> entered error state " << m_machine->errorString();
        break;
    }
}

void TqSoundlist::itemSelected()
{
    // In the other states the buttons belong to the state's look; Play, for instance, serves as
    // Stop while a sound plays.
    if (m_soundlistState != essStopped)
        return;
    const QList<QTableWidgetSelectionRange> ranges = m_ui->soundlistView->selectedRanges();
    if (ranges.isEmpty()) {
        m_ui->playPushButton->setEnabled(false);
        m_ui->deletePushButton->setEnabled(false);
        return;
    }
    // Only the first range counts.
    m_ui->playPushButton->setEnabled(ranges.first().bottomRow() == ranges.first().topRow());
    m_ui->deletePushButton->setEnabled(true);
}

void TqSoundlist::setSessions(const SessionMap& sessions)
{
    m_sessions = sessions;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const boost::shared_ptr<ISoundListSession>& session = it.value();
        if (!session)
            continue;
        const QList<QPair<QtSignal, const char*>> answers = {
            { session->uploadSignal(), SLOT(fileUploaded(tq::RequestID, tq::NodeID, tq::HttpResponse)) },
            { session->downloadSignal(),
              SLOT(fileDownloaded(tq::RequestID, tq::NodeID, tq::HttpResponse, QByteArray)) },
            { session->configurationRetrievedSignal(), SLOT(configRetrieved(bool, tq::SessionStatusInfo)) },
            { session->configurationCommittedSignal(), SLOT(configCommitted(bool, tq::SessionStatusInfo)) },
        };
        for (const auto& answer : answers) {
            // The same session may be handed over again. Disconnecting first keeps each answer
            // from arriving twice.
            tq::disconnect(answer.first, this, answer.second);
            tq::connect(answer.first, this, answer.second);
        }
    }
    // Forgets what was asked of the former sessions. Their late answers then match no open request
    // and are dropped.
    clearRequests();
    // Otherwise the next finished request could start a reading that belongs to the abandoned
    // writing.
    m_writing = false;
    if (m_machine->isRunning())
        emit restart();
    else
        m_machine->start();
}

// Starts a run at once when the page is idle, else remembers the wish until essStopped is entered.
// Only a flag is kept, so several calls during one busy period lead to a single run.
void TqSoundlist::synchronize()
{
    if (m_soundlistState == essStopped && m_machine->isRunning()) {
        emit synchronizing();
        return;
    }
    TQ_LOG(1) << L"TqSoundlist::synchronize() -> busy, synchronizing when done";
    m_synchronizeQueued = true;
}

// ---------------------------------------------------------------- reading

void TqSoundlist::retrieveAllConfigs()
{
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (!it.value())
            continue;
        const NodeID node = it.key();
        // Noted before the request is sent, because configRetrieved() accepts answers only from
        // cameras in this list.
        m_pendingRetrievals.append(node);
        TQ_LOG(1) << L"TqSoundlist::retrieveAllConfigs() -> retrieving config for " << node;
        // A camera that does not answer is counted as failed and taken off the list; otherwise it
        // would hold up the end of the reading for all the others.
        startDeadline(nodeKey("read", node), [this, node] {
            TQ_LOG(3) << L"TqSoundlist::configRetrieved() -> " << node << L" timed out";
            m_pendingRetrievals.removeAll(node);
            failed(node);
            announceRetrieveRequestFinished();
        });
        it.value()->retrieveConfiguration();
    }
}

// Takes one camera's answer. Answers that come after the time limit or a cancel are dropped, since
// the camera is no longer in the list. After a success addMediaFilesFromNode() announces the end,
// once its downloads have been registered.
void TqSoundlist::configRetrieved(bool ok, SessionStatusInfo status)
{
    const NodeID node = status.nodeID;
    if (!m_pendingRetrievals.contains(node)) {
        TQ_LOG(3) << L"TqSoundlist::configRetrieved() -> unknown request " << node;
        return;
    }
    m_pendingRetrievals.removeAll(node);
    endDeadline(nodeKey("read", node));
    if (!ok) {
        TQ_LOG(3) << L"TqSoundlist::configRetrieved() -> error " << node;
        failed(node);
        announceRetrieveRequestFinished();
        return;
    }
    TQ_LOG(1) << L"TqSoundlist::configRetrieved() -> successfully " << node;
    updateCapacity();
    if (const auto session = m_sessions.value(node))
        printMediaFiles(session->mediaFiles());
    addMediaFilesFromNode(node);
}

// The checked files go to every camera, so the smallest capacity counts: 500 and 800 give 500.
// With no session at all the value stays at the largest number.
void TqSoundlist::updateCapacity()
{
    qint64 capacity = std::numeric_limits<qint64>::max();
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it.value())
            capacity = qMin(capacity, qint64(it.value()->soundCapacity()));
    }
    m_capacity = capacity;
}

void TqSoundlist::printMediaFiles(const MediaFileInfoList& files) const
{
    TQ_LOG(1) << L"TqSoundlist::printMediaFiles() ->";
    for (const MediaFileInfo& file : files)
        TQ_LOG(1) << SoundFileNames::escaped(file.fileName);
}

// Adds to the running sum and does not reset it. Both starts of a reading cycle, essUninitialized
// and synchronizeAllNodes(), set it to zero beforehand.
void TqSoundlist::addSystemFilesSize(const MediaFileInfoList& files)
{
    for (const MediaFileInfo& file : files) {
        if (file.system)
            m_systemFilesSize += file.size;
    }
}

MediaFileInfoList TqSoundlist::userMediaFiles(const MediaFileInfoList& files)
{
    MediaFileInfoList users;
    for (const MediaFileInfo& file : files) {
        if (!file.system)
            users.append(file);
    }
    return users;
}

bool TqSoundlist::isSameFile(const MediaFileInfo& media, const QFileInfo& local)
{
    // Same name and same size count as the same file; the contents are not compared. A sound
    // replaced by another of equal name and length is therefore not transferred.
    return media.fileName == local.fileName() && local.size() == qint64(media.size);
}

bool TqSoundlist::isMediaFileInLocalList(const MediaFileInfo& media, const QFileInfoList& locals)
{
    for (const QFileInfo& local : locals) {
        if (isSameFile(media, local))
            return true;
    }
    return false;
}

bool TqSoundlist::isLocalFileOnNode(const QFileInfo& local, const MediaFileInfoList& files)
{
    for (const MediaFileInfo& media : files) {
        if (isSameFile(media, local))
            return true;
    }
    return false;
}

void TqSoundlist::addMediaFilesFromNode(const NodeID& node)
{
    TQ_LOG(1) << L"TqSoundlist::addMediaFilesFromNode() -> !";
    const auto session = m_sessions.value(node);
    if (!session) {
        TQ_LOG(3) << L"TqSoundlist::addMediaFilesFromNode() -> session not available " << node;
        return;
    }
    const MediaFileInfoList files = session->mediaFiles();
    addSystemFilesSize(files);
    const QString dir = soundsDir(node);
    const QFileInfoList locals = localSoundFiles(dir);
    for (const MediaFileInfo& media : userMediaFiles(files)) {
        if (dir.isEmpty())
            break;
        // The name comes from the camera and becomes part of a local path, so only a plain file
        // name is accepted. A refused file is skipped without counting as a failure.
        if (!SoundFileNames::isPlainFileName(media.fileName)) {
            TQ_LOG(3) << L"TqSoundlist::addMediaFilesFromNode() -> refusing media name \""
                      << SoundFileNames::escaped(media.fileName) << L"\" of " << node;
            continue;
        }
        // A local file of the same name but another size does not match, so the camera's version
        // is requested.
        if (!isMediaFileInLocalList(media, locals))
            downloadFile(node, media.fileName);
    }
    // Needed even if nothing was requested, as this camera may have been the last one open. With
    // downloads still running the call has no effect.
    announceRetrieveRequestFinished();
}

void TqSoundlist::downloadFile(const NodeID& node, const QString& fileName)
{
    const auto session = m_sessions.value(node);
    const RequestID request = session->downloadMediaFile(fileName);
    // The number is known only once the request was made. An answer is matched by camera and
    // number together, so two cameras may use the same number.
    registerFileRequest(node, request, soundsDir(node) + QLatin1Char('/') + fileName);
    TQ_LOG(1) << L"TqSoundlist::downloadFile() -> " << request << L" downloading " << fileName;
    startDeadline(fileKey("download", node, request), [this, node, request] {
        TQ_LOG(3) << L"TqSoundlist::fileDownloaded() -> " << request << L" of " << node << L" timed out";
        m_fileRequests.remove(qMakePair(node, request));
        failed(node);
        announceRetrieveRequestFinished();
    });
}

// Takes one downloaded file and writes it to the path noted when it was requested. An error of the
// camera and an error of the disk both mark the camera as failed, and the reading goes on.
void TqSoundlist::fileDownloaded(RequestID request, NodeID node, HttpResponse response, QByteArray bytes)
{
    const QString path = getFileRequestPath(node, request);
    // An answer after its time limit or a cancel belongs to no reading.
    if (path.isEmpty())
        return;
    endDeadline(fileKey("download", node, request));
    QString problem;
    if (response.isError()) {
        TQ_LOG(3) << L"TqSoundlist::fileDownloaded() -> http error " << response.errorText();
        failed(node);
    } else if (SoundFileWriter::write(path, bytes, &problem)) {
        TQ_LOG(1) << L"TqSoundlist::fileDownloaded() -> file " << request << L" " << path << L" downloaded, size "
                  << bytes.size();
        TQ_LOG(1) << L"TqSoundlist::fileDownloaded() -> " << QFileInfo(path).size() << L" bytes written to file "
                  << path;
    } else {
        TQ_LOG(3) << L"TqSoundlist::fileDownloaded() -> error writing to file " << path << L": " << problem;
        failed(node);
    }
    // Must come before the announcement, which would otherwise still find this request open and
    // not end the reading.
    unregisterFileRequest(node, request);
    announceRetrieveRequestFinished();
}

void TqSoundlist::announceRetrieveRequestFinished()
{
    // Each finished, failed or expired request of a reading leads here, and only the last one gets
    // past this line.
    if (!m_fileRequests.isEmpty() || !m_pendingRetrievals.isEmpty())
        return;
    TQ_LOG(1) << L"TqSoundlist::announceRetrieveRequestFinished() -> last request finished!";
    // The table first, so that a queued synchronisation writes what the
    // cameras hold now and never deletes a file that was just downloaded.
    reloadTableView(QString());
    // Taken first: the machine starts the queued run as it reaches essStopped.
    const bool queued = m_synchronizeQueued;
    emit readingFinished();
    // The queued run reports and signals the end itself, so the host is not told that all is done
    // while more follows.
    if (queued)
        return;
    reportFailures();
    emit synchronizingfinished();
}

void TqSoundlist::reportFailures()
{
    if (!m_reportFailures)
        return;
    m_reportFailures = false;
    // Copied and cleared before the message is shown, so that failures noted from then on belong
    // to the next report.
    const NodeIDList cameras = m_failedCameras;
    m_failedCameras.clear();
    if (cameras.isEmpty())
        return;
    emit synchronizationFailed(cameras);
    TqMessageBox box(QMessageBox::Critical, QString(), QMessageBox::Ok, this);
    box.setCameraText(tr("Sound files could not be synchronized with:<br>"), cameras);
    box.setWindowModal();
    box.ask();
}

// A camera is named once in the report, however many of its files failed.
void TqSoundlist::failed(const NodeID& node)
{
    if (!m_failedCameras.contains(node))
        m_failedCameras.append(node);
}

// ---------------------------------------------------------------- writing

void TqSoundlist::synchronizeAllNodes()
{
    // The reading that follows the writing adds up the system files again.
    m_systemFilesSize = 0;
    // A run reports only its own failures: those of an earlier reading are
    // forgotten. A run that waited behind another one whose report was put
    // off reports both together.
    if (!m_reportFailures)
        m_failedCameras.clear();
    m_reportFailures = true;
    m_writing = true;
    // The reading after the writing starts once, when every camera was
    // written and has answered.
    m_writingCameras = true;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
        addLocalFilesToNode(it.key());
    // Lowered before the last call, which would return at once otherwise. If no camera had
    // anything to send, that call starts the reading directly.
    m_writingCameras = false;
    announceCommitRequestFinished();
}

void TqSoundlist::addLocalFilesToNode(const NodeID& node)
{
    TQ_LOG(1) << L"TqSoundlist::addLocalFilesToNode() -> !";
    const auto session = m_sessions.value(node);
    if (!session) {
        TQ_LOG(3) << L"TqSoundlist::syncLocalFilesToNode() -> session not available " << node;
        return;
    }
    // A camera without a usable folder is left as it is: nothing is deleted from it or sent to it.
    if (soundsDir(node).isEmpty())
        return;
    // System files are left out, so they are not deleted for lack of a checked row.
    const MediaFileInfoList onCamera = userMediaFiles(session->mediaFiles());
    const QFileInfoList checked = getActiveMediaFileList();
    bool deleted = false;
    for (const MediaFileInfo& media : onCamera) {
        // Deletes what has no checked file of equal name and size. If the camera holds bell.al.gz
        // with 10 bytes and the checked one has 12, it is deleted here and uploaded below. All
        // deletions share one commit.
        if (!isMediaFileInLocalList(media, checked)) {
            deleteFile(node, media.fileName);
            deleted = true;
        }
    }
    if (deleted)
        commitConfig(node);
    bool uploaded = false;
    for (const QFileInfo& local : checked) {
        // Checked before it was damaged, or by the program: still never sent.
        if (!isLocalFileOnNode(local, onCamera) && isUploadable(local.absoluteFilePath())) {
            uploadFile(node, local);
            uploaded = true;
        }
    }
    m_ui->synchronizePushButton->setEnabled(false);
    // Reported as soon as something was requested, before the camera has answered.
    if (deleted || uploaded)
        emit nodeDirty(node);
    // Has no effect while synchronizeAllNodes() is still going through the cameras.
    announceCommitRequestFinished();
}

void TqSoundlist::deleteFile(const NodeID& node, const QString& fileName)
{
    TQ_LOG(1) << L"TqSoundlist::deleteFile() -> deleting file " << SoundFileNames::escaped(fileName) << L" on "
              << node;
    m_sessions.value(node)->deleteMediaFile(fileName);
}

void TqSoundlist::commitConfig(const NodeID& node)
{
    const auto session = m_sessions.value(node);
    if (!session) {
        TQ_LOG(3) << L"TqSoundlist::commitConfig() -> unknown nodeId " << node;
        return;
    }
    TQ_LOG(1) << L"TqSoundlist::commitConfig() -> committing config for " << node;
    // Entered before the commit is sent, so that its answer is recognised. The reading after the
    // writing waits for this entry to go.
    m_pendingCommits.append(node);
    startDeadline(nodeKey("commit", node), [this, node] {
        TQ_LOG(3) << L"TqSoundlist::configCommitted() -> " << node << L" timed out";
        m_pendingCommits.removeAll(node);
        failed(node);
        announceCommitRequestFinished();
    });
    session->commitConfiguration(true);
}

void TqSoundlist::uploadFile(const NodeID& node, const QFileInfo& local)
{
    QFile file(local.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        TQ_LOG(3) << L"TqSoundlist::uploadFile() -> could not open file " << file.fileName() << L" for reading!";
        // Nothing was registered for this file, so it does not hold up the end; the other files
        // are still sent.
        failed(node);
        return;
    }
    const QByteArray bytes = file.readAll();
    const RequestID request = m_sessions.value(node)->uploadMediaFile(local.fileName(), bytes);
    // The path is used for the log, but it must not be empty: fileUploaded() takes an empty one
    // for an unknown request.
    registerFileRequest(node, request, soundsDir(node) + QLatin1Char('/') + local.fileName());
    file.close();
    TQ_LOG(1) << L"TqSoundlist::uploadFile() -> " << request << L" uploading " << file.fileName() << L" to " << node
              << L" file size  " << bytes.size();
    startDeadline(fileKey("upload", node, request), [this, node, request] {
        TQ_LOG(3) << L"TqSoundlist::fileUploaded() -> " << request << L" of " << node << L" timed out";
        m_fileRequests.remove(qMakePair(node, request));
        failed(node);
        announceCommitRequestFinished();
    });
}

// Like the answer to a reading: a late one is dropped, and a failed one still counts as finished,
// so that the run goes on and the camera appears in the report.
void TqSoundlist::configCommitted(bool ok, SessionStatusInfo status)
{
    const NodeID node = status.nodeID;
    if (!m_pendingCommits.contains(node)) {
        TQ_LOG(3) << L"TqSoundlist::configCommitted() -> unknown request " << node;
        return;
    }
    m_pendingCommits.removeAll(node);
    endDeadline(nodeKey("commit", node));
    if (ok) {
        TQ_LOG(1) << L"TqSoundlist::configCommitted() -> successfully " << node;
    } else {
        TQ_LOG(3) << L"TqSoundlist::configCommitted() -> error " << node;
        failed(node);
    }
    announceCommitRequestFinished();
}

// Closes one upload. Whether the camera now really holds the file is found out by the reading that
// follows.
void TqSoundlist::fileUploaded(RequestID request, NodeID node, HttpResponse response)
{
    const QString path = getFileRequestPath(node, request);
    if (path.isEmpty())
        return;
    endDeadline(fileKey("upload", node, request));
    if (response.isError()) {
        TQ_LOG(3) << L"TqSoundlist::fileUploaded() -> http error " << response.errorText();
        failed(node);
    } else {
        TQ_LOG(1) << L"TqSoundlist::fileUploaded() -> file " << request << L" " << path << L" uploaded!";
    }
    unregisterFileRequest(node, request);
    announceCommitRequestFinished();
}

void TqSoundlist::announceCommitRequestFinished()
{
    // Ends the writing once: not while cameras are still being gone through, not outside a
    // writing, and not with an upload or commit open. The first camera may need nothing and get
    // here with both containers empty, which is why the other two flags are tested as well.
    if (m_writingCameras || !m_writing || !m_fileRequests.isEmpty() || !m_pendingCommits.isEmpty())
        return;
    m_writing = false;
    TQ_LOG(1) << L"TqSoundlist::announceCommitRequestFinished() -> last request finished!";
    // The machine stays in its present state; the readingFinished() of this reading moves it to
    // essStopped.
    retrieveAllConfigs();
}

void TqSoundlist::cancelSynchronizing()
{
    TqMessageBox box(QMessageBox::Warning,
                     tr("Do you really want to cancel synchronization?\nThis can lead to file inconsistency."),
                     QMessageBox::Ok | QMessageBox::Cancel, this, tr("Cancel File Synchronization"));
    box.button(QMessageBox::Ok)->setText(tr("Yes, cancel!"));
    box.button(QMessageBox::Cancel)->setText(tr("No, please go on!"));
    box.setWindowModal();
    // Going on needs no step back: the requests were not touched, and essCanceling keeps the look
    // of the synchronisation until readingFinished() arrives.
    if (box.ask() != QMessageBox::Ok)
        return;
    TQ_LOG(1) << L"TqSoundlist::cancelSynchronizing() -> canceling file sound file synchronization!";
    // Only the waiting ends. What has been sent is not undone, and answers still to come are
    // dropped as unknown.
    clearRequests();
    announceRetrieveRequestFinished();
    // If the cancel came during the writing, m_writing is still set, and this starts a new reading
    // to learn what the cameras hold now.
    announceCommitRequestFinished();
}

// ---------------------------------------------------------------- bookkeeping

void TqSoundlist::clearRequests()
{
    // Leaves m_writing as it is; cancelSynchronizing() depends on that, while setSessions() clears
    // it separately.
    m_pendingRetrievals.clear();
    m_pendingCommits.clear();
    m_fileRequests.clear();
    for (int call : qAsConst(m_deadlines))
        Clock::instance()->cancel(call);
    m_deadlines.clear();
}

void TqSoundlist::registerFileRequest(const NodeID& node, RequestID request, const QString& path)
{
    m_fileRequests.insert(qMakePair(node, request), path);
    if (!m_fileRequests.contains(qMakePair(node, request)))
        TQ_LOG(3) << L"TqSoundlist::registerFileRequest() -> unknown request id!";
}

void TqSoundlist::unregisterFileRequest(const NodeID& node, RequestID request)
{
    if (m_fileRequests.remove(qMakePair(node, request)) == 0)
        TQ_LOG(3) << L"TqSoundlist::unregisterFileRequest() -> unknown request id!";
}

// An empty result means that the request is not open any more, because it was answered, timed out
// or cancelled.
QString TqSoundlist::getFileRequestPath(const NodeID& node, RequestID request) const
{
    const auto it = m_fileRequests.constFind(qMakePair(node, request));
    if (it == m_fileRequests.cend()) {
        TQ_LOG(3) << L"TqSoundlist::getFileRequestPath() -> unknown request id!";
        return QString();
    }
    return it.value();
}

void TqSoundlist::startDeadline(const QString& key, const std::function<void()>& expired)
{
    // A key has one time limit at most; starting it again replaces the former one.
    endDeadline(key);
    m_deadlines.insert(key, Clock::instance()->callAfter(m_requestTimeoutMs, this, [this, key, expired] {
        // Removed before the callback runs. The callback can end this reading and start a queued
        // run that sets a new limit under the same key, and a later removal would throw that one
        // away.
        m_deadlines.remove(key);
        expired();
    }));
}

// An unknown key is ignored, so callers need not check whether a limit is still running.
void TqSoundlist::endDeadline(const QString& key)
{
    const auto it = m_deadlines.find(key);
    if (it == m_deadlines.end())
        return;
    Clock::instance()->cancel(it.value());
    m_deadlines.erase(it);
}

} // namespace tq
