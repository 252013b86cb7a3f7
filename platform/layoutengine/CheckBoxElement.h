#pragma once

#include "layoutengine/LayoutElement.h"

#include <QCheckBox>

namespace tq {

// A check box that a layout engine places (type code "Chck"); toggled(bool)
// tells its changes.
class CheckBoxElement : public QCheckBox, public LayoutElement
{
    Q_OBJECT
public:
    CheckBoxElement(QWidget* parent = nullptr, bool checked = false, bool tristate = false);
    ~CheckBoxElement() override;

    QWidget* widget() override;

    // Text and check state.
    void writeAttributes(QDomElement& element) const override;
    void readAttributes(const QDomElement& element) override;
};

} // namespace tq
