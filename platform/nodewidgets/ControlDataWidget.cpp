/*
 * Builds the resource paths of numbered icons. Bandwidth class 2 gives
 * ":/view/icns/ico_bandwidth2.png"; a value outside the range, such as 4 or -1, gives number 0.
 */
#include "nodewidgets/ControlDataWidget.h"

namespace tq {

namespace {

QString iconPath(const char* name, int value, int count)
{
    const int index = value >= 0 && value < count ? value : 0;
    return QStringLiteral(":/view/icns/%1%2.png").arg(QLatin1String(name)).arg(index);
}

} // namespace

QString ControlDataWidget::bandwidthIcon(int bandwidthClass, bool)
{
    return iconPath("ico_bandwidth", bandwidthClass, 4);
}

QString ControlDataWidget::controlModeIcon(int controlMode, bool)
{
    return iconPath("ico_control", controlMode, 3);
}

} // namespace tq
