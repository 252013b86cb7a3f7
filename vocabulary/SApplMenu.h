#pragma once

#include "TqTypes.h"

#include <QList>

#include <cstdarg>

// A window's or the application's extension of a menu that the menu handler
// builds: the items are added to menu `menu`, below the sub-entry `subEntry`
// when that is not 0.
struct SApplMenu
{
    // Takes the menu number, the sub-entry number, a count n and then n
    // action numbers, which go into the items in argument order.
    SApplMenu(EApplAction menuNumber, int subEntryNumber, int count, ...)
        : menu(menuNumber)
        , subEntry(subEntryNumber)
    {
        va_list arguments;
        va_start(arguments, count);
        for (int i = 0; i < count; ++i)
            items.append(va_arg(arguments, int));
        va_end(arguments);
    }

    SApplMenu(EApplAction menuNumber, int subEntryNumber, const QList<EApplAction>& actionItems)
        : menu(menuNumber)
        , subEntry(subEntryNumber)
        , items(actionItems)
    {
    }

    EApplAction menu;
    int subEntry;
    QList<EApplAction> items;
};
