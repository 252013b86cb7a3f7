/*
 * Serves the counting lines as copies, filtered by lens, and takes back the complete list. Since
 * setting replaces everything, a list fetched for one lens and handed back would drop the other
 * lenses' lines.
 */
#include "deviceproperties/VideoMotionAnalysisLineListProperty.h"

namespace tq {

VideoMotionAnalysisLineListProperty::VideoMotionAnalysisLineListProperty(PropertyID id,
                                                                         const VideoMotionAnalysisLineList& lines)
    : TProperty<VideoMotionAnalysisLineList>(id, lines)
{
}

VideoMotionAnalysisLineList VideoMotionAnalysisLineListProperty::getAnalysisLines(int lens,
                                                                                  const VMALineSelection&) const
{
    if (lens < 0)
        return value();
    VideoMotionAnalysisLineList lines;
    for (const VideoMotionAnalysisLine& line : value()) {
        if (line.lens() == lens)
            lines.append(line);
    }
    return lines;
}

void VideoMotionAnalysisLineListProperty::setAnalysisLines(const VideoMotionAnalysisLineList& lines)
{
    setValue(lines);
}

// Overridden because the inherited clone would return a plain TProperty without the line methods.
// The constructor takes only id and value, so the changed and switched-on states are carried over
// separately.
std::unique_ptr<Property> VideoMotionAnalysisLineListProperty::clone() const
{
    std::unique_ptr<Property> copy(new VideoMotionAnalysisLineListProperty(id(), value()));
    if (isChanged())
        copy->change();
    copy->switchOn(isSwitchedOn());
    return copy;
}

} // namespace tq
