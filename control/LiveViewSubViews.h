#pragma once

#include <QString>
#include <QStringList>

// The names of the sub-views (image windows) of the main camera's picture
// in the display-mode menu, after the camera's display modes: one entry per
// sub-view and, last, the whole picture ("All"). The crop entry chosen is
// found again by its name; its index is what the picture crops to, and the
// index equal to the count stands for the whole picture.
class LiveViewSubViews
{
public:
    // No names for fewer than two sub-views (nothing to crop to).
    static QStringList names(int count);
    // The index of the name among names(count); -1 for another name.
    static int indexOf(const QString& name, int count);
};
