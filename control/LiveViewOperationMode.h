#pragma once

#include "basis/TqTypes.h"

class LiveViewSessions;
class LiveViewActions;

// The operation mode of a camera as its properties give it (switched off,
// normal, alarm planner), which the camera-control slots and the
// operation-mode dialog use, and the look of the operation-mode tool
// buttons for a mode.
class LiveViewOperationMode
{
public:
    enum EOperationMode { eModeOff = 2, eModeNormal = 3, eModeTimeTable = 4 };

    LiveViewOperationMode(LiveViewSessions& sessions, LiveViewActions& actions);
    ~LiveViewOperationMode();

    // eModeOff when the camera is not armed or lacks one of the properties;
    // eModeNormal when its configuration-set service is disabled or no
    // planner set applies; eModeTimeTable when a configuration set of the
    // alarm planner is bound to an active time table of its name.
    int operationMode(const tq::NodeID& id);
    // The operation-mode tool buttons (actions 97 and 92) for a mode.
    void setControlModeButtons(int mode);

private:
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
};
