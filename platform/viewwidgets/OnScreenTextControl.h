#pragma once

#include "viewwidgets/OnScreenText.h"

namespace tq {

// The text control of the on-screen display, in the two argument orders the
// library offers.
class OnScreenTextControl : public OnScreenText
{
    Q_OBJECT
public:
    // Form A: text, font, colour, background, placement, flags.
    OnScreenTextControl(QObject* parent, QWidget* widget, const QString& text, const QFont& font,
                        const QColor& color, const QColor& background, Qt::Alignment alignment,
                        const QPoint& offset, OnScreenControl* anchor, int controlFlags, int textFlags);
    // Form B: text, placement, font, colour, anchor, flags (no background).
    OnScreenTextControl(QObject* parent, QWidget* widget, const QString& text, Qt::Alignment alignment,
                        const QPoint& offset, const QFont& font, const QColor& color, OnScreenControl* anchor,
                        int controlFlags, int textFlags);
    ~OnScreenTextControl() override;
};

} // namespace tq
