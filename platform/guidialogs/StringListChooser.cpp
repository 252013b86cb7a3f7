/*
 * Lets the user pick, type or remove texts in an editable combo box and writes the result back to
 * the settings. getString() is the whole round: it reads the list, runs the dialog over it and
 * stores entries() only when accepted. While the dialog is open the changes live in the combo box
 * alone, so Cancel also undoes removals.
 */
#include "guidialogs/StringListChooser.h"

#include "LogQt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace tq {

StringListChooser::StringListChooser(const QString& title, const QString& label, const QStringList& entries,
                                     const QString& current, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_label(new QLabel(label, this))
    , m_combo(new QComboBox(this))
    , m_removeButton(new QPushButton(tr("Remove"), this))
{
    setObjectName(QStringLiteral("stringListChooser"));
    setWindowTitle(title);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::AutoText);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    m_combo->setEditable(true);
    // Enter must not add the typed text to the combo box; entries() adds it, trimmed and only when
    // it is new.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMinimumWidth(260);
    m_combo->addItems(entries);
    m_combo->setCurrentText(current);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setToolTip(tr("Remove the selected entry from the list"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_removeButton, &QPushButton::clicked, this, &StringListChooser::removeCurrent);

    auto* row = new QHBoxLayout;
    row->addWidget(m_combo, 1);
    row->addWidget(m_removeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(row);
    layout->addWidget(buttons);
    m_combo->setFocus();
    // With the text selected, typing replaces the current entry at once.
    if (m_combo->lineEdit())
        m_combo->lineEdit()->selectAll();
}

StringListChooser::~StringListChooser() = default;

QString StringListChooser::text() const
{
    return m_combo->currentText().trimmed();
}

QStringList StringListChooser::entries() const
{
    QStringList list;
    for (int i = 0; i < m_combo->count(); ++i)
        list.append(m_combo->itemText(i));
    // New text goes to the end: items "a" and "b" with " c " typed give "a", "b", "c". The
    // comparison is case-sensitive, so "A" would be added next to "a".
    const QString chosen = text();
    if (!chosen.isEmpty() && !list.contains(chosen))
        list.append(chosen);
    return list;
}

void StringListChooser::removeCurrent()
{
    // Typed text that is not in the list gives -1; then only the edit field is cleared.
    const int index = m_combo->findText(m_combo->currentText());
    if (index >= 0)
        m_combo->removeItem(index);
    // After a removal the combo box may move on to a neighboring entry. Both the index and the
    // text are cleared, otherwise entries() could add the removed text again.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(QString());
}

QStringList StringListChooser::getStringList(QSettings& settings, const QString& key, bool clean)
{
    // A key that is not there gives an empty list.
    const QStringList list = settings.value(key).toStringList();
    return clean ? cleaned(list) : list;
}

void StringListChooser::setStringList(QSettings& settings, const QString& key, const QStringList& list)
{
    settings.setValue(key, list);
}

QString StringListChooser::getString(QWidget* parent, const QString& title, const QString& label,
                                     QSettings& settings, const QString& key, const QString& current, bool* ok,
                                     bool clean, Qt::WindowFlags flags)
{
    // Set before the dialog runs, so that the early return on Cancel needs no further step. An
    // accepted empty text also returns an empty string, and only *ok tells the two apart.
    if (ok)
        *ok = false;
    StringListChooser chooser(title, label, getStringList(settings, key, clean), current, parent, flags);
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    const QStringList list = clean ? cleaned(chooser.entries()) : chooser.entries();
    setStringList(settings, key, list);
    TQ_LOG(1) << L"tq::StringListChooser::getString - " << key << L": " << list.size() << L" entries stored";
    if (ok)
        *ok = true;
    return chooser.text();
}

// Keeps the order of first appearance: " a ", "a", "" and one entry of two blanks become "a" and
// the two blanks.
QStringList StringListChooser::cleaned(const QStringList& list)
{
    QStringList result;
    for (const QString& entry : list) {
        // An entry of blanks only is kept as it is: the VoIP address editor
        // keeps such an address as typed, and a read must not lose it.
        const QString trimmed = entry.trimmed();
        const QString text = trimmed.isEmpty() ? entry : trimmed;
        if (!text.isEmpty() && !result.contains(text))
            result.append(text);
    }
    return result;
}

} // namespace tq
