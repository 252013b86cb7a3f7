#pragma once

#include "guidevices/JoyStickSource.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tq {

// The first joystick of the computer, read through the Linux joystick
// interface (a character device giving struct js_event records). Buttons
// and axes become joystick events for the active window (JoyStickSource).
// When the device was opened the kernel reports the state of every button
// and axis first: a button already held then is posted with the flag
// QJoyStickButtonEvent::InitialState, released buttons and axis positions
// are not posted (nobody moved anything).
//
// Without a device (no joystick, no permission) open() is false and
// nothing happens; when the device goes away (unplugged) it is closed.
class LinuxJoyStick : public QObject, public JoyStickSource
{
    Q_OBJECT
public:
    static const char kDefaultDevice[];

    explicit LinuxJoyStick(const QString& device = QString::fromLatin1(kDefaultDevice), int joyStick = 0,
                           QObject* parent = nullptr);
    ~LinuxJoyStick() override;

    QString device() const;
    // Opens the device (read-only, not blocking) and reads it as reports
    // come; true when it is open (also when it was already).
    bool open();
    void close();
    bool isOpen() const;

private:
    void readDevice();
    void takeRecords();
    void takeRecord(const char* record);

    QString m_device;
    int m_fd;
    QSocketNotifier* m_notifier;
    // Bytes of a record the device has not finished yet.
    QByteArray m_pending;
};

} // namespace tq
