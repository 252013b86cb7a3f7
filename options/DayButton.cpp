/*
 * Keeps the chosen day or range in m_start and m_end and, at each choice of a day, renews the
 * value, the label and the menu's check marks. The constructor fills the menu and ties its
 * triggered signal to selectionChanged, which emits clicked() last, so a listener that calls
 * value() gets the new choice.
 */
#include "options/DayButton.h"

#include "os/KeyboardState.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace tq {

DayButton::DayButton(const QString& text, const QString& value, QWidget* parent)
    : QPushButton(text, parent)
    , m_value(value)
    , m_dayNames{ tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday"),
                  tr("Sunday") }
    , m_menu(new QMenu(this))
{
    // In a dialog a push button is auto-default, and Enter could then open the menu.
    setAutoDefault(false);
    const QString first = value.section(QLatin1Char('-'), 0, 0);
    for (int day = 1; day <= 7; ++day) {
        QAction* action = m_menu->addAction(m_dayNames.at(day - 1));
        action->setCheckable(true);
        action->setData(day);
        if (QString::number(day) == first) {
            action->setChecked(true);
            m_start = day;
        }
        m_dayActions.append(action);
    }
    m_menu->addSeparator();
    m_delete = m_menu->addAction(tr("Delete"));
    m_delete->setData(-1);
    connect(m_menu, &QMenu::triggered, this, &DayButton::selectionChanged);
    setMenu(m_menu);
}

DayButton::~DayButton()
{
    m_menu->clear();
    m_menu->disconnect(this);
    delete m_menu;
}

QString DayButton::value() const
{
    return m_value;
}

QMenu* DayButton::dayMenu() const
{
    return m_menu;
}

void DayButton::selectionChanged(QAction* action)
{
    const int day = action->data().toInt();
    if (day == -1) {
        m_value.clear();
        // clear() deletes the actions the menu owns, the passed one included, so action is not
        // used past this point and the pointers in m_dayActions go too.
        m_menu->clear();
        m_dayActions.clear();
        m_menu->disconnect(this);
        emit clicked();
        return;
    }
    // Shift extends the chosen day to a range; without a first day it is a
    // plain choice.
    if (tq::KeyboardState::instance()->shiftHeld() && m_start != 0) {
        // From 2 alone, Shift with 5 gives 2-5, and Shift with 3 then shortens it to 2-3. From 4
        // alone, Shift with 2 moves the start down: the end becomes max(0, 4) = 4, giving 2-4.
        if (m_start < day) {
            m_end = day;
        } else {
            m_end = std::max(m_end, m_start);
            m_start = day;
        }
        for (QAction* dayAction : m_dayActions) {
            const int number = dayAction->data().toInt();
            dayAction->setChecked(m_start <= number && number <= m_end);
        }
    } else {
        // A click toggles a checkable action by itself, so the marks are all set again; choosing
        // the checked day once more keeps it checked.
        for (QAction* dayAction : m_dayActions)
            dayAction->setChecked(dayAction == action);
        m_start = day;
        m_end = 0;
    }
    if (m_start != 0) {
        m_value = QString::number(m_start);
        QString text = m_dayNames.at(m_start - 1);
        if (m_end != 0) {
            m_value += QLatin1Char('-') + QString::number(m_end);
            text += QStringLiteral(" - ") + m_dayNames.at(m_end - 1);
        }
        setText(text);
    } else {
        m_value = QStringLiteral("0");
        setText(tr("- no selection -"));
    }
    emit clicked();
}

} // namespace tq
