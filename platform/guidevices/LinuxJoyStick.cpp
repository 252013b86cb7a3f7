/*
 * Reads a joystick device without blocking and posts its button and axis reports. open() sets up a
 * socket notifier, which calls readDevice when bytes arrive; that collects them in m_pending,
 * takeRecords cuts off whole records and takeRecord translates each one. Descriptor and notifier
 * exist together: close() ends both and drops leftover bytes, and open() may be called again
 * afterwards.
 */
#include "guidevices/LinuxJoyStick.h"

#include "LogQt.h"
#include "guidevices/QJoyStickButtonEvent.h"

#include <QFile>
#include <QSocketNotifier>

#include <linux/joystick.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tq {

const char LinuxJoyStick::kDefaultDevice[] = "/dev/input/js0";

LinuxJoyStick::LinuxJoyStick(const QString& device, int joyStick, QObject* parent)
    : QObject(parent)
    , JoyStickSource(joyStick)
    , m_device(device)
    , m_fd(-1)
    , m_notifier(nullptr)
{
}

LinuxJoyStick::~LinuxJoyStick()
{
    close();
}

QString LinuxJoyStick::device() const
{
    return m_device;
}

bool LinuxJoyStick::isOpen() const
{
    return m_fd >= 0;
}

bool LinuxJoyStick::open()
{
    if (isOpen())
        return true;
    const QByteArray path = QFile::encodeName(m_device);
    m_fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        // Saved first, as the logging calls may overwrite errno.
        const int error = errno;
        TQ_LOG(1) << L"tq::LinuxJoyStick - no joystick at " << m_device << L": " << std::strerror(error);
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxJoyStick::readDevice);
    TQ_LOG(1) << L"tq::LinuxJoyStick - reading " << m_device;
    return true;
}

void LinuxJoyStick::close()
{
    if (!isOpen())
        return;
    // The notifier goes before the descriptor, so that the event loop does not watch a closed
    // number that another file may get.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
}

// Reads until the device has nothing more (EAGAIN), then waits for the next notification. An
// interrupted read is simply repeated.
void LinuxJoyStick::readDevice()
{
    char buffer[64 * sizeof(js_event)];
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer, sizeof(buffer));
        if (count > 0) {
            m_pending.append(buffer, int(count));
            takeRecords();
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // End of file or an error (ENODEV: unplugged): the device is gone.
        TQ_LOG(1) << L"tq::LinuxJoyStick - " << m_device << L" gone";
        // close() sets m_fd to -1, so the loop must end here.
        close();
        return;
    }
}

void LinuxJoyStick::takeRecords()
{
    const int size = int(sizeof(js_event));
    int offset = 0;
    // A js_event has 8 bytes: of 20 pending bytes two records are taken, and the last 4 wait for
    // the next read. Events are only posted, so no handler runs during this loop and m_pending
    // stays unchanged.
    while (m_pending.size() - offset >= size) {
        takeRecord(m_pending.constData() + offset);
        offset += size;
    }
    m_pending.remove(0, offset);
}

void LinuxJoyStick::takeRecord(const char* record)
{
    js_event event;
    // Copied because the bytes in the buffer need not be aligned for a js_event.
    std::memcpy(&event, record, sizeof(event));
    const bool initial = event.type & JS_EVENT_INIT;
    // The initial mark is a bit on top of the kind: 0x81 is a button (0x01) reported with
    // JS_EVENT_INIT (0x80).
    switch (event.type & ~JS_EVENT_INIT) {
    case JS_EVENT_BUTTON:
        if (initial && !event.value)
            return;
        postButton(event.number, event.value != 0, initial ? QJoyStickButtonEvent::InitialState : 0);
        return;
    case JS_EVENT_AXIS:
        if (!initial)
            postAxis(event.number, event.value);
        return;
    default:
        return;
    }
}

} // namespace tq
