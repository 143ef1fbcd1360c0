/*
 * Keeps a snapshot (Look) of every layer in the viewport's bottom-to-top order, redraw by redraw,
 * and a surface holding the bottom layers composed once. prepare must run before each redraw's
 * rectangles. It snapshots the layers and finds the lowest position that differs from the last
 * redraw. It drops the copy when a held layer changed or the invalidation was unannounced, and
 * builds it when the same lowest position changed twice running. copyTo serves the held pixels,
 * and clear resets all remembered state.
 */
#include "still_layers.h"

#include <cstring>

#include "vr/VrLayerSurface.h"

namespace vr::layerview {

bool StillLayers::Look::operator==(const Look& o) const
{
    // Two looks match only for the same layer object with every recorded field equal. rect,
    // picture and the colour table are compared byte for byte. The image counts as the same when
    // its pixel address and size match, so pixels rewritten in place show only through changes.
    return layer == o.layer && std::memcmp(rect, o.rect, sizeof rect) == 0 &&
           std::memcmp(picture, o.picture, sizeof picture) == 0 && sourceX == o.sourceX && sourceY == o.sourceY &&
           key == o.key && blendLevel == o.blendLevel && shown == o.shown && wrapping == o.wrapping &&
           wrapWidth == o.wrapWidth && wrapHeight == o.wrapHeight && bits == o.bits &&
           imageWidth == o.imageWidth && imageHeight == o.imageHeight && changes == o.changes &&
           std::memcmp(colours, o.colours, sizeof colours) == 0;
}

void StillLayers::look(const VrLayerSurface& layer, Look& into)
{
    into.layer = &layer;
    const LONG rect[4] = {layer.rect.left, layer.rect.top, layer.rect.right, layer.rect.bottom};
    const LONG picture[4] = {layer.pictureRect.left, layer.pictureRect.top, layer.pictureRect.right,
                             layer.pictureRect.bottom};
    std::memcpy(into.rect, rect, sizeof rect);
    std::memcpy(into.picture, picture, sizeof picture);
    into.sourceX = layer.sourceX;
    into.sourceY = layer.sourceY;
    into.key = layer.key;
    into.blendLevel = layer.blendLevel;
    into.shown = layer.shown;
    into.wrapping = layer.wrapping() ? 1 : 0;
    into.wrapWidth = layer.wrapWidth;
    into.wrapHeight = layer.wrapHeight;
    into.bits = layer.image.bits;
    into.imageWidth = layer.image.width();
    into.imageHeight = layer.image.height();
    into.changes = layer.changes;
    // Without a colour table the field is zeroed, so leftovers from an earlier look never enter
    // the comparison.
    if (const RGBQUAD* table = layer.image.colourTable()) {
        std::memcpy(into.colours, table, sizeof into.colours);
    } else {
        std::memset(into.colours, 0, sizeof into.colours);
    }
}

void StillLayers::prepare(const std::vector<VrLayerSurface*>& order, int width, int height, bool unannounced)
{
    std::vector<Look> now(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        look(*order[i], now[i]);
    }
    std::size_t lowest = 0;
    if (!unannounced) {
        // Counts the unchanged layers from the bottom, so lowest ends at the lowest changed
        // position, or at the layer count when none changed. Example: last_ has 4 looks, now has
        // 5, the first two match, so lowest = 2. An unannounced invalidation leaves lowest at 0.
        while (lowest < now.size() && lowest < last_.size() && now[lowest] == last_[lowest]) {
            ++lowest;
        }
    }
    // The copy survives only if the stack still has at least depth_ layers and each held layer
    // looks as it did when composed.
    bool heldStill = depth_ > 0 && !unannounced && depth_ <= now.size();
    for (std::size_t i = 0; heldStill && i < depth_; ++i) {
        heldStill = now[i] == held_[i];
    }
    if (!heldStill) {
        depth_ = 0;
        held_.clear();
    }
    // Build when the same lowest layer changed twice running, with still
    // layers below it and something above them that changes.
    if (depth_ == 0 && lowest > 0 && lowest < now.size() && lowest == lastLowest_) {
        if (copy_.width() != width || copy_.height() != height) {
            copy_.create(width, height);
        }
        // If the surface got no pixels, nothing is held and depth_ stays 0, so a later redraw with
        // the same lowest position tries again.
        if (copy_.hasPixels()) {
            const VrRect all(0, 0, width, height);
            for (std::size_t i = 0; i < lowest; ++i) {
                order[i]->draw(copy_, all);
            }
            held_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(lowest));
            depth_ = lowest;
        }
    }
    // Kept even when nothing was built, so the next redraw can tell whether the same position
    // changed again.
    lastLowest_ = lowest;
    last_ = std::move(now);
}

void StillLayers::copyTo(VrVSurface24& destination, const VrRect& area) const
{
    VrRect r(area);
    // Clipped to both surfaces; an area outside either leaves destination untouched.
    if (!r.intersectWith(0, 0, copy_.width(), copy_.height()) ||
        !r.intersectWith(0, 0, destination.width(), destination.height())) {
        return;
    }
    // Four bytes per pixel of the clipped width, e.g. left 10 and right 30 copy 80 bytes per row.
    const auto bytes = static_cast<std::size_t>(r.right - r.left) * 4;
    for (LONG y = r.top; y < r.bottom; ++y) {
        std::memcpy(destination.pixelAt(r.left, y), copy_.pixelAt(r.left, y), bytes);
    }
}

// copy_ keeps its pixels, but with depth_ 0 nothing reads them until prepare builds again.
void StillLayers::clear()
{
    last_.clear();
    held_.clear();
    depth_ = 0;
    lastLowest_ = 0;
}

}  // namespace vr::layerview
