/*
 * Keeps one number and shows it in a slider on every tool bar that holds the action. setValue()
 * takes a value from code, sliderMoved() one from the user. Both write to sliders with signals
 * blocked, so one change emits valueChanged at most once.
 */
#include "actiontable/ApplActionSlider.h"

#include "basis/StBlockSignals.h"

#include <QSlider>

namespace tq {

namespace {
constexpr int kMinimum = 0;
constexpr int kMaximum = 200;
constexpr int kStep = 20;
} // namespace

ApplActionSlider::ApplActionSlider(QObject* parent)
    : QWidgetAction(parent)
    , m_value(100)
{
}

int ApplActionSlider::value() const
{
    return m_value;
}

void ApplActionSlider::setValue(int value, bool silent)
{
    // Clamped before anything else uses it: 250 is stored, shown and emitted as 200.
    m_value = qBound(kMinimum, value, kMaximum);
    for (QWidget* widget : createdWidgets()) {
        if (QSlider* slider = qobject_cast<QSlider*>(widget)) {
            StBlockSignals block(slider);
            slider->setValue(m_value);
        }
    }
    if (!silent)
        emit valueChanged(m_value);
}

QWidget* ApplActionSlider::createWidget(QWidget* parent)
{
    QSlider* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(kMinimum, kMaximum);
    slider->setSingleStep(kStep);
    slider->setPageStep(kStep);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(kStep);
    slider->setMaximumWidth(120);
    // Set before the connection below, so giving a new slider its first value does not count as a
    // move.
    slider->setValue(m_value);
    slider->setToolTip(toolTip());
    slider->setStatusTip(statusTip());
    slider->setObjectName(objectName());
    connect(slider, &QSlider::valueChanged, this, &ApplActionSlider::sliderMoved);
    return slider;
}

void ApplActionSlider::sliderMoved(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Keep the other sliders of this action in step.
    for (QWidget* widget : createdWidgets()) {
        QSlider* slider = qobject_cast<QSlider*>(widget);
        // The sender is the slider being dragged and already shows the value.
        if (slider && slider != sender()) {
            StBlockSignals block(slider);
            slider->setValue(value);
        }
    }
    emit valueChanged(value);
}

} // namespace tq
