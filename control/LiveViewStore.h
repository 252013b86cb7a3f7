#pragma once

#include "TqTypes.h"

// The window's stored camera lists and settings: what the families that
// change the views' cameras or the users write back.
class LiveViewStore
{
public:
    virtual ~LiveViewStore();

    // Writes the window's settings (camera lists, view, bars).
    virtual void writeSettings() = 0;

    // After writeSettings (both camera lists among them) the window's
    // saveNodes() tells the application to save the node views.
    virtual void emitSaveNodes() = 0;

    // One stored camera list (kArrayUsedNodes, kArrayMainNodes): at most
    // maximum ids that the device store knows; written whole.
    virtual tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const = 0;
    virtual void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) = 0;
};
