/*
 * Fills a combo box once, in the constructor, with the system's time zones. Each entry carries the
 * zone id as its data, which timeZone() reads and setTimeZone() searches; the offset stands only
 * in the text.
 */
#include "guiwidgets/TimeZonesWidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QTimeZone>

#include <algorithm>

namespace tq {

namespace {

QString offsetText(int seconds)
{
    // The sign is set apart first so that division and remainder work on a positive number: -12600
    // seconds are 210 minutes, shown as (UTC-03:30).
    const int minutes = qAbs(seconds) / 60;
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TimeZonesWidget::TimeZonesWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_zones(new QComboBox(this))
{
    m_zones->setObjectName(QStringLiteral("timeZoneComboBox"));
    m_zones->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QPair<int, QString>> zones;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zones.append({ QTimeZone(id).offsetFromUtc(now), QString::fromLatin1(id) });
    // Pairs compare by offset first, then by id, so zones with the same offset stand in order of
    // their ids.
    std::sort(zones.begin(), zones.end());
    for (const auto& zone : zones)
        m_zones->addItem(offsetText(zone.first) + QLatin1Char(' ') + zone.second, zone.second);
    // A combo box selects the first item it is given; this takes that choice back.
    m_zones->setCurrentIndex(-1);
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_zones);
    layout->addStretch();
    // activated is not emitted by setCurrentIndex(), so setTimeZone() causes no dirty().
    connect(m_zones, QOverload<int>::of(&QComboBox::activated), this, &TimeZonesWidget::dirty);
}

TimeZonesWidget::~TimeZonesWidget() = default;

QString TimeZonesWidget::timeZone() const
{
    return m_zones->currentData().toString();
}

void TimeZonesWidget::setTimeZone(const QString& zone)
{
    if (zone.isEmpty()) {
        m_zones->setCurrentIndex(-1);
        return;
    }
    int index = m_zones->findData(zone);
    if (index < 0) {
        // Goes to the end, outside the sorted order and without an offset.
        m_zones->addItem(zone, zone);
        index = m_zones->count() - 1;
    }
    m_zones->setCurrentIndex(index);
}

QComboBox* TimeZonesWidget::comboBox() const
{
    return m_zones;
}

} // namespace tq
