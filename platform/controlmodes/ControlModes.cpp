/*
 * Describes the control modes in one constant table and answers questions about them by number.
 * The lookups go through index() to the row, so an unknown number yields null, 0 or an empty text.
 * Two smaller tables add what the rows do not say: sFamilies groups numbers under a parent, and
 * sLensModes pairs the variants of a lens with their lens-independent modes. Searches the other
 * way, from a value text, a code or an action to a mode, take the first match in order. The number
 * 0 has no row and serves as the answer for none.
 */
#include "controlmodes/ControlModes.h"

#include <QCoreApplication>
#include <QVector>

#include <cstring>

namespace tq {

// Mode, action, lens, kind, value text, icon, slot, text.
const SControlMode sControlModes[] = {
    { 1, 0, -1, 1, "", "", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Separator") },
    { 2, 97, -1, 6, "switchedoff", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Switched Off") },
    { 3, 97, -1, 6, "normal", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Normal") },
    { 4, 97, -1, 6, "planner", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm Planner") },
    { 5, 98, -1, 6, "alarmoff", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 6, 98, -1, 6, "60", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "60 Seconds") },
    { 7, 98, -1, 6, "300", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "5 Minutes") },
    { 8, 98, -1, 6, "continuous", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous") },
    { 9, 91, -1, 5, "mailbox", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Choose Mailbox...") },
    { 10, 184, -1, 6, "vptz", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Exposure of the View") },
    { 11, 184, -1, 6, "show", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Show Exposure Windows") },
    { 13, 117, -1, 5, "zoomin", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Zoom In") },
    { 14, 117, -1, 5, "zoomout", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Zoom Out") },
    { 15, 117, -1, 5, "zoomtoggle", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Toggle Zoom") },
    { 16, 117, -1, 6, "sync", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Synchronise Views") },
    { 17, 117, 0, 6, "sync", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Synchronise Views") },
    { 18, 117, -1, 6, "zoomonclick", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Zoom on Click") },
    { 19, 117, -1, 6, "softptz", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Soft PTZ") },
    { 20, 117, -1, 5, "none", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "No PTZ Mode") },
    { 21, 117, -1, 6, "ptzlock", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Lock Camera PTZ") },
    { 22, 117, -1, 6, "panolock", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Lock Panorama PTZ") },
    { 23, 118, -1, 6, "stop", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Stop Automatic Move") },
    { 24, 118, -1, 6, "tour", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position Tour") },
    { 25, 118, -1, 6, "tour", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position Tour") },
    { 26, 118, -1, 5, "right", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Turn Right") },
    { 27, 118, -1, 5, "left", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Turn Left") },
    { 28, 118, -1, 6, "viewtour", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Stored-View Tour") },
    { 29, 118, -1, 5, "139", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 1") },
    { 30, 118, -1, 5, "140", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 2") },
    { 31, 118, -1, 5, "142", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 4") },
    { 32, 118, -1, 5, "141", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 3") },
    { 33, 118, -1, 5, "139", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 1") },
    { 34, 118, -1, 5, "140", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 2") },
    { 35, 118, -1, 5, "141", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 3") },
    { 36, 118, -1, 5, "142", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Position 4") },
    { 37, 118, -1, 5, "deleteall", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Delete All Views") },
    { 39, 191, -1, 6, "ceiling", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Ceiling") },
    { 40, 191, -1, 6, "wall", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Wall") },
    { 41, 191, -1, 6, "floor", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Floor") },
    { 42, 191, 0, 14, "", "", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Lens 1") },
    { 43, 192, 0, 6, "ceiling", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Ceiling") },
    { 44, 192, 0, 6, "wall", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Wall") },
    { 45, 192, 0, 6, "floor", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Floor") },
    { 46, 191, 1, 14, "", "", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Lens 2") },
    { 47, 193, 1, 6, "ceiling", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Ceiling") },
    { 48, 193, 1, 6, "wall", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Wall") },
    { 49, 193, 1, 6, "floor", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Floor") },
    { 50, 188, -1, 6, "full", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Full Quality") },
    { 51, 188, -1, 6, "reduced", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Reduced Quality") },
    { 52, 188, -1, 6, "low", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Low Quality") },
    { 53, 190, -1, 6, "0", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "No Limit") },
    { 54, 190, -1, 6, "100", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "1 Frame per Second") },
    { 55, 190, -1, 6, "200", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "2 Frames per Second") },
    { 56, 190, -1, 6, "500", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "5 Frames per Second") },
    { 57, 190, -1, 6, "1000", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "10 Frames per Second") },
    { 58, 190, -1, 6, "2500", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "25 Frames per Second") },
    { 59, 139, -1, 6, "hour", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Last Hour") },
    { 60, 139, -1, 6, "day", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Last Day") },
    { 61, 139, -1, 6, "week", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Last Week") },
    { 62, 139, -1, 6, "all", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "All Events") },
    { 64, 144, -1, 6, "events", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Events Only") },
    { 65, 144, -1, 6, "story", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Story Mode") },
    { 66, 144, -1, 6, "continuous", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous Playback") },
    { 67, 162, -1, 14, "RC", "", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Recording") },
    { 68, 162, -1, 6, kInheritedControlMode, "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 69, 162, -1, 6, kOffControlMode, "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 70, 162, -1, 6, "continuous1", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous, 1 Frame per Second") },
    { 71, 162, -1, 6, "continuous2", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous, 2 Frames per Second") },
    { 72, 162, -1, 6, "continuous5", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous, 5 Frames per Second") },
    { 73, 162, -1, 6, "continuous10", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous, 10 Frames per Second") },
    { 74, 162, -1, 6, "continuousmax", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "Continuous, Highest Frame Rate") },
    { 75, 162, -1, 6, "event1", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "On Events, 1 Frame per Second") },
    { 76, 162, -1, 6, "event2", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "On Events, 2 Frames per Second") },
    { 77, 162, -1, 6, "event5", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "On Events, 5 Frames per Second") },
    { 78, 162, -1, 6, "event10", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "On Events, 10 Frames per Second") },
    { 79, 162, -1, 6, "eventmax", "", "setRecording()",
      QT_TRANSLATE_NOOP("MenuHandler", "On Events, Highest Frame Rate") },
    { 82, 163, -1, 14, "VM", ":/planner/ico_planVideoMotion.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Video Motion") },
    { 83, 163, -1, 6, kInheritedControlMode, "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 84, 163, -1, 6, kOffControlMode, "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 85, 163, -1, 6, "custom", "", "customVideoMotionWindow()",
      QT_TRANSLATE_NOOP("MenuHandler", "Own Windows") },
    { 86, 163, -1, 6, "preset0", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Whole Image") },
    { 87, 163, -1, 6, "preset1", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Centre") },
    { 88, 163, -1, 6, "preset2", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Left Half") },
    { 89, 163, -1, 6, "preset3", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Right Half") },
    { 90, 163, -1, 6, "preset4", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Upper Half") },
    { 91, 163, -1, 6, "preset5", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Lower Half") },
    { 92, 163, -1, 6, "preset6", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Upper Left Quarter") },
    { 93, 163, -1, 6, "preset7", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Upper Right Quarter") },
    { 94, 163, -1, 6, "preset8", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Lower Left Quarter") },
    { 95, 163, -1, 6, "preset9", "", "setVideoMotion()",
      QT_TRANSLATE_NOOP("MenuHandler", "Lower Right Quarter") },
    { 96, 163, -1, 6, kVMWindowHighLight, "", "setVMDisplayMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Highlighted Windows") },
    { 97, 163, -1, 6, kVMWindowPassive, "", "setVMDisplayMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Passive Windows") },
    { 98, 165, -1, 14, "PI", ":/planner/ico_planPIR.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Passive Infrared") },
    { 99, 165, -1, 6, kInheritedControlMode, "", "setPassiveInfrared()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 100, 165, -1, 6, kOffControlMode, "", "setPassiveInfrared()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 101, 165, -1, 6, "low", "", "setPassiveInfrared()",
      QT_TRANSLATE_NOOP("MenuHandler", "Low Sensitivity") },
    { 102, 165, -1, 6, "medium", "", "setPassiveInfrared()",
      QT_TRANSLATE_NOOP("MenuHandler", "Medium Sensitivity") },
    { 103, 165, -1, 6, "high", "", "setPassiveInfrared()",
      QT_TRANSLATE_NOOP("MenuHandler", "High Sensitivity") },
    { 104, 166, -1, 14, "MI", ":/planner/ico_planMicrophone.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Noise") },
    { 105, 166, -1, 6, kInheritedControlMode, "", "setMicrophone()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 106, 166, -1, 6, kOffControlMode, "", "setMicrophone()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 107, 166, -1, 6, "low", "", "setMicrophone()",
      QT_TRANSLATE_NOOP("MenuHandler", "Low Sensitivity") },
    { 108, 166, -1, 6, "medium", "", "setMicrophone()",
      QT_TRANSLATE_NOOP("MenuHandler", "Medium Sensitivity") },
    { 109, 166, -1, 6, "high", "", "setMicrophone()",
      QT_TRANSLATE_NOOP("MenuHandler", "High Sensitivity") },
    { 110, 167, -1, 14, "SI", ":/planner/ico_planInput.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Signal Input") },
    { 111, 167, -1, 6, kInheritedControlMode, "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 112, 167, -1, 6, kOffControlMode, "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 113, 167, -1, 6, "closed", "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Contact Closed") },
    { 114, 167, -1, 6, "opened", "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Contact Opened") },
    { 115, 167, -1, 6, "input1", "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Input 1") },
    { 116, 167, -1, 6, "input2", "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Input 2") },
    { 117, 167, -1, 6, "any", "", "setSignalInput()",
      QT_TRANSLATE_NOOP("MenuHandler", "Any Input") },
    { 118, 168, -1, 14, "TP", ":/planner/ico_planTemperature.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Temperature") },
    { 119, 168, -1, 6, kInheritedControlMode, "", "setTemperature()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 120, 168, -1, 6, kOffControlMode, "", "setTemperature()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 121, 168, -1, 6, "above", "", "setTemperature()",
      QT_TRANSLATE_NOOP("MenuHandler", "Above the Limit") },
    { 122, 168, -1, 6, "below", "", "setTemperature()",
      QT_TRANSLATE_NOOP("MenuHandler", "Below the Limit") },
    { 123, 168, -1, 6, "outside", "", "setTemperature()",
      QT_TRANSLATE_NOOP("MenuHandler", "Outside the Range") },
    { 124, 169, -1, 14, "IL", ":/planner/ico_planIllumination.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination") },
    { 125, 169, -1, 6, kInheritedControlMode, "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 126, 169, -1, 6, kOffControlMode, "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 127, 169, -1, 6, "dark", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Dark") },
    { 128, 169, -1, 6, "bright", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Bright") },
    { 129, 169, 0, 14, "IL", ":/planner/ico_planIllumination.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Lens 1") },
    { 131, 170, 0, 6, kOffControlMode, "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 132, 170, 0, 6, "dark", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Dark") },
    { 133, 170, 0, 6, "bright", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Bright") },
    { 134, 169, 1, 14, "IL", ":/planner/ico_planIllumination.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Lens 2") },
    { 136, 171, 1, 6, kOffControlMode, "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 137, 171, 1, 6, "dark", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Dark") },
    { 138, 171, 1, 6, "bright", "", "setIlumination()",
      QT_TRANSLATE_NOOP("MenuHandler", "Getting Bright") },
    { 139, 172, -1, 14, "IC", ":/planner/ico_planIntercom.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Intercom") },
    { 140, 172, -1, 6, kInheritedControlMode, "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 141, 172, -1, 6, "BL1", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 1") },
    { 142, 172, -1, 6, "BL2", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 2") },
    { 143, 172, -1, 6, "BL3", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 3") },
    { 144, 172, -1, 6, "BL4", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 4") },
    { 145, 172, -1, 6, "BL5", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 5") },
    { 146, 172, -1, 6, "BL6", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 6") },
    { 147, 172, -1, 6, "BL7", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 7") },
    { 148, 172, -1, 6, "BL8", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Bell 8") },
    { 149, 172, -1, 6, "KP", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Keypad Code") },
    { 150, 172, -1, 6, "KC", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Key Card") },
    { 151, 172, -1, 6, "DO", "", "setDoorbellAction()",
      QT_TRANSLATE_NOOP("MenuHandler", "Door Opened") },
    { 152, 173, -1, 14, "PS", ":/planner/ico_planSound.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Play Sound") },
    { 153, 173, -1, 6, kInheritedControlMode, "", "setPlaySound()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 154, 173, -1, 6, kOffControlMode, "", "setPlaySound()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 155, 173, -1, 6, "on", "", "setPlaySound()",
      QT_TRANSLATE_NOOP("MenuHandler", "On") },
    { 156, 174, -1, 14, "PC", ":/planner/ico_planCall.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "Phone Call") },
    { 157, 174, -1, 6, kInheritedControlMode, "", "setPhoneCall()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 158, 174, -1, 6, kOffControlMode, "", "setPhoneCall()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 159, 174, -1, 6, "on", "", "setPhoneCall()",
      QT_TRANSLATE_NOOP("MenuHandler", "On") },
    { 160, 174, -1, 5, "choose", "", "setPhoneCall()",
      QT_TRANSLATE_NOOP("MenuHandler", "New Number...") },
    { 161, 175, -1, 14, "EM", ":/planner/ico_planEmail.png", nullptr,
      QT_TRANSLATE_NOOP("MenuHandler", "E-Mail") },
    { 162, 175, -1, 6, kInheritedControlMode, "", "setMail()",
      QT_TRANSLATE_NOOP("MenuHandler", "As in the Rest of the Week") },
    { 163, 175, -1, 6, kOffControlMode, "", "setMail()",
      QT_TRANSLATE_NOOP("MenuHandler", "Off") },
    { 164, 175, -1, 6, "on", "", "setMail()",
      QT_TRANSLATE_NOOP("MenuHandler", "On") },
    { 165, 175, -1, 5, "choose", "", "setMail()",
      QT_TRANSLATE_NOOP("MenuHandler", "New Address...") },
    { 169, 137, -1, 6, "VM", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Video Motion Events") },
    { 170, 137, -1, 6, "PI", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Passive Infrared Events") },
    { 171, 137, -1, 6, "MI", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Noise Events") },
    { 172, 137, -1, 6, "SI", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Signal Input Events") },
    { 173, 137, -1, 6, "TP", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Temperature Events") },
    { 174, 137, -1, 6, "IL", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination Events") },
    { 179, 138, -1, 6, "0.25", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Quarter Speed") },
    { 180, 138, -1, 6, "0.5", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Half Speed") },
    { 181, 138, -1, 6, "2", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Double Speed") },
    { 182, 138, -1, 6, "4", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Fourfold Speed") },
    { 183, 138, -1, 6, "1", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Normal Speed") },
    { 184, 137, -1, 6, "B1", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Rings of Bell 1") },
    { 185, 137, -1, 6, "B2", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Rings of Bell 2") },
    { 186, 137, -1, 6, "B3", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Rings of Bell 3") },
    { 187, 137, -1, 6, "B4", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Rings of Bell 4") },
    { 188, 137, -1, 6, "B5", "", "setControlMode()",
      QT_TRANSLATE_NOOP("MenuHandler", "Rings of Bell 5") },
    { 190, 0, -1, 5, "refresh", "", "updateControlGroup()",
      QT_TRANSLATE_NOOP("MenuHandler", "Refresh the Range") },
};

// Taken from the table itself, so a new row needs no count to be adjusted. Its number has to be
// below kControlModeCount, though, or index() leaves it out.
const int sControlModeRows = int(sizeof(sControlModes) / sizeof(sControlModes[0]));

namespace {

// Turns a mode number into its row without a search: slot n of the vector points at the row with
// number n. The pointers lead into sControlModes and stay valid as long as the program runs.
const QVector<const SControlMode*>& index()
{
    // Filled on the first call and not changed after it; the language guards the initialisation of
    // a local static against several threads calling at once.
    static const QVector<const SControlMode*> rows = [] {
        // Starts out all null, so numbers without a row, such as 0, 12 or 130, are told from real
        // modes by their null slot.
        QVector<const SControlMode*> table(kControlModeCount, nullptr);
        for (int i = 0; i < sControlModeRows; ++i) {
            const SControlMode& row = sControlModes[i];
            // A number outside the range would write past the vector. Such a row would still be
            // listed by controlModeNumbers, and triggerEventName and valueModes take the row of a
            // listed number to be there, so kControlModeCount has to exceed the highest number,
            // 190. If a number occurred twice, the later row would win.
            if (row.mode >= 0 && row.mode < kControlModeCount)
                table[row.mode] = &row;
        }
        return table;
    }();
    return rows;
}

bool hasValue(EControlMode mode, const char* value)
{
    const SControlMode* row = controlMode(mode);
    return row && row->value && std::strcmp(row->value, value) == 0;
}

// The families of the event and notification modes: parent, first, last.
struct Family
{
    // The header entry of the family; it lies outside first to last, which is why familyOf tests
    // it apart.
    EControlMode parent;
    EControlMode first;
    // Inclusive. The range may hold numbers without a row, as 130 and 135 in illumination.
    EControlMode last;
    // What defaultControlMode answers for the parent: the entry to take when the family is
    // switched on without a more exact choice, such as 86 for video motion.
    EControlMode on;
    // Read by isStartEvent alone; false for recording and the three notification families, whose
    // modes are a reaction and not an event.
    bool startsEvents;
};

// The ranges do not overlap, so the order of the rows has no effect. Recording and intercom have
// rows here but none in ControlModeProperties::families(), because that class handles the two
// apart. A new family that is held by one property has to be entered in both tables.
const Family sFamilies[] = {
    { 67, 68, 79, 70, false },    // recording
    { 82, 83, 97, 86, true },     // video motion (96, 97: window display)
    { 98, 99, 103, 101, true },   // passive infrared
    { 104, 105, 109, 107, true }, // noise
    { 110, 111, 117, 113, true }, // signal input
    { 118, 119, 123, 121, true }, // temperature
    { 124, 125, 138, 127, true }, // illumination (129 .. 138 per lens)
    { 139, 140, 151, 141, true }, // intercom
    { 152, 153, 155, 155, false }, // play sound
    { 156, 157, 160, 159, false }, // phone call
    { 161, 162, 165, 164, false }  // e-mail
};

// Answers by number ranges alone and does not ask whether the mode has a row; callers that care
// test controlMode themselves. Null covers the modes outside the families, such as the mounting
// entries 39 to 49.
const Family* familyOf(EControlMode mode)
{
    for (const Family& family : sFamilies) {
        if (mode == family.parent || (mode >= family.first && mode <= family.last))
            return &family;
    }
    return nullptr;
}

// Per-lens variants: lens-independent first mode, lens 0 first mode, lens 1
// first mode, count.
struct LensModes
{
    EControlMode normal;
    EControlMode lens0;
    EControlMode lens1;
    // The variants follow one another in the same order in all three ranges, so an offset into one
    // range is valid in the others.
    int count;
};

// The second row covers 126 to 128, 131 to 133 and 136 to 138. The inherited entry 125 has no
// variant per lens. Numbers added here must keep the three runs free of gaps, since the
// conversions work by offset only.
const LensModes sLensModes[] = {
    { 39, 43, 47, 3 },   // mounting ceiling, wall, floor
    { 126, 131, 136, 3 } // illumination off, getting dark, getting bright
};

} // namespace

// The gate for the other lookups: any number may be passed, and null means that no row has it. The
// row is constant and shared, so callers may keep the pointer and have nothing to free.
const SControlMode* controlMode(EControlMode mode)
{
    if (mode < 0 || mode >= kControlModeCount)
        return nullptr;
    return index().at(mode);
}

// Gives the numbers in table order. The rows are written in ascending order and
// ControlModeProperties::valueModes relies on that instead of sorting, so a new row belongs at its
// place by number. Headers, the separator and lens variants are included; callers filter them.
QList<EControlMode> controlModeNumbers()
{
    QList<EControlMode> numbers;
    for (int i = 0; i < sControlModeRows; ++i)
        numbers.append(sControlModes[i].mode);
    return numbers;
}

QString controlModeText(EControlMode mode)
{
    const SControlMode* row = controlMode(mode);
    // The table keeps the source text and the translation is looked up at each call, so a
    // translator installed later shows up in the next call. The context has to stay MenuHandler,
    // the one the rows are marked with, or the text comes back untranslated.
    return row && row->text ? QCoreApplication::translate("MenuHandler", row->text) : QString();
}

// For the modes of a family this is the text among a camera's options. The same text may belong to
// several modes, so turning it back into a number needs the family as well (see
// controlModeForValue).
QString controlModeValue(EControlMode mode)
{
    const SControlMode* row = controlMode(mode);
    return row && row->value ? QString::fromUtf8(row->value) : QString();
}

// 0 is no proof of an unknown mode: the separator 1 and the mode 190 have the action 0 as well.
EApplAction controlModeAction(EControlMode mode)
{
    const SControlMode* row = controlMode(mode);
    return row ? row->action : 0;
}

// Walks the table for the row whose value text is the event code. BL2 leads to mode 142 and the
// text Bell 2; a code no row has, such as B9, comes back as it is, so that the caller still has
// something to show.
QString triggerEventName(const QString& code)
{
    for (const EControlMode mode : controlModeNumbers()) {
        const SControlMode* row = controlMode(mode);
        // Codes repeat in the table: VM is the value of 82 and of 169, IL that of 124, 129, 134
        // and 174. Taking only headers without a lens gives Video Motion and Illumination, not
        // Lens 1 or Illumination Events.
        const bool family = row->kind == kControlModeSubMenu && row->lens < 0;
        if ((family || isIntercomControlMode(mode)) && controlModeValue(mode) == code)
            return controlModeText(mode);
    }
    return code;
}

// The first match in modes wins, and texts repeat across families: low is the value of 52, 101 and
// 107. The list therefore has to come from one family, as valueModes gives it. No match gives 0.
EControlMode controlModeForValue(const QList<EControlMode>& modes, const QString& value)
{
    for (const EControlMode mode : modes) {
        if (controlMode(mode) && controlModeValue(mode) == value)
            return mode;
    }
    return 0;
}

// Goes by the value text and not by the number, so it covers the lens variants 131 and 136 too,
// and a new family needs nothing here. A number without a row, 0 included, does not count as off.
bool isOffControlMode(EControlMode mode)
{
    return hasValue(mode, kOffControlMode);
}

// Inherited entries name no value of their own but refer to the rest of the week, which is why
// valueModes drops them. For illumination there is just 125; the lens variants have none.
bool isInheritedControlMode(EControlMode mode)
{
    return hasValue(mode, kInheritedControlMode);
}

// Includes 140, the inherited entry, but not the header 139. The door-station events proper start
// at 141.
bool isIntercomControlMode(EControlMode mode)
{
    return mode >= 140 && mode <= 151;
}

bool isStartEvent(EControlMode mode)
{
    const Family* family = familyOf(mode);
    // The header belongs to its own family, so it has to be turned away here by number.
    if (!family || !family->startsEvents || mode == family->parent)
        return false;
    const SControlMode* row = controlMode(mode);
    // The range of illumination also holds the lens headers 129 and 134 and the numbers 130 and
    // 135 without a row; they drop out here, while 132 and 137 stay in as events of one lens.
    if (!row || row->kind == kControlModeSubMenu || isOffControlMode(mode))
        return false;
    // 96 and 97 lie in the video-motion range but choose how its windows are shown, so they start
    // nothing.
    return !hasValue(mode, kVMWindowHighLight) && !hasValue(mode, kVMWindowPassive);
}

// A header is its own parent: 82 gives 82, as does 86. Lens variants lead to the family as well,
// 137 to 124, without stopping at the lens header 134.
EControlMode parentControlMode(EControlMode mode)
{
    // familyOf would answer for 130 by its range; the row test turns such gaps into 0.
    if (!controlMode(mode))
        return 0;
    const Family* family = familyOf(mode);
    return family ? family->parent : 0;
}

// Expects a header number; an entry such as 86 gives 0, and so do the mounting headers 42 and 46,
// which have no family.
EControlMode defaultControlMode(EControlMode parent)
{
    for (const Family& family : sFamilies) {
        if (family.parent == parent)
            return family.on;
    }
    // The per-lens illumination sub-menus switch their own lens on.
    if (parent == 129)
        return 132;
    // Both answers agree with eyeControlMode(127, lens), 127 being the entry in sFamilies: 132 for
    // lens 0 and 137 for lens 1. If that entry changes, these two have to follow.
    if (parent == 134)
        return 137;
    return 0;
}

// Removes the lens from a mode by offset: 44 is one past 43, so it becomes 39 + 1 = 40, and 137
// becomes 126 + 1 = 127. A mode that is normal already or has no variants comes back unchanged, so
// a second call changes nothing. ControlModeProperties needs the result because it matches option
// texts against normal modes.
EControlMode normalControlMode(EControlMode mode)
{
    for (const LensModes& modes : sLensModes) {
        // The end is exclusive: with count 3 the range of 43 takes in 43, 44 and 45 and stops
        // short of 46, the header of lens 2.
        if (mode >= modes.lens0 && mode < modes.lens0 + modes.count)
            return modes.normal + (mode - modes.lens0);
        if (mode >= modes.lens1 && mode < modes.lens1 + modes.count)
            return modes.normal + (mode - modes.lens1);
    }
    return mode;
}

// The way back from normalControlMode, though a variant of either lens is accepted too: for lens
// 1, 127 becomes 136 + 1 = 137, and 44 becomes 47 + 1 = 48.
EControlMode eyeControlMode(EControlMode mode, int lens)
{
    const EControlMode normal = normalControlMode(mode);
    for (const LensModes& modes : sLensModes) {
        if (normal >= modes.normal && normal < modes.normal + modes.count) {
            if (lens == 0)
                return modes.lens0 + (normal - modes.normal);
            if (lens == 1)
                return modes.lens1 + (normal - modes.normal);
            // With another lens, -1 included, the mode is returned as it was passed, not in its
            // normal form: 44 stays 44.
            return mode;
        }
    }
    return mode;
}

// Finds the sub-menu header of a lens by the action the header itself has, which differs from that
// of the entries below it: 134 is found with 169 and lens 1, though 136 to 138 have 171.
EControlMode lensHeaderControlMode(EApplAction action, int lens)
{
    for (int i = 0; i < sControlModeRows; ++i) {
        const SControlMode& row = sControlModes[i];
        // All three have to match. Lens -1 finds the family header, 124 for action 169, while 191
        // with -1 finds none, since mounting has headers for single lenses only.
        if (row.kind == kControlModeSubMenu && row.action == action && row.lens == lens)
            return row.mode;
    }
    return 0;
}

} // namespace tq
