/*
 * Translates one stored number into three radio buttons and back. m_mode holds the mode last
 * loaded or applied, and apply() compares the new choice with it to decide whether
 * intercomModeDirty() is sent.
 */
#include "core/TqIntercomPage.h"

#include "ui_TqIntercomPage.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "guitools/FontUtils.h"

TqIntercomPage::TqIntercomPage(QWidget* parent)
    : TqPrefsPage(parent)
    , ui(new Ui::TqIntercomPage)
    , m_mode(defaults().fallback(tq::kHandsFreeMode).toInt())
{
    ui->setupUi(this);
    for (QLabel* label : { ui->handsfreeLabel, ui->headsetLabel, ui->limitedLabel })
        label->setFont(tq::FontUtils::sApplicationSmallFont);

    for (QRadioButton* button : { ui->handsfreeRadioButton, ui->headsetRadioButton, ui->limitedRadioButton })
        connect(button, SIGNAL(toggled(bool)), this, SLOT(setDirty()));
}

TqIntercomPage::~TqIntercomPage()
{
    // The radio buttons and labels are children of the page; this frees only the structure that
    // points to them.
    delete ui;
}

TqPrefsTable TqIntercomPage::defaults()
{
    return TqPrefsTable({ tq::kGroupPreferences, tq::kGroupHandsFree }, { { tq::kHandsFreeMode, int(eHandsFree) } });
}

int TqIntercomPage::handsFreeMode()
{
    return defaults().read(tq::kHandsFreeMode).toInt();
}

void TqIntercomPage::load()
{
    // Checking a button also unchecks another, so all three are blocked to keep loading from
    // marking the page as changed.
    tq::StBlockSignals blockHandsFree(ui->handsfreeRadioButton);
    tq::StBlockSignals blockHeadset(ui->headsetRadioButton);
    tq::StBlockSignals blockLimited(ui->limitedRadioButton);

    m_mode = handsFreeMode();
    switch (m_mode) {
    case eHandsFree: ui->handsfreeRadioButton->setChecked(true); break;
    case eHeadset: ui->headsetRadioButton->setChecked(true); break;
    case eLimited: ui->limitedRadioButton->setChecked(true); break;
    default:
        // An unknown number selects no button but stays in m_mode, so the next Apply counts as a
        // change: 7 loaded and 0 chosen sends the signal.
        TQ_LOG(2) << L"TqIntercomPage::load - unknown intercom mode " << m_mode;
        break;
    }
}

bool TqIntercomPage::apply()
{
    // Also the result when no button is checked.
    int mode = eLimited;
    if (ui->handsfreeRadioButton->isChecked())
        mode = eHandsFree;
    else if (ui->headsetRadioButton->isChecked())
        mode = eHeadset;

    {
        // The block closes the settings before the signal below, whose receivers may read the mode
        // again.
        tq::ApplSettings settings;
        settings.beginGroup(defaults().group());
        settings.setValue(tq::kHandsFreeMode, mode);
    }

    const bool changed = mode != m_mode;
    // Updated before the signal, so that a slot that calls apply() again finds no further change.
    m_mode = mode;
    if (changed)
        emit intercomModeDirty();
    return true;
}

void TqIntercomPage::retranslateUi()
{
    ui->retranslateUi(this);
}
