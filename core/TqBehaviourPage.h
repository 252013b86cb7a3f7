#pragma once

#include "core/TqPrefsPage.h"
#include "core/TqPrefsTable.h"
#include "devicedriverkit/EAlarmType.h"

#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

class QComboBox;
class QSettings;

namespace Ui {
class TqBehaviourPage;
}

// The "Behavior" page of the preferences: how the program reacts to a
// camera alarm and to a door-bell ring, and the interval of the camera
// sequencer. Settings: kGroupPreferences / kGroupBehaviour.
//
// The static readers are how the live view learns these preferences; it
// calls them afresh at every alarm, ring and sequencer step. For their
// alarm type, 1 is a door-bell ring and any other value a camera alarm.
//
// Sounds are the WAV files (*.wav, any letter case) in the folder "Sounds"
// beside the program; a sound is named by its file name up to the first
// dot. They are listed in name order.
class TqBehaviourPage : public TqPrefsPage
{
    Q_OBJECT
public:
    explicit TqBehaviourPage(QWidget* parent = nullptr);
    ~TqBehaviourPage() override;

    // The page's keys with their defaults.
    static TqPrefsTable defaults();

    // Flash (alarm) or chime (ring) on the camera's video.
    static bool showOnEvent(tq::EAlarmType alarmType);
    // Play the event's sound.
    static bool playSoundOnEvent(tq::EAlarmType alarmType);
    // Show the camera in the main view.
    static bool switchNodeOnEvent(tq::EAlarmType alarmType);
    // Restore and raise the application window.
    static bool popupAppOnEvent(tq::EAlarmType alarmType);
    // Seconds until an alarm is acknowledged automatically; 0 when
    // automatic acknowledgement is off.
    static int acknowledgeAfter();
    // Seconds between two sequencer steps.
    static int sequenceAfter();
    // Absolute path of the event's sound file (see soundPath); empty when
    // there is no sound.
    static QString soundFile(tq::EAlarmType alarmType);

    // <application folder>/Sounds
    static QDir soundsFolder();
    // Names of the sounds.
    static QStringList getAlarmSounds();
    // Absolute path of the sound of that name; when there is none of that
    // name, the first sound; empty without any sound.
    static QString soundPath(const QString& name);

public slots:
    void load() override;
    bool apply() override;
    void retranslateUi() override;

    // Plays a sound once as a preview, stopping the preview before it.
    void playAlarmSound(const QString& name);

signals:
    // Apply stored a sequencer interval other than the one before.
    void sequencerTimeDirty();
    // Apply changed the alarm flash, the bell flash, the automatic
    // acknowledgement or its delay.
    void alarmBehaviourDirty();

private slots:
    void alarmSoundChosen(int index);
    void bellSoundChosen(int index);

private:
    // Remembers the values that the dirty signals compare against: the
    // stored ones (the settings standing in the page's group), or the
    // defaults when there are no settings.
    void remember(const TqPrefsTable& table, const QSettings* settings);
    static QFileInfoList soundFiles();
    static void selectSound(QComboBox* combo, const QString& name);

    Ui::TqBehaviourPage* ui;
    int m_sequenceAfter;
    bool m_showAlarm;
    bool m_showBell;
    bool m_autoAcknowledge;
    int m_acknowledgeMinutes;
    bool m_previewing;
};
