#pragma once

#include <QString>
#include <QVector>

namespace tq {
namespace sim {

// One event a simulated camera raises: what raised it (a sensor, the manual
// alarm or a door-bell ring) and, for a ring, the bell that was pressed.
// A simulation file scripts them per camera with the key "events", a list
// of "<second> <kind>" entries separated by commas, a ring followed by its
// bell ("12 ring 1"); the second counts from the moment the network was
// loaded (for a camera added later, from its joining). Kinds in files:
// motion, pir, input, alarm (the manual alarm), ring, and the readings of
// the camera's microphone and sensor module, each followed by its value:
// noise (a sound of that level, dB: "20 noise 85"), temperature (degrees
// Celsius: "60 temperature -5"), illumination (brightness in percent: "90
// illumination 3"). An entry ending in "every <N>" repeats every N seconds
// from its second on ("30 ring every 120"), so that a user sees alarms and
// rings keep coming.
struct SimEvent
{
    enum EKind {
        eMotion = 0,
        ePIR = 1,
        eInput = 2,
        eManualAlarm = 3,
        eRing = 4,
        eNoise = 5,       // value: the sound's level in dB, 0 to kMaxNoiseLevel
        eTemperature = 6, // value: degrees Celsius, kMinTemperature to kMaxTemperature
        eIllumination = 7 // value: brightness in percent, 0 to 100
    };

    static const int kMaxPerCamera = 100;
    static const int kMaxSecond = 24 * 60 * 60;
    static const int kMaxBell = 4; // bells of the door station's own module and four additional modules
    static const int kMaxNoiseLevel = 140;
    static const int kMinTemperature = -40;
    static const int kMaxTemperature = 85;
    static const int kMaxIllumination = 100;

    EKind kind = eMotion;
    int second = 0;
    int bell = 0;
    int every = 0; // repeats every that many seconds; 0: once
    int value = 0; // the reading of a noise, temperature or illumination entry

    SimEvent() = default;
    SimEvent(EKind kind, int second = 0, int bell = 0, int every = 0);
    // A reading of the microphone or the sensor module, raised now.
    static SimEvent reading(EKind kind, int value);
    // Whether the kind carries a reading (noise, temperature, illumination).
    static bool isReading(EKind kind);

    bool operator==(const SimEvent& other) const;

    static QString kindName(EKind kind);
    static bool kindFromName(const QString& name, EKind* kind);

    // Reads the value of the key "events"; false with the problem (naming
    // the entry) when an entry is malformed or there are too many.
    static bool parseScript(const QString& text, QVector<SimEvent>* events, QString* problem);
};

} // namespace sim
} // namespace tq
