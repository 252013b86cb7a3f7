/*
 * Silences chosen actions of a menu handler within a scope: the constructors block their signals
 * through block(), and the destructor puts each one's earlier state back.
 */
#pragma once

#include "menuhandler/MenuHandler.h"

#include <QAction>
#include <QList>
#include <QPointer>

#include <initializer_list>

namespace tq {

// Blocks the signals of some actions of a menu handler for the life of this
// guard and restores their previous state afterwards.
class StBlockActions
{
public:
    StBlockActions(const MenuHandler* handler, std::initializer_list<EApplAction> actions)
    {
        block(handler, QList<EApplAction>(actions));
    }
    StBlockActions(const MenuHandler* handler, const QList<EApplAction>& actions)
    {
        block(handler, actions);
    }
    StBlockActions(const MenuHandler* handler, EApplAction action)
    {
        block(handler, QList<EApplAction>{ action });
    }
    ~StBlockActions()
    {
        // Goes backwards so that an action listed twice ends as it began: the states saved are
        // false, then true, and the false is restored last.
        for (int i = m_actions.size() - 1; i >= 0; --i) {
            // An action deleted during the guard's life reads as null and is skipped.
            if (m_actions.at(i))
                m_actions.at(i)->blockSignals(m_wasBlocked.at(i));
        }
    }

private:
    StBlockActions(const StBlockActions&) = delete;
    StBlockActions& operator=(const StBlockActions&) = delete;

    void block(const MenuHandler* handler, const QList<EApplAction>& actions)
    {
        if (!handler)
            return;
        for (const EApplAction number : actions) {
            QAction* action = handler->getAction(number);
            if (!action)
                continue;
            // Both lists grow together, so one index serves both; unknown actions enter neither.
            m_actions.append(action);
            m_wasBlocked.append(action->blockSignals(true));
        }
    }

    QList<QPointer<QAction>> m_actions;
    QList<bool> m_wasBlocked;
};

} // namespace tq
