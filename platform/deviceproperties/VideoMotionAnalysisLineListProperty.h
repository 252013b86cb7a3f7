#pragma once

#include "deviceproperties/TProperty.h"
#include "deviceproperties/VMALineSelection.h"
#include "deviceproperties/VideoMotionAnalysisLine.h"

namespace tq {

// The counting lines of the camera's analytics (value type 15). Callers
// ask for the lines of a lens (-1: every lens) and hand the whole list back.
class VideoMotionAnalysisLineListProperty : public TProperty<VideoMotionAnalysisLineList>
{
public:
    explicit VideoMotionAnalysisLineListProperty(
        PropertyID id, const VideoMotionAnalysisLineList& lines = VideoMotionAnalysisLineList());

    VideoMotionAnalysisLineList getAnalysisLines(int lens, const VMALineSelection& selection) const;
    void setAnalysisLines(const VideoMotionAnalysisLineList& lines);

    std::unique_ptr<Property> clone() const override;
};

} // namespace tq
