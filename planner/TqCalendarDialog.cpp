/*
 * Keeps the window geometry and splitter division of a non-modal dialog across its lifetimes. The
 * destructor writes both to the settings group that the show event reads. Other code fills the
 * splitter through addToSplitter().
 */
#include "planner/TqCalendarDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "guitools/WindowGeometry.h"
#include "guiwidgets/PrettySplitter.h"

#include "ui_CalendarDialog.h"

namespace tq {

TqCalendarDialog::TqCalendarDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(new Ui::CalendarDialog)
{
    m_form->setupUi(this);
    setModal(false);
}

TqCalendarDialog::~TqCalendarDialog()
{
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupAlarmplanner));
    settings.setValue(QLatin1String(kGeometry), saveGeometry());
    // Sizes are stored as decimal strings, one per splitter pane, so panes of 300 and 500 become
    // "300", "500".
    QStringList sizes;
    for (const int size : m_form->horizontalSplitter->sizes())
        sizes << QString::number(size);
    settings.setValue(QLatin1String(kAlarmplannerSplitterLayout), sizes);
    settings.endGroup();
    // Deleted last because the splitter is reached through it above. This frees only the form
    // object; the widgets belong to the dialog.
    delete m_form;
}

Ui::CalendarDialog* TqCalendarDialog::form() const
{
    return m_form;
}

void TqCalendarDialog::addToSplitter(QWidget* widget)
{
    // The splitter takes ownership. Panes should be added before the dialog is shown, since stored
    // sizes are applied by position then.
    m_form->horizontalSplitter->addWidget(widget);
}

void TqCalendarDialog::showEvent(QShowEvent* event)
{
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupAlarmplanner));
    if (settings.contains(QLatin1String(kGeometry)))
        WindowGeometry::restore(this, settings.value(QLatin1String(kGeometry)).toByteArray());
    const QStringList stored = settings.value(QLatin1String(kAlarmplannerSplitterLayout)).toStringList();
    settings.endGroup();
    QList<int> sizes;
    for (const QString& text : stored) {
        bool ok = false;
        const int size = text.toInt(&ok, 10);
        // A damaged entry is not a size: the splitter keeps its own division.
        if (!ok || size < 0) {
            sizes.clear();
            break;
        }
        sizes << size;
    }
    // An empty list means nothing usable was stored; one bad entry, as in "300", "x", discards the
    // good ones too.
    if (!sizes.isEmpty())
        m_form->horizontalSplitter->setSizes(sizes);
    QDialog::showEvent(event);
}

} // namespace tq
