/*
 * Edits a working copy of the environment list and writes the differences to the store on OK. The
 * constructor reads the store into m_rows; adding, renaming and removing change only m_rows and
 * m_removedKeys and then rebuild the list widget. accept() compares the rows with the store's
 * state at that moment and makes the calls needed, so Cancel has nothing to undo. An empty key
 * marks a row the store does not have yet.
 */
#include "devicestoreui/EnvironmentDialog.h"

#include "devicestore/NodeDB.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tq {

namespace {

const int kMaxNameLength = 64;

} // namespace

EnvironmentDialog::EnvironmentDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , changed(false)
    , m_list(new QListWidget(this))
    , m_name(new QLineEdit(this))
    , m_add(new QPushButton(tr("Add"), this))
    , m_rename(new QPushButton(tr("Rename"), this))
    , m_remove(new QPushButton(tr("Remove"), this))
    , m_error(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Network Environments"));
    m_list->setObjectName(QStringLiteral("environmentList"));
    m_name->setObjectName(QStringLiteral("nameLineEdit"));
    m_name->setMaxLength(kMaxNameLength);
    m_name->setPlaceholderText(tr("Name of the environment"));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_rename->setObjectName(QStringLiteral("renameButton"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));

    QGridLayout* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 4, 1);
    layout->addWidget(m_add, 0, 1);
    layout->addWidget(m_rename, 1, 1);
    layout->addWidget(m_remove, 2, 1);
    layout->addWidget(m_name, 4, 0, 1, 2);
    layout->addWidget(m_error, 5, 0, 1, 2);
    layout->addWidget(m_buttons, 6, 0, 1, 2);

    const Environments environments = NodeDB::getDB()->environments();
    int current = 0;
    const QString active = NodeDB::getDB()->activeEnvironment();
    for (const auto& entry : environments.getList()) {
        // The size before the append is the index the row is about to get. If no key matches the
        // active one, the first row is selected.
        if (entry.first == active)
            current = m_rows.size();
        m_rows.append(Row{ entry.first, entry.second });
    }
    // The list is filled before the signals are connected, so selectionChanged() is called by hand
    // at the end to set the buttons.
    fillList(current);

    connect(m_add, &QPushButton::clicked, this, &EnvironmentDialog::addEnvironment);
    connect(m_rename, &QPushButton::clicked, this, &EnvironmentDialog::renameEnvironment);
    connect(m_remove, &QPushButton::clicked, this, &EnvironmentDialog::removeEnvironment);
    connect(m_list, &QListWidget::currentRowChanged, this, &EnvironmentDialog::selectionChanged);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &EnvironmentDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &EnvironmentDialog::reject);
    selectionChanged();
}

EnvironmentDialog::~EnvironmentDialog() = default;

// Rebuilds the widget from m_rows in the same order. The other methods rely on this: they use the
// widget's current row as an index into m_rows. The wanted row is limited to the valid range, so
// removing row 2 of three selects row 1, the new last one.
void EnvironmentDialog::fillList(int current)
{
    m_list->clear();
    for (const Row& row : m_rows)
        m_list->addItem(row.name);
    if (!m_rows.isEmpty())
        m_list->setCurrentRow(qBound(0, current, m_rows.size() - 1));
}

// Shows the problem in the error label, or clears the label when the name is good. ignoreRow
// leaves out the row being renamed, so "office" can become "Office"; adding passes -1, which
// matches no row. When several problems apply, the one found last is shown.
bool EnvironmentDialog::checkName(const QString& name, int ignoreRow)
{
    QString problem;
    if (name.isEmpty()) {
        problem = tr("Please enter a name for the environment.");
    } else {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (i != ignoreRow && m_rows.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                problem = tr("There is already an environment of that name.");
        }
        for (const QChar c : name) {
            if (c.category() == QChar::Other_Control)
                problem = tr("The name must not contain control characters.");
        }
    }
    m_error->setText(problem);
    return problem.isEmpty();
}

void EnvironmentDialog::addEnvironment()
{
    const QString name = m_name->text().trimmed();
    if (!checkName(name, -1))
        return;
    // The key stays empty until accept() gets one from the store.
    m_rows.append(Row{ QString(), name });
    fillList(m_rows.size() - 1);
    m_name->clear();
}

void EnvironmentDialog::renameEnvironment()
{
    const int row = m_list->currentRow();
    const QString name = m_name->text().trimmed();
    if (row < 0 || !checkName(name, row))
        return;
    m_rows[row].name = name;
    fillList(row);
    m_name->clear();
}

void EnvironmentDialog::removeEnvironment()
{
    const int row = m_list->currentRow();
    if (row < 0 || m_rows.size() < 2)
        return;
    // A row added in this dialog has no key and is unknown to the store, so dropping it from
    // m_rows is enough.
    if (!m_rows.at(row).key.isEmpty())
        m_removedKeys.append(m_rows.at(row).key);
    m_rows.removeAt(row);
    fillList(row);
    m_error->clear();
}

// Also runs while fillList() rebuilds the list. The callers change m_rows first, so the count used
// here is already the new one.
void EnvironmentDialog::selectionChanged()
{
    const bool selected = m_list->currentRow() >= 0;
    m_rename->setEnabled(selected);
    m_remove->setEnabled(selected && m_rows.size() > 1);
}

void EnvironmentDialog::accept()
{
    NodeDB* db = NodeDB::getDB();
    const Environments before = db->environments();
    bool any = false;
    // New ones first, so that the store never has to lose its last one.
    for (Row& row : m_rows) {
        if (row.key.isEmpty()) {
            row.key = db->addEnvironment(row.name);
            any = true;
        } else if (before.name(row.key) != row.name) {
            // The store call stands left of ||, so it is made even when any is already true; the
            // other way round, later renames would be skipped. The removals below follow the same
            // pattern.
            any = db->renameEnvironment(row.key, row.name) || any;
        }
    }
    for (const QString& key : m_removedKeys)
        any = db->removeEnvironment(key) || any;
    // New rows have their keys and the removed keys are dropped, so another accept() would not
    // repeat these additions and removals.
    m_removedKeys.clear();
    // Set before QDialog::accept(), so that slots connected to accepted() already see the result.
    changed = any;
    QDialog::accept();
}

} // namespace tq
