#pragma once

#include "os/SeamInstance.h"

#include <QSize>

namespace tq {

// The size of the primary screen, asked of the window system. A window that
// would not fit on it at a fixed layout size is maximised instead.
//
// Without a display (the headless test platform) the screen is 800 x 600, on
// which every fixed layout size would maximise; tests install a
// FakePrimaryScreen (tests/support) with setInstance().
class PrimaryScreen : public SeamInstance<PrimaryScreen>
{
    friend class SeamInstance<PrimaryScreen>;

public:
    virtual ~PrimaryScreen();

    // The screen's full geometry size; empty without a screen.
    virtual QSize size() const;
    // The part of the screen a window may take (without task bars and
    // docks); empty without a screen.
    virtual QSize availableSize() const;

protected:
    PrimaryScreen();

private:
    PrimaryScreen(const PrimaryScreen&) = delete;
    PrimaryScreen& operator=(const PrimaryScreen&) = delete;
};

} // namespace tq
