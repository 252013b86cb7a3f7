#pragma once

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

namespace tq {

class LayoutElement;

// One named layout of a layout engine: its elements in the order they were
// added (later ones lie above earlier ones), which of them are hidden, and
// its stored sizes (the size it wants and its minimum size; invalid sizes
// when none were stored, then the elements' rectangles decide). The engine
// owns its layouts and changes them; callers read them and set the sizes.
class LayoutView
{
public:
    explicit LayoutView(const QString& name);

    QString name() const;

    QList<LayoutElement*> elements() const;
    bool contains(const LayoutElement* element) const;
    int count() const;
    bool isHidden(const LayoutElement* element) const;

    QSize size() const;
    void setSize(const QSize& size);
    QSize minimumSize() const;
    void setMinimumSize(const QSize& size);
    // Both sizes at once.
    void setSizes(const QSize& size);

private:
    friend class LayoutEngine;
    friend class LayoutViewer;
    friend class LayoutEditor;

    void setName(const QString& name);
    void append(LayoutElement* element);
    bool remove(const LayoutElement* element);
    void setHidden(const LayoutElement* element, bool hidden);

    QString m_name;
    QList<LayoutElement*> m_elements;
    QSet<const LayoutElement*> m_hidden;
    QSize m_size;
    QSize m_minimumSize;
};

} // namespace tq
