/*
 * Holds what the report profile pages have in common: tab index, name and id, plus the wiring of
 * their editors. The constructor picks an id that the sibling pages do not use. A subclass passes
 * a new name through showName(), and the dialog listens to nameChanged() to relabel the tab.
 */
#include "options/TqProfileWidget.h"

#include <QSignalBlocker>

#include <QLineEdit>

#include "basis/Connect.h"

#include "options/ReportProfileIds.h"

namespace tq {

namespace {

// The ids of the other pages of the same dialog, not stored yet.
QStringList siblingIds(const QWidget* parent, const TqProfileWidget* self)
{
    QStringList ids;
    if (!parent)
        return ids;
    // The search is recursive, so it also finds pages nested inside a tab widget. The page under
    // construction is already a child of the parent but has no id yet, hence the exclusion of
    // self.
    for (const TqProfileWidget* page : parent->findChildren<TqProfileWidget*>()) {
        if (page != self)
            ids.append(page->id());
    }
    return ids;
}

} // namespace

TqProfileWidget::TqProfileWidget(int index, const QString& name, const QString& idPrefix, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
    , m_name(name)
{
    // Any prefix other than "hep_" counts as a counting-line page.
    const ReportProfileIds::EKind kind =
        idPrefix == QLatin1String("hep_") ? ReportProfileIds::eHeatmap : ReportProfileIds::eCountingLine;
    m_id = ReportProfileIds::newId(kind, siblingIds(parent, this));
}

int TqProfileWidget::index() const
{
    return m_index;
}

void TqProfileWidget::setIndex(int index)
{
    m_index = index;
}

QString TqProfileWidget::name() const
{
    return m_name;
}

QString TqProfileWidget::id() const
{
    return m_id;
}

void TqProfileWidget::setId(const QString& id)
{
    m_id = id;
}

void TqProfileWidget::setLines(QList<QListWidgetItem*>* lines)
{
    Q_UNUSED(lines)
}

void TqProfileWidget::profileNameChanged(const QString& name)
{
    Q_UNUSED(name)
    emit nameChanged(m_index, m_name);
}

void TqProfileWidget::storeName(const QString& name)
{
    m_name = name;
}

void TqProfileWidget::showName(QLineEdit* editor, const QString& name)
{
    storeName(name);
    emit nameChanged(index(), name);
    // Blocked only after nameChanged() went out, so listeners hear of the name once. Skipping an
    // equal text also keeps the cursor where the user is typing.
    const QSignalBlocker blocker(editor);
    if (editor->text() != name)
        editor->setText(name);
}

void TqProfileWidget::connectEdits(std::initializer_list<Edit> edits, QWidget* parent)
{
    // The page's own slots are connected before the dialog's, so with direct connections a value
    // is stored by the time setDirty() runs.
    for (const Edit& edit : edits)
        tq::connect(edit.sender, edit.signal, this, edit.slot);
    if (parent) {
        for (const Edit& edit : edits)
            tq::connect(edit.sender, edit.signal, parent, SLOT(setDirty()));
    }
}

} // namespace tq
