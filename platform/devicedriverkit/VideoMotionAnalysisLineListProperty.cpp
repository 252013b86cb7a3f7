/*
 * Carries a camera's counting lines as a property value and filters them by lens and line number.
 */
#include "devicedriverkit/VideoMotionAnalysisLineListProperty.h"

namespace tq {

VideoMotionAnalysisLineListProperty::VideoMotionAnalysisLineListProperty(PropertyID id,
                                                                         const VideoMotionAnalysisLineList& lines)
    : TProperty<VideoMotionAnalysisLineList>(id, lines)
{
}

VideoMotionAnalysisLineList VideoMotionAnalysisLineListProperty::getAnalysisLines(
    int lens, const VMALineSelection& selection) const
{
    VideoMotionAnalysisLineList lines;
    for (const VideoMotionAnalysisLine& line : value()) {
        if ((lens < 0 || line.lens() == lens) && selection.contains(line.id()))
            lines.append(line);
    }
    return lines;
}

std::unique_ptr<Property> VideoMotionAnalysisLineListProperty::clone() const
{
    // The copy constructor is protected, so std::make_unique could not reach it; new inside the
    // member can.
    return std::unique_ptr<Property>(new VideoMotionAnalysisLineListProperty(*this));
}

} // namespace tq
