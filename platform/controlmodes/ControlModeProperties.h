#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"

#include <QList>
#include <QString>

namespace tq {

class HasProperties;

// Where each switchable family of control modes lives on a camera, and the
// reading and writing of a family's mode on anything that holds camera
// properties: a camera's configuration session (what the live view arms
// now) or one of its configuration sets (what the alarm planner arms for a
// time range). Both forms read one meaning, so the Event bar, the planner
// and the information dialog agree on what a camera does.
//
// A family is one option property whose option values are the value texts
// of the family's modes ("off", "low", "preset0" ...); a per-lens family
// holds one value per lens (context index the lens). Recording is the one
// family spread over three properties (switch, kind, frame rate); the
// notification families keep a target text beside their switch, and the
// door-station events are a multi-option property (several at once).
//
// Readers answer the off mode of the family when the holder lacks the
// property; writers answer false then and change nothing. A writer marks
// what it changed (tq::Property::change), so that a commit of the touched
// sets carries it.
class ControlModeProperties
{
public:
    struct Family
    {
        EControlMode parent;
        quint32 property;
        EPropertySet set;
        bool perLens;
    };

    // The one-property families: video motion, passive infrared, noise,
    // signal input, temperature, illumination, and the switches of play
    // sound, phone call and e-mail (set: where the switch lies). Null for
    // another number.
    static const Family* family(EControlMode parent);
    static const QList<Family>& families();

    // The entries of a family that stand for a camera value (the
    // lens-independent ones; "as in the rest of the week", the family entry
    // and the video-motion window display left out), ascending.
    static QList<EControlMode> valueModes(EControlMode parent);

    static bool supports(const HasProperties& holder, EControlMode parent);
    // Whether the holder offers the mode's value (recording: its kind).
    static bool offers(const HasProperties& holder, EControlMode mode);

    // The family's mode on the lens; lens -1: the first lens whose mode is
    // not off, else the off mode.
    static EControlMode mode(const HasProperties& holder, EControlMode parent, int lens);
    // Selects the mode's value on the lens; lens -1: on every lens. A value
    // the holder does not offer is appended and selected.
    static bool setMode(HasProperties& holder, EControlMode mode, int lens);

    // Video motion: the value switched off last on the lens (restored when
    // the family is switched on again); empty when none was.
    static QString savedVideoMotionValue(const HasProperties& holder, int lens);

    // Recording: 69 off, 70 to 74 continuous and 75 to 79 on events at a
    // frame rate of 1, 2, 5, 10 frames per second or the most.
    static bool supportsRecording(const HasProperties& holder);
    static EControlMode recordingMode(const HasProperties& holder);
    static bool setRecordingMode(HasProperties& holder, EControlMode mode);

    // Notification families: the target text kept with the switch (the
    // sound, the call address and its account, the e-mail address).
    static QString target(const HasProperties& holder, EControlMode parent);
    static QString callAccount(const HasProperties& holder);
    static bool setTarget(HasProperties& holder, EControlMode parent, const QString& target);
    static bool setCallAccount(HasProperties& holder, const QString& account);

    // Door-station events (140 to 151): those the station offers and those
    // switched on.
    static QList<EControlMode> supportedIntercomModes(const HasProperties& holder);
    static QList<EControlMode> intercomModes(const HasProperties& holder);
    static bool setIntercomMode(HasProperties& holder, EControlMode mode, bool on);

    // An event source (video motion, passive infrared, noise, signal input,
    // temperature, illumination, a door-station event) is switched on.
    static bool eventTriggerDefined(const HasProperties& holder);

    // The ids, for the simulated cameras and the tests.
    static constexpr quint32 kVideoMotion = 0x7019000;
    static constexpr quint32 kSavedVideoMotion = 0x3019001;
    static constexpr quint32 kSignalInput = 0x701A000;
    static constexpr quint32 kNoise = 0x701B000;
    static constexpr quint32 kPIR = 0x701C000;
    static constexpr quint32 kTemperature = 0x701D000;
    static constexpr quint32 kIllumination = 0x701E000;
    static constexpr quint32 kIntercom = 0x801F000;
    static constexpr quint32 kRecordingSwitch = 0x7002002;
    static constexpr quint32 kRecordingKind = 0x7002005;
    static constexpr quint32 kRecordingFrameRate = 0x6002000;
    // The notification switches are part of the first event set; their
    // targets lie in the sets committed with them (13 the sound, 10 the
    // call, 9 the e-mail).
    static constexpr quint32 kPlaySound = 0x7019010;
    static constexpr quint32 kCallAction = 0x7019011;
    static constexpr quint32 kEmailAction = 0x7019012;
    static constexpr quint32 kSoundName = 0x300D001;
    static constexpr quint32 kCallTarget = 0x300A020;
    static constexpr quint32 kCallAccount = 0x300A021;
    static constexpr quint32 kEmailAddress = 0x3009020;

private:
    ControlModeProperties() = delete;
};

} // namespace tq
