#pragma once

#include "devicedriverkit/TProperty.h"
#include "devicedriverkit/VMALineSelection.h"
#include "devicedriverkit/VideoMotionAnalysisLine.h"

#include <QList>

namespace tq {

typedef QList<VideoMotionAnalysisLine> VideoMotionAnalysisLineList;

// The counting lines of a camera's video analytics (value type 15).
class VideoMotionAnalysisLineListProperty : public TProperty<VideoMotionAnalysisLineList>
{
public:
    explicit VideoMotionAnalysisLineListProperty(PropertyID id,
                                                 const VideoMotionAnalysisLineList& lines = VideoMotionAnalysisLineList());

    // The lines of the lens (-1: of every lens) that the selection holds,
    // in the camera's order.
    VideoMotionAnalysisLineList getAnalysisLines(int lens, const VMALineSelection& selection) const;

    std::unique_ptr<Property> clone() const override;

protected:
    VideoMotionAnalysisLineListProperty(const VideoMotionAnalysisLineListProperty& other) = default;
};

} // namespace tq
