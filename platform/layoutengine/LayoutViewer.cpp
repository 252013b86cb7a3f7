/*
 * Manages named layouts on top of the engine: creates and switches them, works out size hints and
 * grid positions, and keeps them as XML. Reading clears the old layouts, builds new ones through
 * readLayout and readElement, skips entries that do not fit, and shows a layout only at the end.
 * Writing produces the same structure from the layouts and the elements in them. The layouts menu
 * is filled afresh whenever it opens, and its entries lead back to switchLayout.
 */
#include "layoutengine/LayoutViewer.h"

#include "layoutengine/CheckBoxElement.h"
#include "layoutengine/LayoutElement.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/FourCharEnum.h"
#include "LogQt.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QMenu>

namespace tq {

namespace {

const char kLayoutSetTag[] = "layoutset";
const char kLayoutTag[] = "layout";
const char kElementTag[] = "element";
// Written into the set; on reading, a higher number is logged but does not stop the reading.
const int kFormatVersion = 1;

// A whole number attribute inside [low, high]; false when it is missing or
// anything else.
bool readInt(const QDomElement& element, const char* name, int low, int high, int* value)
{
    bool ok = false;
    // A missing attribute gives an empty string, which toInt refuses, so ok covers that case as
    // well.
    const int number = element.attribute(QLatin1String(name)).toInt(&ok);
    // On failure the caller's variable keeps its former value.
    if (!ok || number < low || number > high)
        return false;
    *value = number;
    return true;
}

// A file's text in a log line: short, one line.
QString quoted(const QString& text)
{
    // At most 40 characters are kept, so a long text in a file cannot flood the log.
    QString shown = text.left(40);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("\"%1\"").arg(shown);
}

} // namespace

LayoutViewer::LayoutViewer(QWidget* parent)
    : LayoutEngine(parent)
    , m_layoutsMenu(nullptr)
{
}

LayoutViewer::~LayoutViewer() = default;

LayoutView* LayoutViewer::createLayout(const QString& name)
{
    if (name.isEmpty()) {
        TQ_LOG(2) << L"LayoutViewer::createLayout - a layout needs a name";
        return nullptr;
    }
    // A name already in use is no error: the existing layout is returned and becomes the one being
    // built.
    LayoutView* view = findLayout(name);
    if (!view)
        view = appendLayout(name);
    // The first layout is shown at once. With A shown, creating B leaves A on screen while
    // operator<< adds to B.
    if (!currentLayout())
        setCurrentLayout(view);
    setBuildingLayout(view);
    return view;
}

LayoutView* LayoutViewer::getLayout(const QString& name) const
{
    return findLayout(name);
}

QList<LayoutView*> LayoutViewer::layouts() const
{
    return layoutList();
}

QStringList LayoutViewer::layoutNames() const
{
    QStringList names;
    for (const LayoutView* view : layoutList())
        names.append(view->name());
    return names;
}

QString LayoutViewer::layoutName() const
{
    return currentLayout() ? currentLayout()->name() : QString();
}

bool LayoutViewer::switchLayout()
{
    const QList<LayoutView*> list = layoutList();
    // Also keeps the modulo below from dividing by zero.
    if (list.isEmpty())
        return false;
    // When no layout is shown the index is -1, so the next one is entry 0. With three layouts,
    // index 2 wraps round to 0 as well.
    const int index = list.indexOf(currentLayout());
    setCurrentLayout(list.at((index + 1) % list.size()));
    return true;
}

bool LayoutViewer::switchLayout(const QString& name)
{
    LayoutView* view = findLayout(name);
    if (!view) {
        TQ_LOG(2) << L"LayoutViewer::switchLayout - no layout " << name;
        return false;
    }
    setCurrentLayout(view);
    return true;
}

QSize LayoutViewer::sizeHint() const
{
    const QSize size = sizeHint(QString(), false);
    // The hint is invalid when no layout is shown; an empty layout gives 0 x 0, which counts as
    // valid and is returned.
    return size.isValid() ? size : LayoutEngine::sizeHint();
}

QSize LayoutViewer::sizeHint(const QString& name, bool withHidden) const
{
    const LayoutView* view = name.isEmpty() ? currentLayout() : findLayout(name);
    if (!view)
        return QSize();
    QSize size = view->size();
    if (!size.isValid()) {
        QRect bounds;
        for (LayoutElement* element : view->elements()) {
            if (withHidden || !view->isHidden(element))
                bounds |= element->sizeRect();
        }
        // Measured from the origin, as elements have absolute positions: one at x 100 with width
        // 200 has right() 299 and needs 300 pixels. Elements lying wholly at negative positions
        // add nothing.
        size = QSize(qMax(0, bounds.right() + 1), qMax(0, bounds.bottom() + 1));
    }
    // Each dimension is raised on its own: 300 x 200 with a minimum of 320 x 100 becomes 320 x
    // 200.
    if (view->minimumSize().isValid())
        size = size.expandedTo(view->minimumSize());
    return size;
}

// Tries each number of columns from 1 to count, keeps the one with the largest element area and
// then places the elements row by row. Five elements of aspect 4:3 in 1200 x 600 without margins
// or spacing: two columns give 266 x 199, three give 400 x 300, four give 300 x 225, so three
// columns in two rows win.
QList<QRect> LayoutViewer::arrangeGrid(int count, const QRect& area, Qt::Alignment alignment, int left, int top,
                                       int right, int bottom, int columnSpacing, int rowSpacing,
                                       const QSize& aspect)
{
    QList<QRect> rects;
    const int width = area.width() - left - right;
    const int height = area.height() - top - bottom;
    // The aspect sides are divisors further down, so zero must be refused here. An empty list
    // tells the caller that nothing could be arranged.
    if (count <= 0 || width <= 0 || height <= 0 || aspect.width() <= 0 || aspect.height() <= 0
        || columnSpacing < 0 || rowSpacing < 0)
        return rects;
    // 64 bits keep the products of cell size and aspect from overflowing when the aspect is given
    // in large numbers.
    const qint64 aw = aspect.width();
    const qint64 ah = aspect.height();

    // The number of columns that gives the largest elements; with equal
    // sizes the fewer columns win.
    int bestColumns = 0;
    qint64 bestWidth = 0;
    qint64 bestHeight = 0;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up: 5 elements in 3 columns make (5 + 2) / 3 = 2 rows.
        const int rows = (count + columns - 1) / columns;
        const qint64 cellWidth = (width - qint64(columns - 1) * columnSpacing) / columns;
        const qint64 cellHeight = (height - qint64(rows - 1) * rowSpacing) / rows;
        // With many columns or rows the spacing alone can use up the area; such a count is passed
        // over.
        if (cellWidth <= 0 || cellHeight <= 0)
            continue;
        // The width is limited by the cell's own width or by what its height allows: a cell of 600
        // x 200 at 4:3 gives min(600, 266) = 266.
        qint64 w = qMin(cellWidth, cellHeight * aw / ah);
        qint64 h = w * ah / aw;
        if (h > cellHeight) {
            h = cellHeight;
            w = h * aw / ah;
        }
        // Rounding down can leave nothing of a very narrow or very flat shape.
        if (w < 1 || h < 1)
            continue;
        if (w * h > bestWidth * bestHeight) {
            bestColumns = columns;
            bestWidth = w;
            bestHeight = h;
        }
    }
    // No number of columns left room for even one pixel.
    if (bestColumns == 0)
        return rects;

    const int columns = bestColumns;
    const int rows = (count + columns - 1) / columns;
    const int w = int(bestWidth);
    const int h = int(bestHeight);
    // Spacing lies only between elements, hence one gap fewer than there are columns.
    const int gridWidth = columns * w + (columns - 1) * columnSpacing;
    const int gridHeight = rows * h + (rows - 1) * rowSpacing;
    const QRect inner = area.adjusted(left, top, -right, -bottom);
    int x = inner.left();
    // Without a right or centre flag the grid starts at the left edge, and likewise at the top
    // further down.
    if (alignment & Qt::AlignRight)
        x = inner.left() + inner.width() - gridWidth;
    else if (alignment & Qt::AlignHCenter)
        x = inner.left() + (inner.width() - gridWidth) / 2;
    int y = inner.top();
    if (alignment & Qt::AlignBottom)
        y = inner.top() + inner.height() - gridHeight;
    else if (alignment & Qt::AlignVCenter)
        y = inner.top() + (inner.height() - gridHeight) / 2;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Only the last row can hold fewer elements than there are columns.
        const int inRow = qMin(columns, count - row * columns);
        int shift = 0;
        if (inRow < columns) {
            // A short last row follows the alignment too: with two of three 400 pixel columns
            // filled, missing is 400 and centring shifts the row by 200.
            const int missing = (columns - inRow) * (w + columnSpacing);
            if (alignment & Qt::AlignRight)
                shift = missing;
            else if (alignment & Qt::AlignHCenter)
                shift = missing / 2;
        }
        rects.append(QRect(x + shift + column * (w + columnSpacing), y + row * (h + rowSpacing), w, h));
    }
    return rects;
}

bool LayoutViewer::autoArrange(const QList<LayoutElement*>& elements, const QRect& area, QList<QRect>& rects,
                               Qt::Alignment alignment, int left, int top, int right, int bottom, int columnSpacing,
                               int rowSpacing, const QSize& aspect) const
{
    // An empty area stands for the viewer's own rectangle. The caller's list is replaced even on
    // failure, when it ends up empty.
    rects = arrangeGrid(elements.size(), area.isEmpty() ? rect() : area, alignment, left, top, right, bottom,
                        columnSpacing, rowSpacing, aspect);
    return !rects.isEmpty();
}

bool LayoutViewer::autoArrange(const QList<LayoutElement*>& elements, const QRect& area, QList<QRect>& rects,
                               Qt::Alignment alignment, int columnSpacing, int rowSpacing, const QSize& aspect) const
{
    return autoArrange(elements, area, rects, alignment, 0, 0, 0, 0, columnSpacing, rowSpacing, aspect);
}

LayoutElement* LayoutViewer::createElement(quint32 typeCode)
{
    switch (typeCode) {
    case LayoutElement::kVideoSource:
        return new VideoElement(nullptr, false, false, false, NodeWidget::eViewLive, QColor(Qt::black));
    case LayoutElement::kTextElement:
        return new TextElement(nullptr);
    case LayoutElement::kPictureElement:
        return new PictureElement(nullptr);
    case LayoutElement::kCheckBoxElement:
        return new CheckBoxElement(nullptr, false, false);
    // Also reached by kCustomElement, so readElement skips such entries.
    default:
        return nullptr;
    }
}

void LayoutViewer::clearLayouts()
{
    // deleteLayout shortens the engine's list, so the loop needs its own copy.
    const QList<LayoutView*> list = layoutList();
    for (LayoutView* view : list)
        deleteLayout(view);
    // deleteLayout does not announce that the shown layout is gone; this call does, with an empty
    // name.
    setCurrentLayout(nullptr);
}

void LayoutViewer::readLayouts(const QDomElement& element)
{
    // Comes before the check for a layout set, so the old layouts are gone even when there is
    // nothing to read.
    clearLayouts();
    const QDomElement set = element.firstChildElement(QLatin1String(kLayoutSetTag));
    if (set.isNull()) {
        TQ_LOG(1) << L"LayoutViewer::readLayouts - no layouts";
        return;
    }
    int version = 0;
    if (!readInt(set, "version", 1, 1000000, &version))
        TQ_LOG(2) << L"LayoutViewer::readLayouts - layouts without a valid version, read as version 1";
    else if (version > kFormatVersion)
        TQ_LOG(2) << L"LayoutViewer::readLayouts - layouts of a newer version " << version
                  << L", reading what this version knows";

    int index = 0;
    for (QDomElement child = set.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String(kLayoutTag)) {
            TQ_LOG(2) << L"LayoutViewer::readLayouts - unknown element " << quoted(child.tagName()) << L" skipped";
            continue;
        }
        // Counts the layouts kept, so skipped ones do not use up the limit.
        if (layoutList().size() >= kMaxLayouts) {
            TQ_LOG(2) << L"LayoutViewer::readLayouts - more than " << kMaxLayouts
                      << L" layouts, the rest skipped";
            break;
        }
        // The index moves on for skipped layouts too and so gives the position among the layout
        // tags, from 0.
        readLayout(child, index++);
    }

    // A missing or unknown name falls back to the first layout; with no layouts at all, null is
    // passed on.
    LayoutView* current = findLayout(set.attribute(QStringLiteral("current")));
    if (!current && !layoutList().isEmpty())
        current = layoutList().first();
    // Shown only now, when the elements and their hidden marks are complete.
    setCurrentLayout(current);
}

bool LayoutViewer::readLayout(const QDomElement& layout, int index)
{
    const QString name = layout.attribute(QStringLiteral("name"));
    if (name.isEmpty() || name.size() > kMaxNameLength) {
        TQ_LOG(2) << L"LayoutViewer::readLayouts - layout " << index << L" without a valid name skipped";
        return false;
    }
    if (findLayout(name)) {
        TQ_LOG(2) << L"LayoutViewer::readLayouts - second layout named " << quoted(name) << L" skipped";
        return false;
    }
    // appendLayout, unlike createLayout, does not show the first layout at once.
    LayoutView* view = appendLayout(name);
    int width = 0;
    int height = 0;
    // Both numbers must be valid. Otherwise the stored size stays invalid and sizeHint goes by the
    // elements' rectangles.
    if (readInt(layout, "width", 0, kMaxCoordinate, &width) && readInt(layout, "height", 0, kMaxCoordinate, &height))
        view->setSize(QSize(width, height));
    else if (layout.hasAttribute(QStringLiteral("width")) || layout.hasAttribute(QStringLiteral("height")))
        TQ_LOG(2) << L"LayoutViewer::readLayouts - bad size of layout " << quoted(name) << L" ignored";
    if (readInt(layout, "minWidth", 0, kMaxCoordinate, &width)
        && readInt(layout, "minHeight", 0, kMaxCoordinate, &height))
        view->setMinimumSize(QSize(width, height));

    int count = 0;
    for (QDomElement child = layout.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String(kElementTag)) {
            TQ_LOG(2) << L"LayoutViewer::readLayouts - unknown element " << quoted(child.tagName())
                      << L" in layout " << quoted(name) << L" skipped";
            continue;
        }
        // Only elements that were really created count towards the limit.
        if (count >= kMaxElements) {
            TQ_LOG(2) << L"LayoutViewer::readLayouts - more than " << kMaxElements << L" elements in layout "
                      << quoted(name) << L", the rest skipped";
            break;
        }
        if (readElement(view, child))
            ++count;
    }
    return true;
}

bool LayoutViewer::readElement(LayoutView* view, const QDomElement& element)
{
    const QString type = element.attribute(QStringLiteral("type"));
    const quint32 code = FourCharEnum(type).value();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Checked before the element is created, so there is nothing to delete when the rectangle is
    // bad.
    if (!readInt(element, "x", -kMaxCoordinate, kMaxCoordinate, &x)
        || !readInt(element, "y", -kMaxCoordinate, kMaxCoordinate, &y)
        || !readInt(element, "width", 0, kMaxCoordinate, &width)
        || !readInt(element, "height", 0, kMaxCoordinate, &height)) {
        TQ_LOG(2) << L"LayoutViewer::readLayouts - element with a bad rectangle in layout " << quoted(view->name())
                  << L" skipped";
        return false;
    }
    LayoutElement* created = createElement(code);
    if (!created) {
        TQ_LOG(2) << L"LayoutViewer::readLayouts - element of unknown type " << quoted(type) << L" in layout "
                  << quoted(view->name()) << L" skipped";
        return false;
    }
    created->readAttributes(element);
    // No engine holds the element yet, so this only stores the rectangle; addElement then applies
    // it to the widget.
    created->setSizeRect(QRect(x, y, width, height));
    // Marks the element as the engine's own, so it is deleted once no layout holds it.
    adoptElement(created);
    addElement(created, view->name());
    // No visibility update is needed after this: during readLayouts no layout is shown, and the
    // final switch takes the mark into account.
    if (element.attribute(QStringLiteral("hidden")) == QLatin1String("1"))
        view->setHidden(created, true);
    if (VideoElement* video = dynamic_cast<VideoElement*>(created)) {
        // Viewing starts only for a video element that has a node ID, and after it has its place
        // in the layout.
        if (!video->getNodeID().isEmpty())
            video->startViewing(true, false);
    }
    return true;
}

void LayoutViewer::writeLayouts(QDomDocument& document, QDomElement& element) const
{
    QDomElement set = document.createElement(QLatin1String(kLayoutSetTag));
    set.setAttribute(QStringLiteral("version"), kFormatVersion);
    // Left out when no layout is shown; reading then picks the first one.
    if (currentLayout())
        set.setAttribute(QStringLiteral("current"), currentLayout()->name());
    for (const LayoutView* view : layoutList()) {
        QDomElement layout = document.createElement(QLatin1String(kLayoutTag));
        layout.setAttribute(QStringLiteral("name"), view->name());
        // An invalid size is left out rather than written as negative numbers, which readInt would
        // refuse.
        if (view->size().isValid()) {
            layout.setAttribute(QStringLiteral("width"), view->size().width());
            layout.setAttribute(QStringLiteral("height"), view->size().height());
        }
        if (view->minimumSize().isValid()) {
            layout.setAttribute(QStringLiteral("minWidth"), view->minimumSize().width());
            layout.setAttribute(QStringLiteral("minHeight"), view->minimumSize().height());
        }
        // Written in list order, which is the stacking order, so reading restores which element
        // lies on top.
        for (LayoutElement* element : view->elements()) {
            // Elements of other kinds belong to their makers and are not kept.
            const quint32 code = element->typeCode();
            if (code != LayoutElement::kVideoSource && code != LayoutElement::kTextElement
                && code != LayoutElement::kPictureElement && code != LayoutElement::kCheckBoxElement)
                continue;
            QDomElement item = document.createElement(QLatin1String(kElementTag));
            item.setAttribute(QStringLiteral("type"), FourCharEnum(code).toString());
            const QRect r = element->sizeRect();
            item.setAttribute(QStringLiteral("x"), r.x());
            item.setAttribute(QStringLiteral("y"), r.y());
            item.setAttribute(QStringLiteral("width"), r.width());
            item.setAttribute(QStringLiteral("height"), r.height());
            // Reading takes exactly "1" as hidden and anything else as shown.
            item.setAttribute(QStringLiteral("hidden"), view->isHidden(element) ? 1 : 0);
            element->writeAttributes(item);
            layout.appendChild(item);
        }
        set.appendChild(layout);
    }
    // readLayouts takes the first set below the element it is given, so the element passed here
    // should not hold one already.
    element.appendChild(set);
}

QMenu* LayoutViewer::layoutsMenu()
{
    // Made once, on first use, and owned by the viewer, so callers may keep the pointer as long as
    // the viewer lives.
    if (!m_layoutsMenu) {
        m_layoutsMenu = new QMenu(tr("&Layouts"), this);
        m_layoutsMenu->setObjectName(QStringLiteral("layoutsMenu"));
        connect(m_layoutsMenu, &QMenu::aboutToShow, this, &LayoutViewer::rebuildLayoutsMenu);
    }
    // Filled right away as well, so a caller finds the entries before the menu has ever opened.
    rebuildLayoutsMenu();
    return m_layoutsMenu;
}

void LayoutViewer::rebuildLayoutsMenu()
{
    if (!m_layoutsMenu)
        return;
    // Also deletes the old actions the menu owns, and their connections with them.
    m_layoutsMenu->clear();
    fillLayoutsMenu(m_layoutsMenu);
    m_layoutsMenu->addSeparator();
    QAction* next = m_layoutsMenu->addAction(tr("&Next Layout"));
    next->setObjectName(QStringLiteral("nextLayout"));
    next->setEnabled(layoutList().size() > 1);
    // The lambda drops the checked flag of triggered and picks the overload that moves on to the
    // next layout.
    connect(next, &QAction::triggered, this, [this] { switchLayout(); });
}

void LayoutViewer::fillLayoutsMenu(QMenu* menu)
{
    for (const LayoutView* view : layoutList()) {
        QString text = view->name();
        // A single & would mark a shortcut key in the menu: "A & B" has to be passed as "A && B"
        // to appear as typed.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(text);
        action->setObjectName(QStringLiteral("layout:") + view->name());
        action->setCheckable(true);
        action->setChecked(view == currentLayout());
        // Keeps the unchanged name, since the text shown may have doubled ampersands.
        action->setData(view->name());
        connect(action, &QAction::triggered, this, &LayoutViewer::layoutChosen);
    }
}

void LayoutViewer::layoutChosen()
{
    // sender() is the chosen action only while its signal is being delivered; on a direct call it
    // is null and nothing happens.
    QAction* action = qobject_cast<QAction*>(sender());
    // Looked up by name, so an entry whose layout is gone by now ends in a log line.
    if (action)
        switchLayout(action->data().toString());
}

} // namespace tq
