/*
 * Turns each clearing or commit-feedback call into one journal entry and leaves m_display
 * untouched. The journal is held by reference, so it must outlive the fake.
 */
#include "support/FakeLiveViewOnScreen.h"

namespace orvanetest {

FakeLiveViewOnScreen::FakeLiveViewOnScreen(CallJournal& journal)
    : m_journal(journal)
{
}

FakeLiveViewOnScreen::~FakeLiveViewOnScreen() = default;

void FakeLiveViewOnScreen::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    m_journal.record("clearOnScreenDisplay", { CallJournal::flag(clearTexts), CallJournal::flag(clearProgress) });
}

// Points at a member: the fake keeps ownership, and fetching it leaves no journal entry.
tq::OnScreenDisplay* FakeLiveViewOnScreen::onScreenDisplay()
{
    return &m_display;
}

void FakeLiveViewOnScreen::showCommitProgress()
{
    m_journal.record("showCommitProgress", {});
}

void FakeLiveViewOnScreen::showCommitText(const QString& text)
{
    m_journal.record("showCommitText", { text });
}

} // namespace orvanetest
