#pragma once

#include "guiwidgets/AlignedWidget.h"

namespace tq {

// An AlignedWidget around a widget of its own: TAlignedWidget<QCheckBox> is
// a check box centred under its column header. Callers read and connect the
// inner widget (widget()); a tool tip belongs on the wrapper.
template <class T>
class TAlignedWidget : public AlignedWidget
{
public:
    explicit TAlignedWidget(QWidget* parent = nullptr)
        : AlignedWidget(new T(parent), nullptr, parent)
    {
        m_widget = static_cast<T*>(child());
    }
    ~TAlignedWidget() override = default;

    T* widget() const { return m_widget; }

private:
    T* m_widget;
};

} // namespace tq
