/*
 * Registers three widget pointer types with Qt's meta-type system under their qualified names; the
 * function-local static runs its lambda on the first call only.
 */
#include "viewwidgets/WidgetMetaTypes.h"

#include "viewwidgets/Fader.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenCounter.h"

#include <QMetaType>

namespace tq {

void registerWidgetMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<OnScreenControl*>("tq::OnScreenControl*");
        qRegisterMetaType<OnScreenCounter*>("tq::OnScreenCounter*");
        qRegisterMetaType<Fader*>("tq::Fader*");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace tq
