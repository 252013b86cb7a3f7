#pragma once

#include "control/LiveViewOnScreen.h"
#include "support/CallJournal.h"
#include "viewwidgets/OnScreenDisplay.h"

namespace orvanetest {

// The window's on-screen display as a real display that shows nothing; the
// clearing and the commit feedback go into the journal.
class FakeLiveViewOnScreen : public LiveViewOnScreen
{
public:
    explicit FakeLiveViewOnScreen(CallJournal& journal);
    ~FakeLiveViewOnScreen() override;

    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    tq::OnScreenDisplay* onScreenDisplay() override;
    void showCommitProgress() override;
    void showCommitText(const QString& text) override;

private:
    CallJournal& m_journal;
    tq::OnScreenDisplay m_display;
};

} // namespace orvanetest
