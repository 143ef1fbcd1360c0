// VrLayerCell: attaching, counting and the cell-map mark.
#include "vr/VrLayerCell.h"

#include "vr/VrLayerSurface.h"

// A number of -1 means not attached. The counts step up and down under nesting, and only reaching
// 0 from below switches the cell to shown or enabled.
VrLayerCell::VrLayerCell() : number(-1), layer(nullptr), enableCount(0), showCount(0)
{
}

VrLayerCell::~VrLayerCell() = default;

int VrLayerCell::hitTest(VrLayerSurface&, int, int)
{
    return 0;
}

void VrLayerCell::released(VrLayerSurface&) {}

// Writes the value into the layer's cell map over this cell's rectangle: 0 clears the area, and
// the cell's number marks it.
void VrLayerCell::mark(int value)
{
    if (layer != nullptr && layer->cellMap != nullptr) {
        layer->cellMap->fill(value, &rect);
    }
}

void VrLayerCell::attach(int cellNumber, VrLayerSurface* target, int x, int y, int flags)
{
    number = cellNumber;
    rect.moveTo(x, y);
    layer = target;
    attached(*layer);
    // The counts start one step below the switch, so the show() or enable() that follows moves
    // them to 0 and calls the layer hook. With ATTACH_DISABLED, enableCount starts at 0 and
    // disable() takes it to -1.
    showCount = -1;
    if ((flags & ATTACH_DISABLED) != 0) {
        enableCount = 0;
        disable();
    } else {
        enableCount = -1;
        enable();
    }
    if ((flags & ATTACH_HIDDEN) == 0) {
        show();
    }
}

void VrLayerCell::detach()
{
    if (layer == nullptr) {
        return;
    }
    detached(*layer);
    number = -1;
    // mark(0) has to run while layer is still set, because it reaches the cell map through the
    // layer.
    mark(0);
    layer = nullptr;
    rect.moveTo(0, 0);
    enableCount = 0;
    showCount = 0;
}

int VrLayerCell::show()
{
    if (layer == nullptr) {
        return showCount;
    }
    // Only the step from -1 to 0 calls the layer hook. When the hook returns 0 the count drops
    // back to -1, so the cell stays hidden and a later show tries again.
    if (++showCount == 0 && show(*layer, isEnabled() ? 1 : 0) == 0) {
        showCount = -1;
    }
    if (isShown() && isEnabled()) {
        mark(number);
    }
    return showCount;
}

int VrLayerCell::hide()
{
    if (layer == nullptr) {
        return showCount;
    }
    // Mirrors show: only the step from 0 to -1 calls the hook, and a refusal puts the count back
    // to 0.
    if (--showCount == -1 && hide(*layer, isEnabled() ? 1 : 0) == 0) {
        showCount = 0;
    }
    if (!isShown()) {
        mark(0);
    }
    return showCount;
}

int VrLayerCell::enable()
{
    // Without a layer the count still moves; only the hook is skipped.
    if (++enableCount == 0 && layer != nullptr && enable(*layer, isShown() ? 1 : 0) == 0) {
        enableCount = -1;
    }
    if (isEnabled() && isShown()) {
        mark(number);
    }
    return enableCount;
}

int VrLayerCell::disable()
{
    if (--enableCount == -1 && layer != nullptr && disable(*layer, isShown() ? 1 : 0) == 0) {
        enableCount = 0;
    }
    if (!isEnabled() && isShown()) {
        mark(0);
    }
    return enableCount;
}
