#pragma once

#include "layoutengine/LayoutViewer.h"
#include "devicestore/NodeView.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QAction;
class QMenu;

namespace tq {

class VideoElement;

// A layout viewer the user can edit: while editable, elements are moved by
// dragging them (the bottom right corner resizes), optionally snapped to a
// grid that is drawn behind them; Delete removes the focused elements. The
// editor's menu adds, renames and removes layouts, adds a camera of the node
// view (or a text) to the layout shown, arranges its elements and sets the
// grid. Every such change is announced with layoutChanged(), every grid
// change with gridChanged().
class LayoutEditor : public LayoutViewer
{
    Q_OBJECT
public:
    explicit LayoutEditor(const NodeViewPtr& view, QWidget* parent = nullptr);
    ~LayoutEditor() override;

    NodeViewPtr nodeView() const;

    void setEditable(bool editable);
    bool isEditable() const;
    // A hint how to start, drawn while an editable layout is empty.
    void setShowDragHint(bool show);
    bool showDragHint() const;

    void setShowGrid(bool show);
    bool showGrid() const;
    void setAdjustToGrid(bool adjust);
    bool adjustToGrid() const;
    void setGridSize(const QSize& size);
    QSize gridSize() const;
    void setGridColor(const QColor& color);
    QColor gridColor() const;

    // Removes every layout (the elements the editor made are deleted).
    void removeLayouts();

    // ---- What the editor's menu does (also for callers)
    // A new layout with that name (a new unique name when empty), shown.
    LayoutView* newLayout(const QString& name = QString());
    bool renameLayout(const QString& name, const QString& newName);
    bool deleteLayout(const QString& name);
    // A video element of the camera, viewing at once, at the next free
    // place of the layout shown (a layout is made when there is none).
    VideoElement* addNodeElement(const NodeID& id);
    // Deletes the focused elements.
    void removeFocusedElements();
    // Arranges the elements of the layout shown in the area the user sees:
    // the whole inside of the scroll area that holds the editor, else the
    // editor's rectangle.
    bool arrangeElements();

    // The menu: New, Rename and Delete Layout, Add Camera (one entry per
    // camera of the node view), Remove Elements, Arrange Elements, Show
    // Grid, Adjust to Grid, Grid Size, and one entry per layout.
    QMenu* editorMenu();

protected:
    bool elementMouseEvent(LayoutElement* element, QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void rebuildEditorMenu();

private:
    QString uniqueLayoutName() const;
    QRect visibleArea() const;
    QRect freePlace(const QSize& size) const;
    QPoint snapped(const QPoint& point) const;
    QString nodeName(const NodeID& id) const;
    bool validNewName(const QString& name);

    NodeViewPtr m_view;
    bool m_editable;
    bool m_showDragHint;
    bool m_showGrid;
    bool m_adjustToGrid;
    QSize m_gridSize;
    QColor m_gridColor;
    QMenu* m_editorMenu;
    // A drag in progress.
    LayoutElement* m_dragged;
    QPoint m_dragStart;
    QRect m_dragRect;
    bool m_resizing;
    bool m_moved;
};

} // namespace tq
