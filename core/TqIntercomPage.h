#pragma once

#include "core/TqPrefsPage.h"
#include "core/TqPrefsTable.h"

namespace Ui {
class TqIntercomPage;
}

// The "Intercom" page of the preferences (only when a camera in use has an
// intercom): how the door-station intercom treats microphone and speaker.
// Setting: kGroupPreferences / kGroupHandsFree / kHandsFreeMode.
class TqIntercomPage : public TqPrefsPage
{
    Q_OBJECT
public:
    // Intercom modes as stored.
    enum EHandsFreeMode { eHandsFree = 0, eHeadset = 1, eLimited = 2 };

    explicit TqIntercomPage(QWidget* parent = nullptr);
    ~TqIntercomPage() override;

    // The page's key with its default (hands-free talking).
    static TqPrefsTable defaults();

    // The stored mode.
    static int handsFreeMode();

public slots:
    void load() override;
    bool apply() override;
    void retranslateUi() override;

signals:
    // Apply stored a mode other than the one before.
    void intercomModeDirty();

private:
    Ui::TqIntercomPage* ui;
    int m_mode;
};
