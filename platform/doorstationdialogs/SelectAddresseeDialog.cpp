/*
 * Finds out which addressee is meant, from a remembered answer or by asking. getAddresseeID is the
 * way in: it reads the stored id, checks it against the current addressees, shows the dialog if
 * needed and stores the new choice. The dialog lists the addressees and keeps each id as item
 * data, which selectedID reads back. The value -1 stands for no addressee throughout, so ids below
 * 0 cannot be chosen.
 */
#include "doorstationdialogs/SelectAddresseeDialog.h"

#include "appsettings/ApplSettingsKeys.h"
#include "commontools/ReportingSettings.h"
#include "LogQt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace tq {

namespace {

// QSettings treats both slashes as group separators, so a key holding one would land in a nested
// group.
bool validKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

// The remembered answer's place: another settings object on the caller's
// file, so that the caller's open group plays no part.
QString answerPath(const NodeID& camera, const QString& key)
{
    return QLatin1String(kGroupVideoSources) + QLatin1Char('/') + SelectAddresseeDialog::cameraGroup(camera)
        + QLatin1Char('/') + key;
}

} // namespace

// Encodes in one pass, with "%" included so that different ids keep different groups: "a/b"
// becomes "a%2Fb", while an id that already reads "a%2Fb" becomes "a%252Fb".
QString SelectAddresseeDialog::cameraGroup(const NodeID& camera)
{
    QString group;
    group.reserve(camera.size());
    for (const QChar c : camera) {
        if (c == QLatin1Char('%'))
            group += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            group += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            group += QLatin1String("%5C");
        else
            group += c;
    }
    return group;
}

long SelectAddresseeDialog::getAddresseeID(const QMap<long, SBellAddressee>& addressees, QSettings& settings,
                                           const NodeID& camera, const QString& key, bool select, QWidget* parent,
                                           Qt::WindowFlags flags)
{
    if (addressees.isEmpty()) {
        TQ_LOG(2) << L"tq::SelectAddresseeDialog - " << camera << L" has no addressees to choose from";
        return -1;
    }
    // An invalid key does not stop the question; it only skips both the reading and the storing of
    // the answer.
    const bool remember = validKey(key);
    if (!remember)
        TQ_LOG(2) << L"tq::SelectAddresseeDialog - invalid key, the choice cannot be remembered: " << key;
    ReportingSettings store(settings.fileName(), settings.format());
    long remembered = -1;
    if (remember) {
        bool ok = false;
        remembered = store.value(answerPath(camera, key)).toString().toLong(&ok);
        // A missing value is an empty text, which fails the conversion. An id that has left the
        // map counts as no answer too: with 7 stored and the addressees 3 and 9, the user is asked
        // again.
        if (!ok || !addressees.contains(remembered))
            remembered = -1;
    }
    // With select set the remembered id is not returned, but it still goes to the dialog as the
    // row selected at first.
    if (!select && remembered >= 0)
        return remembered;

    SelectAddresseeDialog dialog(addressees, remembered, parent, flags);
    // Set before exec, which would otherwise make the dialog modal for the whole application.
    if (parent)
        dialog.setWindowModality(Qt::WindowModal);
    // An accepted dialog without a current row counts as cancelled, and the earlier answer stays
    // stored.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedID() < 0)
        return -1;
    const long chosen = dialog.selectedID();
    if (remember)
        store.setValue(answerPath(camera, key), QString::number(chosen));
    return chosen;
}

SelectAddresseeDialog::SelectAddresseeDialog(const QMap<long, SBellAddressee>& addressees, long current,
                                             QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("selectAddresseeDialog"));
    setWindowTitle(tr("Select Addressee"));
    m_list->setObjectName(QStringLiteral("addresseeList"));
    // QMap runs in ascending key order, so the rows are sorted by id and not by name.
    for (auto it = addressees.constBegin(); it != addressees.constEnd(); ++it) {
        // An addressee without a name is shown by its id, for example "Contact No. 7".
        const QString name = it.value().name.isEmpty() ? tr("Contact No. %1").arg(it.key()) : it.value().name;
        auto* item = new QListWidgetItem(name, m_list);
        item->setData(Qt::UserRole, qlonglong(it.key()));
        if (it.key() == current)
            m_list->setCurrentItem(item);
    }
    // No row matched current, as with -1 when nothing is remembered. The first row is taken, so
    // that OK has a choice to return.
    if (!m_list->currentItem())
        m_list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row, by a double click or Enter depending on the platform, chooses it and
    // closes the dialog in one step.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Whose messages do you want to see?"), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Lets the arrow keys move through the addressees as soon as the dialog opens.
    m_list->setFocus();
}

SelectAddresseeDialog::~SelectAddresseeDialog() = default;

long SelectAddresseeDialog::selectedID() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? long(item->data(Qt::UserRole).toLongLong()) : -1;
}

} // namespace tq
