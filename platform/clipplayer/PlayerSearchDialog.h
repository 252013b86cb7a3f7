#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class QComboBox;
class QDateTimeEdit;
class QPushButton;

namespace tq {

// The player's search: a time span ("fromEdit", "toEdit") and what raised
// the events ("sensorComboBox": every event, a sensor, the manual alarm or
// the door-bell rings). Search is enabled while the span does not end
// before it begins.
class PlayerSearchDialog : public QDialog
{
    Q_OBJECT
public:
    PlayerSearchDialog(const QDateTime& from, const QDateTime& to, QWidget* parent = nullptr);
    ~PlayerSearchDialog() override;

    QDateTime from() const;
    QDateTime to() const;
    // The trigger of the events searched for ("motion", "bell" ...); empty
    // for every event.
    QString trigger() const;

private slots:
    void updateState();

private:
    QDateTimeEdit* m_from;
    QDateTimeEdit* m_to;
    QComboBox* m_sensor;
    QPushButton* m_search;
};

} // namespace tq
