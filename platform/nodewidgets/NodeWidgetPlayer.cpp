/*
 * Drives the playback of a camera's recordings and keeps the slider and the signals in step with
 * it. The play, pause and step commands act on the channel if there is one and end in tellPlaying,
 * which signals only a change of state. The channel's range arrives in playbackRange; the stored
 * range turns frame times into slider positions and clicks back into times. Recording state,
 * error, motion and export are looked up through CardLink and need no channel.
 */
#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/NodeWidgetShared.h"

#include "nodewidgets/Playlist.h"
#include "devicedriverkit/PlaybackChannel.h"
#include "devicelink/CardLink.h"
#include "eventstore/EventDB.h"

#include <limits>

namespace tq {

using namespace nodewidgetdetail;

// ---------------------------------------------------------------------------
// Player

void NodeWidget::showPlayerControl(bool show, int displayMode,
                                   const QList<OnScreenSlider::EDisplayMode>& displayModes, int features,
                                   int timeMode)
{
    record(QStringLiteral("showPlayerControl(%1,%2,%3,%4)")
               .arg(boolText(show))
               .arg(displayMode)
               .arg(features)
               .arg(timeMode));
    m_playerControl = show;
    if (!show) {
        // The next show creates a slider only where m_slider reads null, so it has to stay a
        // guarded pointer that clears itself on this delete.
        delete m_slider;
        return;
    }
    if (!m_slider) {
        // Modes and features are read at creation; a slider already there keeps its own. A time
        // mode outside 0 to 2 is clamped before the cast: 5 becomes 2.
        m_slider = new OnScreenSlider(this, this, OnScreenSlider::EDisplayMode(displayMode), displayModes, features,
                                      OnScreenSlider::ETimeMode(qBound(0, timeMode, 2)));
        connect(m_slider.data(), &OnScreenSlider::positionClicked, this, &NodeWidget::seekToPosition);
        onScreenDisplay()->push_back(m_slider);
    }
    m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
}

void NodeWidget::setRecordedDisplayMode(const QString& mode)
{
    record(QStringLiteral("setRecordedDisplayMode(%1)").arg(mode));
    m_recordedDisplayMode = mode;
    if (m_playback)
        m_playback->setDisplayMode(mode);
}

QString NodeWidget::recordedDisplayMode() const
{
    return m_recordedDisplayMode;
}

bool NodeWidget::playerControlShown() const
{
    return m_playerControl;
}

void NodeWidget::playForward()
{
    record(QStringLiteral("playForward()"));
    if (PlaybackChannel* player = playback())
        player->play(PlaybackChannel::eForward);
    tellPlaying();
}

void NodeWidget::playBackward()
{
    record(QStringLiteral("playBackward()"));
    if (PlaybackChannel* player = playback())
        player->play(PlaybackChannel::eBackward);
    tellPlaying();
}

void NodeWidget::pausePlaying()
{
    record(QStringLiteral("pausePlaying()"));
    // Uses m_playback as it stands instead of asking playback() for a channel: with none there is
    // nothing to pause.
    if (m_playback) {
        m_playback->pause();
        // A paused channel stops looking at its camera; one that refuses the
        // login is looked at again (every second, as while playing), so that
        // its picture comes back, paused, once it takes its login.
        if (playerRefused())
            m_playback->seek(m_playback->position());
    }
    tellPlaying();
}

bool NodeWidget::playerRefused() const
{
    return m_running && m_runningPlayer && m_defects.count(eDefectAuthentication) > 0;
}

bool NodeWidget::isPlayingRecording() const
{
    // A channel can be in its playing state while the camera refuses the login; that is told as
    // not playing.
    return m_playback && m_playback->isPlaying() && !playerRefused();
}

bool NodeWidget::isPlayingBackward() const
{
    return isPlayingRecording() && m_playback->direction() == PlaybackChannel::eBackward;
}

void NodeWidget::tellPlaying()
{
    const bool playing = isPlayingRecording();
    // Compares with the state last signalled, so play pressed twice emits once. A command that can
    // change the state has to call this afterwards.
    if (playing == m_playingTold)
        return;
    m_playingTold = playing;
    emit playingChanged(m_id, playing);
}

void NodeWidget::stepFrame(bool forward)
{
    record(QStringLiteral("stepFrame(%1)").arg(boolText(forward)));
    if (PlaybackChannel* player = playback())
        player->step(forward ? PlaybackChannel::eForward : PlaybackChannel::eBackward);
    tellPlaying();
}

void NodeWidget::setPlaybackRate(double rate)
{
    record(QStringLiteral("setPlaybackRate(%1)").arg(rate));
    if (PlaybackChannel* player = playback())
        player->setRate(rate);
}

double NodeWidget::playbackRate() const
{
    return m_playback ? m_playback->rate() : 1.0;
}

bool NodeWidget::gotoEvent(EEventStep step, int type, const QString& trigger, int bell)
{
    if (bell >= 0)
        record(QStringLiteral("gotoEvent(%1,%2,%3,%4)").arg(int(step)).arg(type).arg(trigger).arg(bell));
    else if (trigger.isEmpty())
        record(QStringLiteral("gotoEvent(%1,%2)").arg(int(step)).arg(type));
    else
        record(QStringLiteral("gotoEvent(%1,%2,%3)").arg(int(step)).arg(type).arg(trigger));
    const EventDB* store = EventDB::instance(EventDB::eQuery, QString());
    PlaybackChannel* player = playback();
    if (!store || !player)
        return false;
    const NodeID id = m_id;
    // Type 0, an empty trigger and a negative bell each match everything. The list has to live
    // until the seek, because found points into it.
    const QList<EventDB::Alarm> events = store->alarms(
        [&id, type, &trigger, bell](const EventDB::Alarm& alarm) {
            return alarm.nodeID == id && (type == 0 || alarm.type == type)
                && (trigger.isEmpty() || alarm.trigger == trigger) && (bell < 0 || alarm.bell == bell);
        });
    const qint64 position = player->position().raw();
    const EventDB::Alarm* found = nullptr;
    for (const EventDB::Alarm& event : events) {
        // An event is shown at the frame recorded at or before it: the steps
        // compare that frame with the position, so that Next leaves the event
        // shown for one of a later frame.
        const qint64 time = player->frameAt(TqPEGTime(event.time.toMSecsSinceEpoch(), 0)).raw();
        // With event frames at 100, 200 and 300 and the position at 200, Next takes 300 and
        // Previous 100. An event at 205 that is shown by the frame at 200 fits neither.
        const bool fits = step == eEventFirst || step == eEventLast || (step == eEventNext && time > position)
            || (step == eEventPrevious && time < position);
        // Events are oldest first: the first fitting one, or the last.
        if (fits && (!found || step == eEventLast || step == eEventPrevious))
            found = &event;
        // First and Next are settled by the first fit. Previous and Last have to run on, as each
        // later fit replaces the one before.
        if (found && (step == eEventFirst || step == eEventNext))
            break;
    }
    if (!found)
        return false;
    player->seek(TqPEGTime(found->time.toMSecsSinceEpoch(), 0));
    return true;
}

QList<TqPEGTime> NodeWidget::findMotion(const QRectF& window, const TqPEGTime& first, const TqPEGTime& last,
                                        int limit) const
{
    QList<TqPEGTime> found;
    if (m_id.isEmpty())
        return found;
    // An unset start searches from 0, an unset or maximum end without an upper limit.
    const qint64 to = last.isSet() && !last.isMaximum() ? last.raw() : std::numeric_limits<qint64>::max();
    for (const qint64 time :
         CardLink::instance()->motionStarts(m_id, window, first.isSet() ? first.raw() : 0, to, limit))
        found.append(TqPEGTime(time, 0));
    return found;
}

bool NodeWidget::exportRange(const TqPEGTime& first, const TqPEGTime& last)
{
    record(QStringLiteral("exportRange(%1,%2)").arg(first.raw()).arg(last.raw()));
    if (m_id.isEmpty())
        return false;
    const CardLink::Recording card = CardLink::instance()->recording(m_id);
    // Narrows the range to frames that exist. With frames at 1000, 1040 and 1080, the range 1010
    // to 1070 becomes 1040 to 1040, while 1050 to 1070 gives from 2 and to 1 and is refused as
    // empty.
    const int from = card.indexAtOrAfter(first.raw());
    const int to = card.indexAtOrBefore(last.raw());
    if (from > to || from >= card.frameCount() || to < 0)
        return false;
    Playlist playlist;
    playlist.append(m_id, TqPEGTime(card.timeOf(from), 0), TqPEGTime(card.timeOf(to), 0));
    // True means that the playlist was signalled; nothing is written here.
    emit exportPlaylist(playlist);
    return true;
}

int NodeWidget::recordingState() const
{
    return m_id.isEmpty() ? 0 : CardLink::instance()->recording(m_id).state();
}

int NodeWidget::recordingError() const
{
    return m_id.isEmpty() ? 0 : CardLink::instance()->recording(m_id).error();
}

void NodeWidget::announceRecording()
{
    if (m_id.isEmpty())
        return;
    emit recordingStateChanged(m_id, recordingState());
    emit recordingErrorChanged(m_id, recordingError());
    // A camera tells the range of its recordings with its live images too,
    // so that its recordings can be opened before the player ever ran; while
    // the player runs, its channel tells the range.
    const CardLink::Recording card = CardLink::instance()->recording(m_id);
    if (!m_playback && card.frameCount() > 0)
        emit eventRange(m_id, TqPEGTime(card.firstTime(), 0), TqPEGTime(card.lastTime(), 0));
}

void NodeWidget::cardChanged(const NodeID& id)
{
    if (id == m_id)
        announceRecording();
}

void NodeWidget::playbackRange(TqPEGTime first, TqPEGTime last)
{
    // updateSliderPosition and seekToPosition work from these two. The range that
    // announceRecording signals does not touch them.
    m_rangeFirst = first;
    m_rangeLast = last;
    emit eventRange(m_id, first, last);
}

void NodeWidget::updateSliderPosition()
{
    if (!m_slider || !m_rangeFirst.isSet() || !m_rangeLast.isSet())
        return;
    // Where the shown frame lies in the recording, 0 to 1000.
    const qint64 span = m_rangeLast.raw() - m_rangeFirst.raw();
    // The inner maximum keeps the upper bound from falling below 0 if the range is reversed. A
    // frame 15000 into a span of 60000 gives position 250; a span of 0 puts the slider at its end.
    const qint64 offset = qBound<qint64>(0, m_frameTime.raw() - m_rangeFirst.raw(), qMax<qint64>(0, span));
    const int position = span > 0 ? int(offset * 1000 / span) : 1000;
    m_slider->setPosition(position, m_slider->label());
}

void NodeWidget::seekToPosition(int position)
{
    // With a maximum end there is no real span to divide, and multiplying it by the position could
    // overflow.
    if (!m_rangeFirst.isSet() || !m_rangeLast.isSet() || m_rangeLast.isMaximum()
        || m_rangeLast.raw() < m_rangeFirst.raw())
        return;
    const qint64 span = m_rangeLast.raw() - m_rangeFirst.raw();
    // The reverse of updateSliderPosition: 250 in a span of 60000 seeks 15000 past the start of
    // the range.
    setTimePos(TqPEGTime(m_rangeFirst.raw() + span * qBound(0, position, 1000) / 1000, m_rangeFirst.timeBase()));
}

void NodeWidget::setTimePos(const TqPEGTime& time)
{
    record(QStringLiteral("setTimePos(%1)").arg(time.raw()));
    // The call is recorded in every view mode, but only the player view seeks.
    if (m_viewMode == eViewPlayer) {
        if (PlaybackChannel* player = playback())
            player->seek(time);
    }
}

} // namespace tq
