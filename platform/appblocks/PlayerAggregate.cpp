#include "appblocks/PlayerAggregate.h"

#include "appblocks/MenuHandler.h"
#include "appblocks/NodeWidget.h"
#include "appblocks/Playlist.h"
#include "viewwidgets/OnScreenDisplay.h"

#include <QWidget>

namespace tq {

namespace {

// The player actions: event filter, play, time range, previous event, play
// back, story mode, previous frame, first event, last event, stop, play
// forward, next event, next frame.
const EApplAction kPlayerActions[] = { 137, 138, 139, 140, 141, 144, 145, 146, 148, 151, 153, 157, 159 };

} // namespace

PlayerAggregate::PlayerAggregate(QWidget* widget, MenuHandler* menuHandler)
    : QObject(widget), m_widget(widget), m_menuHandler(menuHandler)
{
}

PlayerAggregate::~PlayerAggregate() = default;

void PlayerAggregate::initialize(int nodeType)
{
    m_nodeType = nodeType;
}

void PlayerAggregate::connectActions()
{
}

void PlayerAggregate::loadSettings()
{
}

void PlayerAggregate::writeSettings()
{
}

void PlayerAggregate::setFilterEvents(int filter)
{
    m_filter = filter;
}

int PlayerAggregate::filterEvents() const
{
    return m_filter;
}

void PlayerAggregate::enableActions()
{
    m_actionsEnabled = true;
    if (m_menuHandler)
        for (EApplAction action : kPlayerActions)
            m_menuHandler->setActionEnabled(action, true);
}

void PlayerAggregate::disableActions()
{
    m_actionsEnabled = false;
    if (m_menuHandler)
        for (EApplAction action : kPlayerActions)
            m_menuHandler->setActionEnabled(action, false);
}

void PlayerAggregate::setNodeWidget(NodeWidget* widget, OnScreenDisplay* display)
{
    m_nodeWidget = widget;
    m_display = display;
}

NodeWidget* PlayerAggregate::nodeWidget() const
{
    return m_nodeWidget;
}

void PlayerAggregate::setCurrentTime(const TqPEGTime& time)
{
    m_currentTime = time;
}

TqPEGTime PlayerAggregate::currentTime() const
{
    return m_currentTime;
}

PlaybackChannelParams PlayerAggregate::playbackParams() const
{
    return PlaybackChannelParams();
}

QObject* PlayerAggregate::getPlaylistEditor()
{
    return nullptr;
}

void PlayerAggregate::receivePlaylist(const Playlist& playlist)
{
    Q_UNUSED(playlist);
}

} // namespace tq
