#pragma once

#include <QObject>

namespace orvanetest {

// Cancels the camera wizard that the live-view window opens at its start
// when no camera is in use (as the user would with Cancel), so that tests
// which make a window over empty settings do not meet a modal wizard. Only
// while armed, and only a wizard whose parent is the live-view window: the
// wizards that a test opens itself later, and the application's own, are
// left alone. LiveWindowFixture and runOrvane arm one for the start.
class StartWizardCanceller : public QObject
{
    Q_OBJECT
public:
    explicit StartWizardCanceller(QObject* parent = nullptr);
    ~StartWizardCanceller() override;

    void setArmed(bool armed);
    bool armed() const;
    // Wizards cancelled since it was made.
    int cancelled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_armed = false;
    int m_cancelled = 0;
};

} // namespace orvanetest
