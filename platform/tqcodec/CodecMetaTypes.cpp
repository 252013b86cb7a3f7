/*
 * Makes the codec's value types known to Qt by name, so that queued signals can carry them.
 */
#include "tqcodec/CodecMetaTypes.h"

#include "tqcodec/SourcePos.h"
#include "tqcodec/TqPEGFrame.h"
#include "tqcodec/TqPEGTime.h"

#include <QMetaType>

namespace tq {

void registerCodecMetaTypes()
{
    // The static's initialiser runs once, on the first call.
    static const bool done = [] {
        qRegisterMetaType<TqPEGTime>("tq::TqPEGTime");
        qRegisterMetaType<TqPEGFrame>("tq::TqPEGFrame");
        qRegisterMetaType<SourcePos>("tq::SourcePos");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace tq
