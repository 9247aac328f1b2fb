/*
 * Takes over Tab and Shift+Tab in one window and keeps the focused control in sight. The event
 * filter asks nextInTabOrder for a target, which treats an item view as a run of parts (header,
 * rows, footer) and steps through them, building rows as it goes; arrive and leave handle crossing
 * a view's edge, nested views included. Focusing the target then fires the window's focus signal,
 * and that scrolls the flickables around it. Views are reached through property and method names,
 * so those strings must match Qt Quick's own.
 */
#include "core/keyboardfocus.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// ListView.Contain / GridView.Contain
constexpr int containMode = 4;
// A loop over the window's chain ends after this many steps, whatever the tree.
constexpr int chainGuard = 5000;

enum class PartKind { Header, Row, Footer };

struct Part
{
    PartKind kind = PartKind::Row;
    // Meaningful for rows only; header and footer carry -1.
    int index = -1;
};

// The scope counts as being within itself, and a null on either side gives false.
bool within(const QQuickItem *scope, const QQuickItem *item)
{
    return item && scope && (item == scope || scope->isAncestorOf(item));
}

bool isItemView(const QQuickItem *item)
{
    return item && item->inherits("QQuickItemView");
}

bool isTabStop(const QQuickItem *item)
{
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

QQuickItem *itemProperty(const QObject *object, const char *name)
{
    return object->property(name).value<QQuickItem *>();
}

// A view that shows one page at a time (the reader's pager): Tab offers only the page
// on show, and scrolling it would turn the page.
bool isPaged(const QQuickItem *view)
{
    // ListView.SnapOneItem and GridView.SnapOneRow share the value 2.
    return view->property("snapMode").toInt() == 2;
}

int rowCount(const QQuickItem *view)
{
    return view->property("count").toInt();
}

int indexAt(QQuickItem *view, QPointF contentPoint)
{
    // Stays -1 when no row lies at the point. The point is in content coordinates, not viewport
    // ones.
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, contentPoint.x()),
                              Q_ARG(qreal, contentPoint.y()));
    return index;
}

int pageOnShow(QQuickItem *view)
{
    // The page under the middle of the viewport: a pager 400 wide at contentX 800 asks at x =
    // 1000, which is page 2 when the pages are 400 wide. Halfway through a swipe this gives the
    // page that covers the centre.
    return indexAt(view, QPointF(view->property("contentX").toReal() + view->width() / 2,
                                 view->property("contentY").toReal() + view->height() / 2));
}

// The row's delegate, built (and scrolled to) when the view has not built it yet.
QQuickItem *rowItem(QQuickItem *view, int index, bool build)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    // Only callers that pass `build` may move the view; the others just want to know what exists
    // already. After positioning, the row has to be asked for again, and it can still be null.
    if (!row && build) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, containMode));
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    }
    return row;
}

QQuickItem *firstFocusable(QQuickItem *scope)
{
    if (!scope)
        return nullptr;
    if (isTabStop(scope))
        return scope;
    QQuickItem *next = scope->nextItemInFocusChain(true);
    // The chain runs on past the scope when nothing inside takes focus, so a result outside it, or
    // back at the scope, means there is none.
    return next != scope && within(scope, next) ? next : nullptr;
}

QQuickItem *lastFocusable(QQuickItem *scope)
{
    if (!scope)
        return nullptr;
    // Walks the chain forward from the scope and remembers the last stop still inside. The walk
    // ends on leaving the scope, on returning to it, or on meeting the first stop again, which
    // would otherwise circle until the guard. With no stop inside, the scope itself is the answer
    // if it takes focus.
    QQuickItem *last = isTabStop(scope) ? scope : nullptr;
    QQuickItem *first = nullptr;
    QQuickItem *current = scope;
    for (int i = 0; i < chainGuard; ++i) {
        QQuickItem *next = current->nextItemInFocusChain(true);
        if (!next || next == scope || next == first || !within(scope, next))
            break;
        if (!first)
            first = next;
        last = next;
        current = next;
    }
    return last;
}

QQuickItem *enclosingView(const QQuickItem *item)
{
    // Starts at the parent, so asking about a view gives the view around it, not the view itself.
    // Walking outwards through nested views depends on this.
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (isItemView(p))
            return p;
    }
    return nullptr;
}

// Which part of `view` holds `item`: its header, its footer or one of its rows.
std::optional<Part> partOf(QQuickItem *view, QQuickItem *item)
{
    if (within(itemProperty(view, "headerItem"), item))
        return Part{PartKind::Header, -1};
    if (within(itemProperty(view, "footerItem"), item))
        return Part{PartKind::Footer, -1};
    QQuickItem *content = itemProperty(view, "contentItem");
    QQuickItem *row = item;
    // Climbs to the ancestor that is a direct child of the content item, which is the delegate. It
    // runs out to null when the item is not inside the content.
    while (row && row->parentItem() != content)
        row = row->parentItem();
    if (!row)
        return std::nullopt;
    // The delegate's position is already in content coordinates, and its centre avoids the edge
    // shared with the next row.
    const int index = indexAt(view, row->position() + QPointF(row->width() / 2, row->height() / 2));
    if (index < 0)
        return std::nullopt;
    return Part{PartKind::Row, index};
}

QQuickItem *scopeOf(QQuickItem *view, const Part &part, bool build)
{
    switch (part.kind) {
    case PartKind::Header:
        return itemProperty(view, "headerItem");
    case PartKind::Footer:
        return itemProperty(view, "footerItem");
    case PartKind::Row:
        return rowItem(view, part.index, build);
    }
    return nullptr;
}

// The part after (before) `part` in the view's reading order, if any.
std::optional<Part> neighbour(QQuickItem *view, const Part &part, bool forward)
{
    const int count = rowCount(view);
    // A paged view has no neighbours, so stepping ends at once and Tab goes on out of the view.
    if (isPaged(view))
        return std::nullopt;
    // With three rows, forward goes header, 0, 1, 2, footer, then nothing; with no rows the header
    // leads straight to the footer. Backward is the mirror image. A header or footer is named even
    // if the view has none: its scope is then null and is passed over.
    if (forward) {
        if (part.kind == PartKind::Header)
            return count > 0 ? Part{PartKind::Row, 0} : Part{PartKind::Footer, -1};
        if (part.kind == PartKind::Row)
            return part.index + 1 < count ? Part{PartKind::Row, part.index + 1} : Part{PartKind::Footer, -1};
        return std::nullopt;
    }
    if (part.kind == PartKind::Footer)
        return count > 0 ? Part{PartKind::Row, count - 1} : Part{PartKind::Header, -1};
    if (part.kind == PartKind::Row)
        return part.index > 0 ? Part{PartKind::Row, part.index - 1} : Part{PartKind::Header, -1};
    return std::nullopt;
}

QQuickItem *focusableIn(QQuickItem *view, const Part &part, bool forward)
{
    // Building is allowed here, so looking for a control can scroll the view even when the row
    // turns out to hold none.
    QQuickItem *scope = scopeOf(view, part, true);
    return forward ? firstFocusable(scope) : lastFocusable(scope);
}

// The first control after (before) `part` inside the view, or null at its end.
QQuickItem *stepParts(QQuickItem *view, Part part, bool forward)
{
    // From the header past n rows and the footer to the end takes n + 2 steps, so the bound does
    // not cut a full walk short.
    for (int i = 0; i < rowCount(view) + 3; ++i) {
        const std::optional<Part> next = neighbour(view, part, forward);
        if (!next)
            return nullptr;
        if (QQuickItem *target = focusableIn(view, *next, forward))
            return target;
        part = *next;
    }
    return nullptr;
}

// Where Tab lands on coming into the view from outside.
QQuickItem *entry(QQuickItem *view, bool forward)
{
    if (isPaged(view)) {
        const int page = pageOnShow(view);
        if (page < 0)
            return nullptr;
        return focusableIn(view, Part{PartKind::Row, page}, forward);
    }
    // The starting part is tried by itself first, because stepParts looks only at the parts after
    // it.
    const Part start = forward ? Part{PartKind::Header, -1} : Part{PartKind::Footer, -1};
    if (QQuickItem *target = focusableIn(view, start, forward))
        return target;
    return stepParts(view, start, forward);
}

// The window's chain from `from` until it is out of `scope`.
QQuickItem *chainOutOf(QQuickItem *scope, QQuickItem *from, bool forward)
{
    QQuickItem *current = from;
    for (int i = 0; i < chainGuard; ++i) {
        // Coming back to `from` means the whole chain lies inside the scope, so there is no way
        // out.
        current = current->nextItemInFocusChain(forward);
        if (!current || current == from)
            return nullptr;
        if (!within(scope, current))
            return current;
    }
    return nullptr;
}

// Declared ahead because leave and arrive call each other.
QQuickItem *arrive(QQuickItem *target, QQuickItem *from, bool forward, int depth);

// Out of `view` past its end (or before its start), from `from` inside it.
QQuickItem *leave(QQuickItem *view, QQuickItem *from, bool forward, int depth)
{
    // For a view nested in another view's row, the rest of that same row comes first, then the
    // outer view's next part, and last the way out of the outer view. Going straight to the
    // window's chain would miss outer rows not yet built.
    if (QQuickItem *outer = enclosingView(view)) {
        if (const std::optional<Part> part = partOf(outer, view)) {
            QQuickItem *natural = chainOutOf(view, from, forward);
            if (natural && within(scopeOf(outer, *part, false), natural))
                return arrive(natural, from, forward, depth + 1);
            if (QQuickItem *next = stepParts(outer, *part, forward))
                return next;
            return leave(outer, from, forward, depth + 1);
        }
    }
    return arrive(chainOutOf(view, from, forward), from, forward, depth + 1);
}

// `target` is where the window's chain goes from `from`; coming into a view it starts
// at the view's first (last) control instead, and a view with nothing to offer is
// passed over.
QQuickItem *arrive(QQuickItem *target, QQuickItem *from, bool forward, int depth)
{
    // The depth limit ends the mutual recursion with leave; past it the chain's own target is
    // taken as it is.
    if (!target || depth > 8)
        return target;
    // The loop keeps overwriting, so the outermost view that does not hold `from` wins. Going into
    // list B nested in list A from outside both, this is A, and the walk starts at A's beginning;
    // from elsewhere in A it is B.
    QQuickItem *outermost = nullptr;
    for (QQuickItem *p = enclosingView(target); p; p = enclosingView(p)) {
        if (!within(p, from))
            outermost = p;
    }
    if (!outermost)
        return target;
    if (QQuickItem *entered = entry(outermost, forward))
        return entered;
    // The view had nothing to focus, so the search goes on from `target`, which lies inside it, in
    // the same direction.
    return leave(outermost, target, forward, depth + 1);
}

void syncCurrentIndex(QQuickItem *target)
{
    QQuickItem *view = enclosingView(target);
    // Makes the row reached by Tab the current one, so that the view's own arrow keys carry on
    // from there.
    if (!view || isPaged(view) || !view->property("keyNavigationEnabled").toBool())
        return;
    if (const std::optional<Part> part = partOf(view, target); part && part->kind == PartKind::Row)
        view->setProperty("currentIndex", part->index);
}

bool revealIn(QQuickItem *flickable, QQuickItem *item, qreal margin, Qt::Orientation orientation)
{
    const bool vertical = orientation == Qt::Vertical;
    // Mapped into the flickable's own coordinates, so `start` and `end` are measured from the
    // viewport's edge, with scrolling already counted in.
    const QRectF r = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    const qreal start = vertical ? r.top() : r.left();
    const qreal end = vertical ? r.bottom() : r.right();
    const qreal size = vertical ? flickable->height() : flickable->width();
    const char *offsetName = vertical ? "contentY" : "contentX";
    const qreal offset = flickable->property(offsetName).toReal();
    const qreal extent = flickable->property(vertical ? "contentHeight" : "contentWidth").toReal();
    // Content that fits leaves nothing to scroll; a size of zero means the view is not laid out
    // yet.
    if (size <= 0 || extent <= size)
        return false;

    // With a viewport of 400, a margin of 12 and an offset of 100, an item at 380 to 430 ends past
    // 388, so the offset becomes 100 + 430 - 388 = 142. An item starting at 5 gives 100 + 5 - 12 =
    // 93. One longer than 376 cannot fit with both margins and is lined up by its start.
    qreal wanted = offset;
    if (start < margin || end - start > size - 2 * margin)
        wanted = offset + start - margin;
    else if (end > size - margin)
        wanted = offset + end - (size - margin);
    // An item view's content need not begin at 0, so the limits are counted from its origin and
    // widened by the margins. The inner max keeps the clamp's bounds in order, which std::clamp
    // requires.
    const qreal origin = flickable->property(vertical ? "originY" : "originX").toReal();
    const qreal lowest = origin - flickable->property(vertical ? "topMargin" : "leftMargin").toReal();
    const qreal highest = origin + extent + flickable->property(vertical ? "bottomMargin" : "rightMargin").toReal()
            - size;
    wanted = std::clamp(wanted, lowest, std::max(lowest, highest));
    // qFuzzyCompare is no use when one value is 0, hence the shift by 1.
    if (qFuzzyCompare(wanted + 1, offset + 1))
        return false;
    flickable->setProperty(offsetName, wanted);
    return true;
}

} // namespace

void KeyboardFocus::follow(QQuickWindow *window)
{
    // Following the same window again must not connect the signal a second time.
    if (window == m_window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_connection);
    }
    m_window = window;
    // Passing null just stops following; the old window has been let go above.
    if (!window)
        return;
    window->installEventFilter(this);
    m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::focusChanged);
}

void KeyboardFocus::focusChanged()
{
    // A press of the mouse focuses what it points at, already in view.
    if (!m_window || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (QQuickItem *item = m_window->activeFocusItem(); item && item != m_window->contentItem())
        reveal(item);
}

bool KeyboardFocus::reveal(QQuickItem *item, qreal margin)
{
    bool moved = false;
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable") || (isItemView(p) && isPaged(p)))
            continue;
        // Each view is scrolled before the next one out is measured, so the outer one sees the
        // item where it now stands. Using |= runs both directions even after the first has moved.
        moved |= revealIn(p, item, margin, Qt::Vertical);
        moved |= revealIn(p, item, margin, Qt::Horizontal);
    }
    return moved;
}

QQuickItem *KeyboardFocus::nextInTabOrder(QQuickItem *from, bool forward)
{
    if (!from || !from->window())
        return nullptr;
    QQuickItem *natural = from->nextItemInFocusChain(forward);
    QQuickItem *view = enclosingView(from);
    if (!view)
        return arrive(natural, from, forward, 0);
    const std::optional<Part> part = partOf(view, from);
    if (!part)
        return natural;
    // While the window's chain stays inside the same row, header or footer, its order is right and
    // is kept. Only at the part's edge does the walk through the view take over.
    if (natural && natural != from && within(scopeOf(view, *part, false), natural))
        return natural;
    if (QQuickItem *next = stepParts(view, *part, forward))
        return next;
    return leave(view, from, forward, 0);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Shift gives the direction and the keypad flag is harmless; with Ctrl, Alt or Meta held the
    // key is left to others.
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || others != Qt::NoModifier)
        return false;
    // Shift+Tab may come as Backtab or as Tab with Shift held; both go backward.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    QQuickItem *from = m_window->activeFocusItem();
    if (!from || from == m_window->contentItem())
        return false;
    QQuickItem *target = nextInTabOrder(from, forward);
    // With nowhere to go, the key is passed on to the window's usual handling.
    if (!target || target == from)
        return false;
    syncCurrentIndex(target);
    target->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Swallows the key, or the window would move the focus a second time.
    return true;
}
