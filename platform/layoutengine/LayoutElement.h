#pragma once

#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QDomElement;
class QWidget;

namespace tq {

class LayoutEngine;

// What a layout engine places: a widget with a type code and its rectangle
// in layout pixels. A mix-in of the element widgets (video, text, picture,
// check box elements); widget() is the element itself.
//
// setSizeRect places the widget at once when an engine holds it.
class LayoutElement
{
public:
    // Type codes: four characters packed into a number.
    static const quint32 kVideoSource = 0x56537263; // "VSrc"
    static const quint32 kTextElement = 0x54657874; // "Text"
    static const quint32 kPictureElement = 0x50696374; // "Pict"
    static const quint32 kCheckBoxElement = 0x4368636b; // "Chck"
    static const quint32 kCustomElement = 0x43757374; // "Cust"

    explicit LayoutElement(quint32 typeCode);
    virtual ~LayoutElement();

    quint32 typeCode() const;
    virtual QWidget* widget() = 0;
    // The text a layout editor shows for the element; empty by default.
    virtual QString title() const;

    QRect sizeRect() const;
    void setSizeRect(const QRect& rect);

    // The engine that holds the element; null when none does.
    LayoutEngine* layoutEngine() const;
    // Whether the element has the focus of its layout (one of the focused
    // elements of the engine).
    bool layoutFocus() const;

    // What the layouts file keeps of the element beyond its type and
    // rectangle (attributes of its element in the file), and reading it back.
    // Values that do not fit are left as they are.
    virtual void writeAttributes(QDomElement& element) const;
    virtual void readAttributes(const QDomElement& element);

protected:
    // The element gained or lost the layout focus.
    virtual void layoutFocusChanged(bool focused);

private:
    LayoutElement(const LayoutElement&) = delete;
    LayoutElement& operator=(const LayoutElement&) = delete;

    friend class LayoutEngine;

    quint32 m_typeCode;
    QRect m_sizeRect;
    QPointer<LayoutEngine> m_engine;
    bool m_focus;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::LayoutElement*)
