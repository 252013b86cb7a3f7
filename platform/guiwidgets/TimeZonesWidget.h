#pragma once

#include <QString>
#include <QWidget>

class QComboBox;

namespace tq {

// Chooser of a camera's time zone: the zones this computer knows, each
// shown with its current offset from UTC ("(UTC+01:00) Europe/Berlin"),
// sorted by offset. The zone text is the zone's id. A zone text the list
// lacks (a camera's own name for its zone) is added as an entry of its own,
// so that it reads back unchanged.
class TimeZonesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeZonesWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TimeZonesWidget() override;

    // The chosen zone; empty while none is chosen.
    QString timeZone() const;
    // Chooses the zone; an empty text chooses none. Emits nothing.
    void setTimeZone(const QString& zone);

    QComboBox* comboBox() const;

signals:
    // The user chose another zone.
    void dirty();

private:
    QComboBox* m_zones;
};

} // namespace tq
