#include "core/TqBehaviourPage.h"

#include "ui_TqBehaviourPage.h"

#include "appblocks/ApplSettings.h"
#include "basis/LogQt.h"
#include "basis/StBlockSignals.h"
#include "byteio/FileUtils.h"
#include "os/SoundPlayer.h"

#include <QComboBox>

#include <memory>
#include <vector>

namespace {

bool readSwitch(const char* key, bool fallback)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupBehaviour);
    const bool on = settings.value(key, fallback).toBool();
    settings.endGroup();
    settings.endGroup();
    return on;
}

int readNumber(const char* key, int fallback)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupBehaviour);
    const int value = settings.value(key, fallback).toInt();
    settings.endGroup();
    settings.endGroup();
    return value;
}

} // namespace

TqBehaviourPage::TqBehaviourPage(QWidget* parent)
    : TqPrefsPage(parent)
    , ui(new Ui::TqBehaviourPage)
    , m_sequenceAfter(5)
    , m_showAlarm(true)
    , m_showBell(true)
    , m_autoAcknowledge(true)
    , m_acknowledgeMinutes(5)
    , m_previewing(false)
{
    ui->setupUi(this);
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
    return readSwitch(alarmType == tq::eAlarmTypeRing ? tq::kShowBell : tq::kShowAlarm, true);
}

bool TqBehaviourPage::playSoundOnEvent(tq::EAlarmType alarmType)
{
    return alarmType == tq::eAlarmTypeRing ? readSwitch(tq::kPlaySoundOnBell, true) : readSwitch(tq::kPlaySoundOnAlarm, false);
}

bool TqBehaviourPage::switchNodeOnEvent(tq::EAlarmType alarmType)
{
    return readSwitch(alarmType == tq::eAlarmTypeRing ? tq::kSwitchNodeOnBell : tq::kSwitchNodeOnAlarm, true);
}

bool TqBehaviourPage::popupAppOnEvent(tq::EAlarmType alarmType)
{
    return readSwitch(alarmType == tq::eAlarmTypeRing ? tq::kPopupAppOnBell : tq::kPopupAppOnAlarm, true);
}

int TqBehaviourPage::acknowledgeAfter()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupBehaviour);
    const bool automatic = settings.value(tq::kAutoAcknowledge, true).toBool();
    const int seconds = settings.value(tq::kAcknowledgeAfter, 300).toInt();
    settings.endGroup();
    settings.endGroup();
    return automatic ? seconds : 0;
}

int TqBehaviourPage::sequenceAfter()
{
    return readNumber(tq::kSequenceAfter, 5);
}

QString TqBehaviourPage::soundFile(tq::EAlarmType alarmType)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupBehaviour);
    const QString name = settings.value(alarmType == tq::eAlarmTypeRing ? tq::kBellSoundFile : tq::kAlarmSoundFile).toString();
    settings.endGroup();
    settings.endGroup();
    return soundPath(name);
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
        names.append(file.baseName());
    }
    return names;
}

QString TqBehaviourPage::soundPath(const QString& name)
{
    const QFileInfoList files = soundFiles();
    if (files.isEmpty())
        return QString();
    for (const QFileInfo& file : files) {
        if (file.baseName() == name)
            return file.absoluteFilePath();
    }
    return files.first().absoluteFilePath();
}

void TqBehaviourPage::selectSound(QComboBox* combo, const QString& name)
{
    const int row = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        combo->setCurrentIndex(row);
    else if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void TqBehaviourPage::load()
{
    std::vector<std::unique_ptr<tq::StBlockSignals>> blocks;
    const QList<QWidget*> editors = { ui->switchOnAlarmCheckBox, ui->switchOnBellCheckBox, ui->popupOnAlarmCheckBox,
                                      ui->popupOnBellCheckBox,   ui->showAlarmCheckBox,    ui->showBellCheckBox,
                                      ui->playAlarmSoundCheckBox, ui->playBellSoundCheckBox, ui->acknowledgeCheckBox,
                                      ui->playAlarmSoundComboBox, ui->playBellSoundComboBox, ui->acknowledgeSpinBox,
                                      ui->sequencerSpinBox };
    for (QWidget* editor : editors)
        blocks.emplace_back(new tq::StBlockSignals(editor));

    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupBehaviour);

    ui->switchOnAlarmCheckBox->setChecked(settings.value(tq::kSwitchNodeOnAlarm, true).toBool());
    ui->switchOnBellCheckBox->setChecked(settings.value(tq::kSwitchNodeOnBell, true).toBool());
    ui->popupOnAlarmCheckBox->setChecked(settings.value(tq::kPopupAppOnAlarm, true).toBool());
    ui->popupOnBellCheckBox->setChecked(settings.value(tq::kPopupAppOnBell, true).toBool());
    ui->showAlarmCheckBox->setChecked(settings.value(tq::kShowAlarm, true).toBool());
    ui->showBellCheckBox->setChecked(settings.value(tq::kShowBell, true).toBool());
    ui->playAlarmSoundCheckBox->setChecked(settings.value(tq::kPlaySoundOnAlarm, false).toBool());
    ui->playBellSoundCheckBox->setChecked(settings.value(tq::kPlaySoundOnBell, true).toBool());

    selectSound(ui->playAlarmSoundComboBox, settings.value(tq::kAlarmSoundFile).toString());
    selectSound(ui->playBellSoundComboBox, settings.value(tq::kBellSoundFile).toString());

    m_sequenceAfter = settings.value(tq::kSequenceAfter, 5).toInt();
    m_showAlarm = settings.value(tq::kShowAlarm, true).toBool();
    m_showBell = settings.value(tq::kShowBell, true).toBool();
    m_autoAcknowledge = settings.value(tq::kAutoAcknowledge, true).toBool();
    m_acknowledgeMinutes = settings.value(tq::kAcknowledgeAfter, 300).toInt() / 60;

    ui->acknowledgeCheckBox->setChecked(m_autoAcknowledge);
    ui->acknowledgeSpinBox->setValue(m_acknowledgeMinutes);
    ui->sequencerSpinBox->setValue(m_sequenceAfter);

    settings.endGroup();
    settings.endGroup();
}

bool TqBehaviourPage::apply()
{
    const int sequenceAfter = ui->sequencerSpinBox->value();
    const bool showAlarm = ui->showAlarmCheckBox->isChecked();
    const bool showBell = ui->showBellCheckBox->isChecked();
    const bool autoAcknowledge = ui->acknowledgeCheckBox->isChecked();
    const int acknowledgeMinutes = ui->acknowledgeSpinBox->value();

    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupPreferences);
        settings.beginGroup(tq::kGroupBehaviour);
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
        settings.endGroup();
        settings.endGroup();
    }

    const bool sequencerChanged = sequenceAfter != m_sequenceAfter;
    const bool behaviourChanged = showAlarm != m_showAlarm || showBell != m_showBell
                                  || autoAcknowledge != m_autoAcknowledge
                                  || acknowledgeMinutes != m_acknowledgeMinutes;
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
    if (m_previewing)
        player->stop();
    const QString path = soundPath(name);
    m_previewing = !path.isEmpty() && player->play(path);
}

void TqBehaviourPage::alarmSoundChosen(int index)
{
    if (index >= 0)
        playAlarmSound(ui->playAlarmSoundComboBox->itemText(index));
}

void TqBehaviourPage::bellSoundChosen(int index)
{
    if (index >= 0)
        playAlarmSound(ui->playBellSoundComboBox->itemText(index));
}
