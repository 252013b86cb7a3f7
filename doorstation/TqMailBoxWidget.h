#pragma once

#include "deviceproperties/SBellMailBox.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The mailbox part of a bell of a concierge door station: whether one of
// the door station's message texts is played to the caller and whether the
// caller's message is recorded. The recording length is kept as the
// camera sent it; its controls stay hidden.
class TqMailBoxWidget : public QWidget
{
    Q_OBJECT
public:
    TqMailBoxWidget(const QStringList& messages, const tq::SBellMailBox& mailBox, QWidget* parent = nullptr);
    ~TqMailBoxWidget() override;

    tq::SBellMailBox mailBox() const;

signals:
    void mailboxChanged();

private slots:
    void playMessage(bool play);
    void recordMessage(bool record);

private:
    QCheckBox* m_play;
    QComboBox* m_message;
    QCheckBox* m_record;
    QSpinBox* m_length;
    QLabel* m_seconds;
};
