/*
 * Switches a camera's sound, microphone, light and door for the widget and reports the outcome by
 * signals. Opening or closing the sound or microphone changes both the local side in CameraAudio
 * and the camera side through IntercomLink, and m_audioOpen and m_micro keep repeated calls from
 * doing so twice. Light and door answers come back through callbacks. The volume is one value for
 * all widgets.
 */
#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/NodeWidgetShared.h"

#include "devicedriverkit/StoreLogin.h"
#include "devicelink/IntercomLink.h"
#include "os/CameraAudio.h"

namespace tq {

using namespace nodewidgetdetail;

namespace {

int& sharedVolume()
{
    // Starts at 100 and lives as long as the program; the returned reference lets setVolume write
    // it for every widget.
    static int volume = 100;
    return volume;
}

} // namespace

// ---------------------------------------------------------------------------
// Audio

void NodeWidget::audioOn(bool flag)
{
    record(QStringLiteral("audioOn(%1)").arg(boolText(flag)));
    if (!audioAvailable())
        return;
    // A repeated call skips the opening but still sets audioFlag and emits audioMuted.
    if (!m_audioOpen) {
        m_audioOpen = true;
        CameraAudio::instance()->openOutput(m_id, IntercomLink::sound(m_id), sharedVolume());
        IntercomLink::switchAudio(m_id, true, StoreLogin::of(m_id));
    }
    audioFlag = true;
    emit audioMuted(m_id, false);
}

void NodeWidget::audioOff(bool flag)
{
    record(QStringLiteral("audioOff(%1)").arg(boolText(flag)));
    // The old value decides the signal, so a second audioOff emits nothing.
    const bool was = audioFlag;
    audioFlag = false;
    closeOutput();
    if (was)
        emit audioMuted(m_id, true);
}

void NodeWidget::audioOnOff(bool on)
{
    if (on)
        audioOn(false);
    else
        audioOff(false);
}

bool NodeWidget::audioAvailable() const
{
    // The camera sends sound only with its audio settings (property set 12)
    // and never while it is locked in privacy mode.
    return m_intercom.soundAvailable(m_id);
}

bool NodeWidget::microEnabled() const
{
    return m_micro;
}

void NodeWidget::microOn()
{
    record(QStringLiteral("microOn()"));
    if (!audioAvailable() || m_micro)
        return;
    m_micro = true;
    CameraAudio::instance()->openInput(m_id);
    IntercomLink::switchMicro(m_id, true, StoreLogin::of(m_id));
    emit microEnabled(m_id, true);
}

void NodeWidget::microOff(bool flag)
{
    record(QStringLiteral("microOff(%1)").arg(boolText(flag)));
    closeInput();
}

void NodeWidget::closeOutput()
{
    if (!m_audioOpen)
        return;
    m_audioOpen = false;
    CameraAudio::instance()->closeOutput(m_id);
    IntercomLink::switchAudio(m_id, false, StoreLogin::of(m_id));
}

void NodeWidget::closeInput()
{
    if (!m_micro)
        return;
    m_micro = false;
    CameraAudio::instance()->closeInput(m_id);
    IntercomLink::switchMicro(m_id, false, StoreLogin::of(m_id));
    emit microEnabled(m_id, false);
}

void NodeWidget::closeAudio()
{
    // closeInput emits microEnabled itself, while closeOutput is silent: telling audioMuted is
    // left to the caller, as in announceAudio.
    closeInput();
    closeOutput();
    audioFlag = false;
}

void NodeWidget::announceAudio()
{
    // Called for each frame shown, so an unchanged state must return early; m_audioReported keeps
    // the 0 or 1 last told.
    const int available = audioAvailable() ? 1 : 0;
    if (available == m_audioReported)
        return;
    m_audioReported = available;
    if (!available && (m_audioOpen || m_micro)) {
        closeAudio();
        emit audioMuted(m_id, true);
    }
    emit audioEnabled(m_id, available != 0);
}

void NodeWidget::lightOnOff(bool on)
{
    record(QStringLiteral("lightOnOff(%1)").arg(boolText(on)));
    if (m_id.isEmpty())
        return;
    // The answer may come once the widget is gone or shows another camera: the QPointer covers the
    // first, the copied id keeps the signal on the camera that was asked.
    const QPointer<NodeWidget> self(this);
    const NodeID id = m_id;
    IntercomLink::switchLight(
        id, on, StoreLogin::of(id),
        [self, id](bool lit) {
            if (self)
                emit self->lightOn(id, lit);
        },
        [self, id, on] {
            // A refusal reports the opposite of the request: lightOnOff(true) refused gives false.
            if (self)
                emit self->lightRefused(id, !on);
        });
}

void NodeWidget::openDoor(int seconds)
{
    record(QStringLiteral("openDoor(%1)").arg(seconds));
    if (m_id.isEmpty())
        return;
    const QPointer<NodeWidget> self(this);
    const NodeID id = m_id;
    IntercomLink::openDoor(
        id, seconds, StoreLogin::of(id),
        [self, id](bool released) {
            if (self)
                emit self->buzzerReleased(id, released);
        },
        [self, id] {
            if (self)
                emit self->doorRefused(id);
        });
}

int NodeWidget::volume()
{
    return sharedVolume();
}

void NodeWidget::volumeUp()
{
    setVolume(sharedVolume() + 20);
}

void NodeWidget::volumeDown()
{
    setVolume(sharedVolume() - 20);
}

void NodeWidget::setVolume(int volume)
{
    record(QStringLiteral("setVolume(%1)").arg(volume));
    // Bounds volumeUp and volumeDown too: at 190, up asks for 210 and 200 is kept.
    sharedVolume() = qBound(0, volume, 200);
    CameraAudio::instance()->setVolume(sharedVolume());
}

} // namespace tq
