/*
 * Builds the sub-view names and finds a name by rebuilding the same list.
 */
#include "control/LiveViewSubViews.h"

#include <QCoreApplication>

QStringList LiveViewSubViews::names(int count)
{
    QStringList result;
    if (count < 2)
        return result;
    for (int i = 1; i <= count; ++i)
        result << QCoreApplication::translate("OrvaneWindow", "Subview %1").arg(i);
    // For count 3, "All" lands at index 3, the count itself.
    result << QCoreApplication::translate("OrvaneWindow", "All");
    return result;
}

int LiveViewSubViews::indexOf(const QString& name, int count)
{
    return names(count).indexOf(name);
}
