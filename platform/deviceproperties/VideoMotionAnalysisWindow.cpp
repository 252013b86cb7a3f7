/*
 * Stores the lens and flag of an analytics area beside the rectangle kept by BaseDefWindow,
 * starting with the right lens and a false flag; flag() is an override, so code working through
 * the base type reads the flag stored here.
 */
#include "deviceproperties/VideoMotionAnalysisWindow.h"

namespace tq {

VideoMotionAnalysisWindow::VideoMotionAnalysisWindow()
    : m_lens(eRightEye)
    , m_flag(false)
{
}

VideoMotionAnalysisWindow::VideoMotionAnalysisWindow(EEye lens, int x1, int y1, int x2, int y2, bool flag)
    : BaseDefWindow(x1, y1, x2, y2)
    , m_lens(lens)
    , m_flag(flag)
{
}

bool VideoMotionAnalysisWindow::flag() const
{
    return m_flag;
}

void VideoMotionAnalysisWindow::setFlag(bool flag)
{
    m_flag = flag;
}

VideoMotionAnalysisWindow::EEye VideoMotionAnalysisWindow::lens() const
{
    return m_lens;
}

void VideoMotionAnalysisWindow::setLens(EEye lens)
{
    m_lens = lens;
}

} // namespace tq
