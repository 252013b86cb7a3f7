#pragma once

#include "TqTypes.h"

#include <QList>
#include <QString>

#include <cstdarg>

// The definition of one tool bar that the menu handler builds: its id (the
// key under which the handler keeps it), its title, three flags, the look and
// place numbers and the actions in order (1 stands for a separator, 3 for a
// stretching space).
//
// The first flag shows the tool bar when it is built, the second makes it
// movable, the third lets it float off the window.
struct SApplToolBar
{
    SApplToolBar()
        : visible(true)
        , movable(false)
        , floatable(false)
        , iconSize(0)
        , toolButtonStyle(3)
        , area(4)
        , allowedAreas(15)
        , orientation(1)
    {
    }

    // Takes id and title, the three flags, icon size (EIconSize: 0 small,
    // 1 normal, 2 large), tool-button style (Qt::ToolButtonStyle), dock area
    // (Qt::ToolBarArea), allowed areas (Qt::ToolBarAreas), orientation
    // (Qt::Orientation), then a count n and n action numbers.
    SApplToolBar(const char* barId, const char* barTitle, bool shown, bool canMove, bool canFloat,
                 int icons, int style, int dockArea, int dockAreas, int barOrientation, int count, ...)
        : id(QString::fromLatin1(barId))
        , title(QString::fromUtf8(barTitle))
        , visible(shown)
        , movable(canMove)
        , floatable(canFloat)
        , iconSize(icons)
        , toolButtonStyle(style)
        , area(dockArea)
        , allowedAreas(dockAreas)
        , orientation(barOrientation)
    {
        va_list arguments;
        va_start(arguments, count);
        for (int i = 0; i < count; ++i)
            actions.append(va_arg(arguments, int));
        va_end(arguments);
    }

    SApplToolBar(const QString& barId, const QString& barTitle, bool shown, bool canMove, bool canFloat,
                 int icons, int style, int dockArea, int dockAreas, int barOrientation,
                 const QList<EApplAction>& barActions)
        : id(barId)
        , title(barTitle)
        , visible(shown)
        , movable(canMove)
        , floatable(canFloat)
        , iconSize(icons)
        , toolButtonStyle(style)
        , area(dockArea)
        , allowedAreas(dockAreas)
        , orientation(barOrientation)
        , actions(barActions)
    {
    }

    QString id;
    QString title;
    bool visible;
    bool movable;
    bool floatable;
    int iconSize;
    int toolButtonStyle;
    int area;
    int allowedAreas;
    int orientation;
    QList<EApplAction> actions;
};
