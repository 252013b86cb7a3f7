#pragma once

#include <QFlags>
#include <QMetaType>

namespace tq {

// The sub-views (image windows) of a camera picture that are cropped to,
// one bit per sub-view; none set means the whole picture. Converts to int
// (the bits) where a number is wanted.
enum ESubView {
    eSubViewNone = 0,
    eSubView1 = 0x1,
    eSubView2 = 0x2,
    eSubView3 = 0x4,
    eSubView4 = 0x8
};
typedef QFlags<ESubView> SubViewFlags;

} // namespace tq

Q_DECLARE_OPERATORS_FOR_FLAGS(tq::SubViewFlags)
Q_DECLARE_METATYPE(tq::SubViewFlags)
