#pragma once

#include <QWidgetAction>

namespace tq {

// A value action of the tool bars (the volume): every tool bar that shows it
// gets a horizontal slider from 0 to 200 in steps of 20. The value is kept
// here and shown by all of them; moving any slider emits valueChanged.
class ApplActionSlider : public QWidgetAction
{
    Q_OBJECT
public:
    explicit ApplActionSlider(QObject* parent);

    int value() const;
    // Shows the value in every slider; emits valueChanged unless silent.
    void setValue(int value, bool silent);

signals:
    void valueChanged(int value);

protected:
    QWidget* createWidget(QWidget* parent) override;

private slots:
    void sliderMoved(int value);

private:
    int m_value;
};

} // namespace tq
