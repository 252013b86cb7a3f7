#pragma once

#include "deviceproperties/BaseDefLine.h"

#include <QList>
#include <QString>

namespace tq {

// A counting line of the camera's analytics: a segment of one lens image
// with its id, its name and a name for each of its sides (left of the
// direction from the first to the second point, then right). The direction
// and the visibilities are the camera's numbers.
class VideoMotionAnalysisLine : public BaseDefLine
{
public:
    static constexpr int NO_ID = -1;
    // Which crossings the camera counts (-2: not set by the user).
    typedef int EDir;
    // Whether a side's name and count are shown (-1: the camera's default).
    typedef int EVis;

    VideoMotionAnalysisLine();
    VideoMotionAnalysisLine(int lens, int x1, int y1, int x2, int y2, int id, EDir direction, EVis leftVisibility,
                            EVis rightVisibility, const QString& name, const QString& leftName,
                            const QString& rightName);

    int lens() const;
    void setLens(int lens);
    int id() const;
    void setId(int id);
    EDir direction() const;
    EVis leftVisibility() const;
    EVis rightVisibility() const;
    QString name() const;
    void setName(const QString& name);
    QString leftName() const;
    void setLeftName(const QString& name);
    QString rightName() const;
    void setRightName(const QString& name);

private:
    int m_lens;
    int m_id;
    EDir m_direction;
    EVis m_leftVisibility;
    EVis m_rightVisibility;
    QString m_name;
    QString m_leftName;
    QString m_rightName;
};

typedef QList<VideoMotionAnalysisLine> VideoMotionAnalysisLineList;

} // namespace tq
