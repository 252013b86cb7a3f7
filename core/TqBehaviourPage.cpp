/*
 * Edits the reactions to alarms and door-bell rings and hands the stored values out through static
 * readers. The table from defaults() supplies the settings group, the keys and the fallbacks to
 * the readers, load() and apply() alike. load() fills the editors with their signals blocked and
 * remembers five values; apply() writes the editors, compares with the remembered values and emits
 * the matching signals. Sounds are stored by name and turned into a path on demand, from a fresh
 * listing of the folder.
 */
#include "core/TqBehaviourPage.h"

#include "ui_TqBehaviourPage.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "byteio/FileUtils.h"
#include "os/SoundPlayer.h"

#include <QComboBox>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The key of a door-bell ring or of a camera alarm (any other type).
const char* eventKey(tq::EAlarmType alarmType, const char* ringKey, const char* alarmKey)
{
    return alarmType == tq::eAlarmTypeRing ? ringKey : alarmKey;
}

} // namespace

TqPrefsTable TqBehaviourPage::defaults()
{
    // Both times are in seconds; the 300 appears as 5 in the page's minute spin box.
    return TqPrefsTable({ tq::kGroupPreferences, tq::kGroupBehaviour },
                        {
                            { tq::kSwitchNodeOnAlarm, true },
                            { tq::kSwitchNodeOnBell, true },
                            { tq::kPopupAppOnAlarm, true },
                            { tq::kPopupAppOnBell, true },
                            { tq::kShowAlarm, true },
                            { tq::kShowBell, true },
                            { tq::kPlaySoundOnAlarm, false },
                            { tq::kPlaySoundOnBell, true },
                            { tq::kAlarmSoundFile, QString() },
                            { tq::kBellSoundFile, QString() },
                            { tq::kAutoAcknowledge, true },
                            { tq::kAcknowledgeAfter, 300 },
                            { tq::kSequenceAfter, 5 },
                        });
}

TqBehaviourPage::TqBehaviourPage(QWidget* parent)
    : TqPrefsPage(parent)
    , ui(new Ui::TqBehaviourPage)
    , m_previewing(false)
{
    // Gives the remembered members defined values, so that an apply() before any load() compares
    // against the defaults and not against uninitialized members.
    remember(defaults(), nullptr);
    ui->setupUi(this);
    // Minutes here but seconds in the settings, so the page can store 60 to 3600.
    ui->acknowledgeSpinBox->setRange(1, 60);
    ui->sequencerSpinBox->setRange(5, 60);

    const QStringList sounds = getAlarmSounds();
    if (sounds.isEmpty()) {
        for (QCheckBox* box : { ui->playAlarmSoundCheckBox, ui->playBellSoundCheckBox }) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        ui->playAlarmSoundComboBox->setEnabled(false);
        ui->playBellSoundComboBox->setEnabled(false);
    } else {
        // The lists are filled before the connections below are made, so the first entry becoming
        // current neither marks the page dirty nor plays a sound.
        ui->playAlarmSoundComboBox->insertItems(0, sounds);
        ui->playBellSoundComboBox->insertItems(0, sounds);
    }

    for (QCheckBox* box : { ui->switchOnAlarmCheckBox, ui->switchOnBellCheckBox, ui->popupOnAlarmCheckBox,
                            ui->popupOnBellCheckBox, ui->showAlarmCheckBox, ui->showBellCheckBox,
                            ui->playAlarmSoundCheckBox, ui->playBellSoundCheckBox, ui->acknowledgeCheckBox })
        connect(box, SIGNAL(toggled(bool)), this, SLOT(setDirty()));
    connect(ui->playAlarmSoundComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setDirty()));
    connect(ui->playBellSoundComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setDirty()));
    connect(ui->acknowledgeSpinBox, SIGNAL(valueChanged(int)), this, SLOT(setDirty()));
    connect(ui->sequencerSpinBox, SIGNAL(valueChanged(int)), this, SLOT(setDirty()));
    connect(ui->playAlarmSoundComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(alarmSoundChosen(int)));
    connect(ui->playBellSoundComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(bellSoundChosen(int)));
}

TqBehaviourPage::~TqBehaviourPage()
{
    delete ui;
}

bool TqBehaviourPage::showOnEvent(tq::EAlarmType alarmType)
{
    return defaults().read(eventKey(alarmType, tq::kShowBell, tq::kShowAlarm)).toBool();
}

bool TqBehaviourPage::playSoundOnEvent(tq::EAlarmType alarmType)
{
    return defaults().read(eventKey(alarmType, tq::kPlaySoundOnBell, tq::kPlaySoundOnAlarm)).toBool();
}

bool TqBehaviourPage::switchNodeOnEvent(tq::EAlarmType alarmType)
{
    return defaults().read(eventKey(alarmType, tq::kSwitchNodeOnBell, tq::kSwitchNodeOnAlarm)).toBool();
}

bool TqBehaviourPage::popupAppOnEvent(tq::EAlarmType alarmType)
{
    return defaults().read(eventKey(alarmType, tq::kPopupAppOnBell, tq::kPopupAppOnAlarm)).toBool();
}

int TqBehaviourPage::acknowledgeAfter()
{
    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    settings.beginGroup(table.group());
    // The delay counts while the switch is on: with 300 stored the result is 300, or 0 once the
    // switch is off, although the 300 stays stored.
    const bool automatic = table.value(settings, tq::kAutoAcknowledge).toBool();
    return automatic ? table.value(settings, tq::kAcknowledgeAfter).toInt() : 0;
}

int TqBehaviourPage::sequenceAfter()
{
    return defaults().read(tq::kSequenceAfter).toInt();
}

QString TqBehaviourPage::soundFile(tq::EAlarmType alarmType)
{
    return soundPath(defaults().read(eventKey(alarmType, tq::kBellSoundFile, tq::kAlarmSoundFile)).toString());
}

QDir TqBehaviourPage::soundsFolder()
{
    const QDir folder(tq::FileUtils::applicationDir() + QStringLiteral("/Sounds"));
    TQ_LOG(1) << L"TqBehaviourPage::getAlarmSounds... " << folder.absolutePath();
    return folder;
}

QFileInfoList TqBehaviourPage::soundFiles()
{
    QDir folder = soundsFolder();
    const QFileInfoList files =
        folder.entryInfoList({ QStringLiteral("*.wav") },
                             QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                             QDir::Name | QDir::IgnoreCase);
    // A file named just .wav matches the filter but has an empty base name; it is left out, as it
    // would be a blank entry in the sound lists.
    QFileInfoList sounds;
    for (const QFileInfo& file : files) {
        // Name filters of QDir ignore the letter case.
        if (!file.baseName().isEmpty())
            sounds.append(file);
    }
    return sounds;
}

QStringList TqBehaviourPage::getAlarmSounds()
{
    QStringList names;
    const QFileInfoList files = soundFiles();
    for (const QFileInfo& file : files) {
        TQ_LOG(1) << L"    " << file.absoluteFilePath();
        // Names end at the first dot, so bell.low.wav and bell.high.wav both appear as bell.
        names.append(file.baseName());
    }
    return names;
}

QString TqBehaviourPage::soundPath(const QString& name)
{
    const QFileInfoList files = soundFiles();
    if (files.isEmpty())
        return QString();
    // The comparison is case-sensitive and takes the first match in name order: for bell,
    // bell.high.wav wins over bell.low.wav.
    for (const QFileInfo& file : files) {
        if (file.baseName() == name)
            return file.absoluteFilePath();
    }
    return files.first().absoluteFilePath();
}

void TqBehaviourPage::selectSound(QComboBox* combo, const QString& name)
{
    // An unknown name selects row 0, the sound that soundPath falls back to, so the page shows
    // what would be played as long as the folder has not changed. An empty list is left alone.
    const int row = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        combo->setCurrentIndex(row);
    else if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void TqBehaviourPage::load()
{
    // The blocks last until the function returns. Without them, filling the editors would mark the
    // freshly loaded page dirty, and selecting the stored sounds would play them as previews.
    std::vector<std::unique_ptr<tq::StBlockSignals>> blocks;
    const QList<QWidget*> editors = { ui->switchOnAlarmCheckBox, ui->switchOnBellCheckBox, ui->popupOnAlarmCheckBox,
                                      ui->popupOnBellCheckBox,   ui->showAlarmCheckBox,    ui->showBellCheckBox,
                                      ui->playAlarmSoundCheckBox, ui->playBellSoundCheckBox, ui->acknowledgeCheckBox,
                                      ui->playAlarmSoundComboBox, ui->playBellSoundComboBox, ui->acknowledgeSpinBox,
                                      ui->sequencerSpinBox };
    for (QWidget* editor : editors)
        blocks.emplace_back(new tq::StBlockSignals(editor));

    const TqPrefsTable table = defaults();
    tq::ApplSettings settings;
    // The keys are read relative to this group, so it has to be open before the first lookup;
    // remember() below relies on it too.
    settings.beginGroup(table.group());
    const std::pair<QCheckBox*, const char*> switches[] = {
        { ui->switchOnAlarmCheckBox, tq::kSwitchNodeOnAlarm }, { ui->switchOnBellCheckBox, tq::kSwitchNodeOnBell },
        { ui->popupOnAlarmCheckBox, tq::kPopupAppOnAlarm },    { ui->popupOnBellCheckBox, tq::kPopupAppOnBell },
        { ui->showAlarmCheckBox, tq::kShowAlarm },             { ui->showBellCheckBox, tq::kShowBell },
        { ui->playAlarmSoundCheckBox, tq::kPlaySoundOnAlarm }, { ui->playBellSoundCheckBox, tq::kPlaySoundOnBell },
    };
    for (const auto& entry : switches)
        entry.first->setChecked(table.value(settings, entry.second).toBool());

    selectSound(ui->playAlarmSoundComboBox, table.value(settings, tq::kAlarmSoundFile).toString());
    selectSound(ui->playBellSoundComboBox, table.value(settings, tq::kBellSoundFile).toString());

    // Has to run before the next three lines, which take their values from the members it sets.
    remember(table, &settings);
    ui->acknowledgeCheckBox->setChecked(m_autoAcknowledge);
    // The spin box limits what it shows: a stored 30 seconds is remembered as 0 minutes but shown
    // as 1, so the next apply() writes 60 and emits alarmBehaviourDirty.
    ui->acknowledgeSpinBox->setValue(m_acknowledgeMinutes);
    ui->sequencerSpinBox->setValue(m_sequenceAfter);
}

void TqBehaviourPage::remember(const TqPrefsTable& table, const QSettings* settings)
{
    const auto value = [&table, settings](const char* key) {
        return settings ? table.value(*settings, key) : table.fallback(key);
    };
    m_sequenceAfter = value(tq::kSequenceAfter).toInt();
    m_showAlarm = value(tq::kShowAlarm).toBool();
    m_showBell = value(tq::kShowBell).toBool();
    m_autoAcknowledge = value(tq::kAutoAcknowledge).toBool();
    // Whole minutes: 300 seconds give 5, and 90 give 1 with the remainder dropped.
    m_acknowledgeMinutes = value(tq::kAcknowledgeAfter).toInt() / 60;
}

bool TqBehaviourPage::apply()
{
    const int sequenceAfter = ui->sequencerSpinBox->value();
    const bool showAlarm = ui->showAlarmCheckBox->isChecked();
    const bool showBell = ui->showBellCheckBox->isChecked();
    const bool autoAcknowledge = ui->acknowledgeCheckBox->isChecked();
    const int acknowledgeMinutes = ui->acknowledgeSpinBox->value();

    {
        // The settings object is gone before the signals below go out, so a slot that calls the
        // static readers finds the new values.
        tq::ApplSettings settings;
        settings.beginGroup(defaults().group());
        settings.setValue(tq::kSwitchNodeOnAlarm, ui->switchOnAlarmCheckBox->isChecked());
        settings.setValue(tq::kSwitchNodeOnBell, ui->switchOnBellCheckBox->isChecked());
        settings.setValue(tq::kPopupAppOnAlarm, ui->popupOnAlarmCheckBox->isChecked());
        settings.setValue(tq::kPopupAppOnBell, ui->popupOnBellCheckBox->isChecked());
        settings.setValue(tq::kShowAlarm, showAlarm);
        settings.setValue(tq::kShowBell, showBell);
        settings.setValue(tq::kPlaySoundOnAlarm, ui->playAlarmSoundCheckBox->isChecked());
        settings.setValue(tq::kPlaySoundOnBell, ui->playBellSoundCheckBox->isChecked());
        settings.setValue(tq::kAlarmSoundFile, ui->playAlarmSoundComboBox->currentText());
        settings.setValue(tq::kBellSoundFile, ui->playBellSoundComboBox->currentText());
        settings.setValue(tq::kAutoAcknowledge, autoAcknowledge);
        settings.setValue(tq::kAcknowledgeAfter, acknowledgeMinutes * 60);
        settings.setValue(tq::kSequenceAfter, sequenceAfter);
    }

    // Both comparisons must come before the members are overwritten, or no change would be seen.
    // Node switching, pop-up and sounds take no part in them: a change to those is stored without
    // a signal, and the static readers pick it up at the next event.
    const bool sequencerChanged = sequenceAfter != m_sequenceAfter;
    const bool behaviourChanged = showAlarm != m_showAlarm || showBell != m_showBell
                                  || autoAcknowledge != m_autoAcknowledge
                                  || acknowledgeMinutes != m_acknowledgeMinutes;
    // The members take the new values before the signals go out, so a second apply() without edits
    // emits nothing.
    m_sequenceAfter = sequenceAfter;
    m_showAlarm = showAlarm;
    m_showBell = showBell;
    m_autoAcknowledge = autoAcknowledge;
    m_acknowledgeMinutes = acknowledgeMinutes;

    if (sequencerChanged)
        emit sequencerTimeDirty();
    if (behaviourChanged)
        emit alarmBehaviourDirty();
    return true;
}

void TqBehaviourPage::retranslateUi()
{
    ui->retranslateUi(this);
}

void TqBehaviourPage::playAlarmSound(const QString& name)
{
    tq::SoundPlayer* player = tq::SoundPlayer::instance();
    // m_previewing tells whether this page's last play() succeeded, so a page that has started no
    // sound does not stop the shared player.
    if (m_previewing)
        player->stop();
    const QString path = soundPath(name);
    m_previewing = !path.isEmpty() && player->play(path);
}

void TqBehaviourPage::alarmSoundChosen(int index)
{
    // A combo box reports -1 when nothing is selected, and then there is no name to play. The
    // preview does not ask the play switches, so a sound can be heard before it is switched on.
    if (index >= 0)
        playAlarmSound(ui->playAlarmSoundComboBox->itemText(index));
}

void TqBehaviourPage::bellSoundChosen(int index)
{
    if (index >= 0)
        playAlarmSound(ui->playBellSoundComboBox->itemText(index));
}
