#pragma once

#include <QString>

namespace tq {

// A counting line of a camera's video analytics: its number, the name the
// camera shows for it (may be empty) and the lens it is drawn on.
class VideoMotionAnalysisLine
{
public:
    VideoMotionAnalysisLine(int id = 0, const QString& name = QString(), int lens = 0);

    int id() const;
    QString nameLine() const;
    int lens() const;

    bool operator==(const VideoMotionAnalysisLine& other) const;
    bool operator!=(const VideoMotionAnalysisLine& other) const;

private:
    int m_id;
    QString m_name;
    int m_lens;
};

} // namespace tq
