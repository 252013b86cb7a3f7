/*
 * Registers types with Qt's meta-type system under their spelled names, partly through the
 * functions of other modules.
 */
#include "sessionwindow/MetaTypes.h"

#include "layoutengine/LayoutElement.h"
#include "nodewidgets/Playlist.h"
#include "basis/VocabularyMetaTypes.h"
#include "devicedriverkit/DriverMetaTypes.h"
#include "tqcodec/CodecMetaTypes.h"
#include "viewwidgets/WidgetMetaTypes.h"

#include <QMetaType>

namespace tq {

void registerMetaTypes()
{
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // later calls cost next to nothing.
    static const bool done = [] {
        registerVocabularyMetaTypes();
        registerDriverMetaTypes();
        registerCodecMetaTypes();
        registerWidgetMetaTypes();
        qRegisterMetaType<Playlist>("tq::Playlist");
        qRegisterMetaType<LayoutElement*>("tq::LayoutElement*");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace tq
