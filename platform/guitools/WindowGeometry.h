#pragma once

#include <QByteArray>

class QWidget;

namespace tq {

// Restores a window's geometry from its settings value (written with
// QWidget::saveGeometry). A settings file can be edited or damaged, and Qt
// takes a value whose numbers overflow as it stands, placing the window
// far off every screen or at the widget size limit; Qt itself brings a
// sound value back onto the screens. So a value that leaves the window
// without width or height, outside the screens, or more than twice as large as the screens together
// (a window may be kept somewhat larger than a screen it moved to), is
// refused: the window keeps the geometry and state it had (one level-2
// line).
class WindowGeometry
{
public:
    // False when the value cannot be read or is refused; the window is
    // then as it was.
    static bool restore(QWidget* window, const QByteArray& stored);

private:
    WindowGeometry() = delete;
};

} // namespace tq
