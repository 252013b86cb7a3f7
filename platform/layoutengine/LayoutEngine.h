#pragma once

#include "layoutengine/LayoutView.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMouseEvent;

namespace tq {

class LayoutElement;

// A widget that places elements at absolute positions (their size
// rectangles, in layout pixels) and keeps them in named layouts, of which
// it shows one at a time.
//
// Elements added to a layout become children of the engine and stay so:
// taking an element out of its layouts only hides it (hasElement tells
// whether the engine still holds it); its maker may delete it then, and
// whatever is left is deleted with the engine, as its children. Elements
// the engine made itself (read from a layouts file, added from the editor's
// menu) are deleted by it as soon as no layout holds them. An element that
// is deleted leaves its layouts at once.
//
// A click on an element gives it the focus (with Ctrl it is added to, or
// taken from, the focused elements); a click beside every element takes the
// focus away. The focus signals tell about each change.
//
// The layouts themselves (createLayout, switchLayout, reading and writing)
// are the LayoutViewer's.
class LayoutEngine : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutEngine(QWidget* parent = nullptr);
    ~LayoutEngine() override;

    LayoutEngine* layoutEngine();

    // Adds an element to the layout that is being built (the last one
    // created or switched to); false when there is none.
    LayoutEngine& operator<<(LayoutElement* element);
    // Adds an element to the named layout (empty: the layout being built),
    // shown unless it is hidden there. False when there is no such layout.
    bool addElement(LayoutElement* element, const QString& layout = QString());
    // Takes an element out of every layout; deleteElement deletes it as
    // well (on the next turn of the event loop). False when the engine did
    // not hold it.
    bool removeElement(LayoutElement* element, bool deleteElement);
    // Takes every element of the layout out of it.
    void removeElements(LayoutView* layout, bool deleteElements);
    // Takes the elements out of every layout.
    void removeElements(const QList<LayoutElement*>& elements, bool deleteElements);

    // Shows or hides an element in every layout that holds it.
    void showElement(LayoutElement* element);
    void hideElement(LayoutElement* element);
    // Whether the element is in the layout shown and not hidden there.
    bool elementShown(LayoutElement* element) const;
    // Whether any layout holds the element.
    bool hasElement(LayoutElement* element) const;
    // Every element the layouts hold.
    QList<LayoutElement*> elements() const;

    // Gives the focus to the element alone (null: to none); with add the
    // element is added to the focused elements, or taken out when it has
    // the focus already.
    void setFocusElement(LayoutElement* element, bool add = false);
    QList<LayoutElement*> focusedElements() const;

    QBrush backgroundBrush() const;
    void setBackgroundBrush(const QBrush& brush);

signals:
    void layoutSwitched(const QString& name);
    // The user changed a layout (the editor's moves and menu commands).
    void layoutChanged();
    void gridChanged();
    void focusGained(tq::LayoutElement* element);
    void focusLost(tq::LayoutElement* element);
    void focusChanged();
    void showMessage(const QString& message, int timeout);
    void clearMessage();

protected:
    QList<LayoutView*> layoutList() const;
    LayoutView* findLayout(const QString& name) const;
    // The layout shown, and the one that operator<< adds to.
    LayoutView* currentLayout() const;
    LayoutView* buildingLayout() const;
    void setBuildingLayout(LayoutView* layout);
    // A new empty layout, appended to the list.
    LayoutView* appendLayout(const QString& name);
    // Shows the layout (also the one built from now on); layoutSwitched.
    void setCurrentLayout(LayoutView* layout);
    // Removes a layout; its elements leave it (those the engine made are
    // deleted when no other layout holds them).
    void deleteLayout(LayoutView* layout);
    // Marks an element as made by the engine.
    void adoptElement(LayoutElement* element);
    bool madeElement(LayoutElement* element) const;

    // Mouse events on an element; true when the engine used the event (the
    // element does not get it). The base gives the focus on a press.
    virtual bool elementMouseEvent(LayoutElement* element, QMouseEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class LayoutElement;
    // The element is being destroyed.
    void forgetElement(LayoutElement* element);
    void takeIn(LayoutElement* element);
    void letGo(LayoutElement* element, bool deleteElement);
    void updateVisibility(LayoutElement* element);
    bool dropFocus(LayoutElement* element);

    QList<LayoutView*> m_layouts;
    LayoutView* m_current;
    LayoutView* m_building;
    QHash<LayoutElement*, QPointer<QWidget>> m_widgets;
    QHash<QObject*, LayoutElement*> m_elementOf;
    QList<LayoutElement*> m_focused;
    QList<LayoutElement*> m_made;
    QBrush m_background;
};

} // namespace tq
