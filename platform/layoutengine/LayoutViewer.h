#pragma once

#include "layoutengine/LayoutEngine.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

class QDomDocument;
class QDomElement;
class QMenu;

namespace tq {

// A layout engine with named layouts: creates them, switches between them,
// tells the size a layout wants, arranges elements in a grid, and reads and
// writes the layouts as XML.
//
// The XML form (below the element the caller gives):
//   <layoutset version="1" current="Hall">
//     <layout name="Hall" width="800" height="600" minWidth=".." minHeight="..">
//       <element type="VSrc" x="0" y="0" width="400" height="300" hidden="0"
//                node="garden" viewMode="0" frameRate="0"/>
//       <element type="Text" ... text="..." alignment="1" indent="8" wordWrap="0"/>
//     </layout>
//   </layoutset>
// Reading replaces every layout. Whatever does not fit (an unknown element,
// a layout without a name or with a name given twice, bad numbers, more
// than kMaxLayouts layouts or kMaxElements elements in one) is skipped with a
// level-2 log line; the rest is read. Video elements read from the file get
// their camera and start viewing.
class LayoutViewer : public LayoutEngine
{
    Q_OBJECT
public:
    static const int kMaxLayouts = 64;
    static const int kMaxElements = 256;
    static const int kMaxNameLength = 128;
    static const int kMaxCoordinate = 100000;

    explicit LayoutViewer(QWidget* parent = nullptr);
    ~LayoutViewer() override;

    // A new named layout, which the following additions go to (the first
    // layout is also shown). A name that exists gives that layout; an empty
    // name gives null.
    LayoutView* createLayout(const QString& name);
    // The layout of that name; null when there is none.
    LayoutView* getLayout(const QString& name) const;
    QList<LayoutView*> layouts() const;
    QStringList layoutNames() const;
    // The name of the layout shown; empty when none is.
    QString layoutName() const;
    // Shows the next layout (after the last, the first); false without one.
    bool switchLayout();
    // Shows the named layout; false (nothing changes) when there is none.
    bool switchLayout(const QString& name);

    using QWidget::sizeHint;
    QSize sizeHint() const override;
    // The size a layout wants (empty name: the layout shown): its stored
    // size when it has one, else what its shown elements cover from 0, 0
    // (with withHidden also its hidden ones), never below its minimum size.
    QSize sizeHint(const QString& name, bool withHidden) const;

    // Places the elements, in order, into a grid in the area (an empty area:
    // the viewer's own rectangle), choosing the number of columns that gives
    // the largest elements of the aspect ratio. The six integers are the
    // margins (left, top, right, bottom) and the spacing between columns
    // and between rows; the grid is aligned in the area by the alignment, a
    // last row that is not full likewise. One rectangle per element; false
    // (and no rectangles) without elements, with an aspect ratio or area
    // that leaves no room.
    bool autoArrange(const QList<LayoutElement*>& elements, const QRect& area, QList<QRect>& rects,
                     Qt::Alignment alignment, int left, int top, int right, int bottom, int columnSpacing,
                     int rowSpacing, const QSize& aspect) const;
    // The same without margins.
    bool autoArrange(const QList<LayoutElement*>& elements, const QRect& area, QList<QRect>& rects,
                     Qt::Alignment alignment, int columnSpacing, int rowSpacing, const QSize& aspect) const;
    // The grid itself, for a number of elements.
    static QList<QRect> arrangeGrid(int count, const QRect& area, Qt::Alignment alignment, int left, int top,
                                    int right, int bottom, int columnSpacing, int rowSpacing, const QSize& aspect);

    // Replaces the layouts by those below the element.
    virtual void readLayouts(const QDomElement& element);
    // Appends the layouts below the element.
    void writeLayouts(QDomDocument& document, QDomElement& element) const;

    // A menu with one entry per layout (the one shown checked) and "Next
    // Layout"; rebuilt whenever it is asked for or opened.
    QMenu* layoutsMenu();

protected:
    // Removes every layout; the elements the viewer made are deleted.
    void clearLayouts();
    // A new element for a type code; null for an unknown code.
    LayoutElement* createElement(quint32 typeCode);
    void fillLayoutsMenu(QMenu* menu);

private slots:
    void rebuildLayoutsMenu();
    void layoutChosen();

private:
    bool readLayout(const QDomElement& layout, int index);
    bool readElement(LayoutView* view, const QDomElement& element);

    QMenu* m_layoutsMenu;
};

} // namespace tq
