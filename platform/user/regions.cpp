/*
 * Keeps regions as lists of disjoint rectangles and works out which part of a window shows on the
 * screen. The small helpers intersect, subtract, clip and bound these lists. visibleRegion starts
 * from one screen rectangle and cuts it down using the window table's geometry and sibling order.
 * It calls find, siblingsOf and the screen-rectangle helpers, so callers hold userLock.
 */
#include "regions.h"

#include <algorithm>

#include "state.h"

namespace platform::user {

bool rectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT intersection(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (rectEmpty(r))
        return RECT{0, 0, 0, 0};
    return r;
}

RECT boundingUnion(const RECT& a, const RECT& b)
{
    if (rectEmpty(a))
        return b;
    if (rectEmpty(b))
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Each rectangle the cut hits becomes up to four pieces: full-width bands above and below, then
// side pieces limited to the cut's rows so they never overlap the bands. For example, {0,0,10,10}
// less {3,3,5,5} gives {0,0,10,3}, {0,5,10,10}, {0,3,3,5} and {5,3,10,5}.
void subtract(RectList& region, const RECT& cut)
{
    if (rectEmpty(cut))
        return;
    RectList out;
    out.reserve(region.size() + 4);
    for (const RECT& r : region) {
        const RECT i = intersection(r, cut);
        if (rectEmpty(i)) {
            out.push_back(r);
            continue;
        }
        // Bands above and below the cut, then the pieces left and right of it.
        if (r.top < i.top)
            out.push_back(RECT{r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom)
            out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left)
            out.push_back(RECT{r.left, i.top, i.left, i.bottom});
        if (i.right < r.right)
            out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
    region.swap(out);
}

void clipTo(RectList& region, const RECT& b)
{
    RectList out;
    for (const RECT& r : region) {
        const RECT i = intersection(r, b);
        if (!rectEmpty(i))
            out.push_back(i);
    }
    region.swap(out);
}

// Starts from an empty rectangle, which boundingUnion ignores, so an empty list gives {0,0,0,0}.
RECT bounds(const RectList& region)
{
    RECT b{0, 0, 0, 0};
    for (const RECT& r : region)
        b = boundingUnion(b, r);
    return b;
}

namespace {

// Subtracts the visible siblings that lie above `w` in its sibling list.
void cutSiblingsAbove(RectList& region, const Window& w)
{
    const std::vector<HWND>& sibs = siblingsOf(w);
    // Sibling lists run bottom first, so every handle after w's belongs to a window above it.
    auto it = std::find(sibs.begin(), sibs.end(), w.handle);
    if (it == sibs.end())
        return;
    for (++it; it != sibs.end(); ++it) {
        const WindowPtr s = find(*it);
        if (s && (s->style & WS_VISIBLE))
            subtract(region, screenWindowRect(*s));
    }
}

} // namespace

RectList visibleRegion(HWND hwnd, bool clientArea)
{
    RectList region;
    WindowPtr w = find(hwnd);
    if (!w || !reallyVisible(*w))
        return region;
    region.push_back(clientArea ? screenClientRect(*w) : screenWindowRect(*w));
    // Clipped to the screen size measured from (0,0); anything off that area is never visible.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    clipTo(region, screen);

    if (clientArea && (w->style & WS_CLIPCHILDREN)) {
        // Children are cut out by their whole window rectangles, and only those with WS_VISIBLE
        // set.
        for (HWND c : w->children) {
            const WindowPtr cw = find(c);
            if (cw && (cw->style & WS_VISIBLE))
                subtract(region, screenWindowRect(*cw));
        }
    }
    // Walk up: each level is clipped by its parent's client area and by the
    // siblings above it. Top-level windows always clip each other; children
    // are kept out of higher siblings only with WS_CLIPSIBLINGS.
    WindowPtr cur = w;
    while (cur) {
        if (!cur->parent || (cur->style & WS_CLIPSIBLINGS))
            cutSiblingsAbove(region, *cur);
        if (!cur->parent)
            break;
        const WindowPtr p = find(cur->parent);
        if (!p)
            break;
        // Clipping to the parent's client rectangle also drops whatever lies over the parent's
        // frame or outside the parent.
        clipTo(region, screenClientRect(*p));
        cur = p;
    }
    return region;
}

} // namespace platform::user
