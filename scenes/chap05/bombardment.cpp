// The bombardment cut-in: its pictures, its keyframe table and the player.
#include "bombardment.h"

#include "frame/commands.h"
#include "platform/user.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrStopwatch.h"

namespace {

// Layer numbers in the layer view. The frame layer gets its picture in setUp and is never drawn to
// by the table.
constexpr int kBackground = 20;
constexpr int kEffects = 21;
constexpr int kFrame = 22;
// Palette index that marks transparent pixels. It is used both to fill an empty effects layer and
// as the key of every keyed row.
constexpr int kEffectKey = 18;

// Indexed by a row's sprite value. For example, slot 0 is the fortress picture the second row
// shows, slot 23 the first background and slot 24 the gun sheet used by gun().
const char* const kSpriteFiles[BombardmentCutIn::kSprites] = {
    "dat\\hougeki\\Fortress.MCG",   "dat\\hougeki\\ChakudanA0.MCG", "dat\\hougeki\\ChakudanA1.MCG",
    "dat\\hougeki\\ChakudanG0.MCG", "dat\\hougeki\\ChakudanG1.MCG", "dat\\hougeki\\HougekiA1.MCG",
    "dat\\hougeki\\HougekiA2.MCG",  "dat\\hougeki\\HougekiA3.MCG",  "dat\\hougeki\\HougekiA4.MCG",
    "dat\\hougeki\\HougekiA5.MCG",  "dat\\hougeki\\HougekiA6.MCG",  "dat\\hougeki\\HougekiA7.MCG",
    "dat\\hougeki\\HougekiA8.MCG",  "dat\\hougeki\\HougekiA9.MCG",  "dat\\hougeki\\HougekiAA.MCG",
    "dat\\hougeki\\HougekiAB.MCG",  "dat\\hougeki\\HougekiAC.MCG",  "dat\\hougeki\\HougekiAD.MCG",
    "dat\\hougeki\\HougekiAE.MCG",  "dat\\hougeki\\HougekiAF.MCG",  "dat\\hougeki\\HougekiAG.MCG",
    "dat\\hougeki\\HougekiB0.MCG",  "dat\\hougeki\\HougekiB1.MCG",  "dat\\hougeki\\HougekiG0.MCG",
    "dat\\hougeki\\Houkou.MCG"};

// Brightness effects, ruled by a group's last row.
enum Effect { NONE = 0, WHITE = 1, WHITE_FADING = 2, BLACK_FADING_IN = 3, FADE_TO_BLACK = 4 };

// One row as setRow takes it: layer, sprite, destination, source, size,
// keyed, duration (ms; 0 joins the next row's group), sound, effect.
struct Row {
    // The fields are ordered as setRow's parameters (duration before sound), not as the Field enum
    // (SOUND before DURATION); setRow stores each value by name, so the order of one does not bind
    // the other.
    int layer, sprite, dx, dy, sx, sy, width, height, keyed, duration, sound, effect;
};

// The picture band: every layer holds a 640 x 315 surface and shows it at y 72.
constexpr int W = 640, H = 315;

// The gun's cells of "Houkou.MCG", 100 x 80, column by column.
constexpr Row gun(int n, int duration, int sound)
{
    // Cell n is at column n / 5 and row n % 5. For example, n = 7 gives source (100, 160). Every
    // cell is drawn keyed at (227, 109).
    return {kEffects, 24, 227, 109, 100 * (n / 5), 80 * (n % 5), 100, 80, 1, duration, sound, NONE};
}
// A whole picture.
constexpr Row whole(int layer, int sprite, int keyed, int duration, int sound = 0, int effect = NONE)
{
    // Copies the full 640 x 315 picture to (0, 0).
    return {layer, sprite, 0, 0, 0, 0, W, H, keyed, duration, sound, effect};
}

// Rows with duration 0 join the next row's group. The first two rows therefore draw sprite 23 and
// then sprite 0 in one update, and the second row's 3000 ms hold, sound 122 and fade-in rule that
// group. Rows with sprite -1 draw nothing and only hold.
constexpr Row kTable[] = {
    whole(kBackground, 23, 0, 0),
    whole(kBackground, 0, 1, 3000, 122, BLACK_FADING_IN),
    {kBackground, -1, 0, 0, 0, 0, 0, 0, 1, 3000, 0, NONE},
    gun(0, 315, 84), gun(1, 315, 84), gun(2, 315, 84), gun(3, 315, 84), gun(4, 315, 0), gun(5, 315, 0),
    gun(6, 100, 123), gun(7, 100, 0), gun(8, 100, 0), gun(9, 100, 0), gun(10, 100, 0), gun(11, 100, 0),
    gun(12, 100, 0), gun(13, 100, 0), gun(14, 100, 0), gun(15, 100, 0), gun(16, 100, 0), gun(17, 100, 0),
    gun(18, 100, 0), gun(19, 100, 0), gun(20, 100, 0),
    gun(21, 200, 0), gun(22, 200, 0), gun(23, 200, 0), gun(24, 200, 0), gun(25, 200, 0), gun(26, 200, 0),
    gun(27, 200, 0),
    // The blast grows over the whole view.
    whole(kEffects, 5, 1, 100, 80), whole(kEffects, 6, 1, 100), whole(kEffects, 7, 1, 100),
    whole(kEffects, 8, 1, 100), whole(kEffects, 9, 1, 100), whole(kEffects, 10, 1, 100),
    whole(kEffects, 11, 1, 100), whole(kEffects, 12, 1, 100), whole(kEffects, 13, 1, 100),
    whole(kEffects, 14, 1, 100), whole(kEffects, 15, 1, 100), whole(kEffects, 16, 1, 100),
    whole(kEffects, 17, 1, 100), whole(kEffects, 18, 1, 100), whole(kEffects, 19, 1, 100),
    whole(kEffects, 20, 1, 500),
    // The shells land.
    whole(kBackground, 3, 0, 1500),
    whole(kEffects, 1, 0, 100),
    whole(kEffects, 2, 0, 100),
    {kEffects, -1, 0, 0, 0, 0, W, H, 0, 2000, 74, WHITE},
    whole(kBackground, 4, 0, 2000, 115, WHITE_FADING),
    {kBackground, -1, 0, 0, 0, 0, 0, 0, 1, 2000, 0, NONE},
    {kBackground, -1, 0, 0, 0, 0, W, H, 0, 1000, 0, FADE_TO_BLACK},
    {kBackground, -1, 0, 0, 0, 0, 0, 0, 1, 1000, 0, NONE},
};
// 55 rows fit within kRows (100); rows past that would be dropped silently by setRow.
static_assert(sizeof kTable / sizeof kTable[0] == 55);

} // namespace

// All 100 rows start zeroed, and play reads only the first rowCount of them.
BombardmentCutIn::BombardmentCutIn() : rows{}, rowCount(0) {}

void BombardmentCutIn::setRow(int row, int layer, int sprite, int dx, int dy, int sx, int sy, int width, int height,
                              int keyed, int duration, int sound, int effect)
{
    // Out-of-range rows are ignored rather than clamped.
    if (row < 0 || row >= kRows) {
        return;
    }
    int* r = rows[row];
    r[LAYER] = layer;
    r[SPRITE] = sprite;
    r[DEST_X] = dx;
    r[DEST_Y] = dy;
    r[SOURCE_X] = sx;
    r[SOURCE_Y] = sy;
    r[WIDTH] = width;
    r[HEIGHT] = height;
    r[KEYED] = keyed;
    r[DURATION] = duration;
    r[SOUND] = sound;
    r[EFFECT] = effect;
}

void BombardmentCutIn::setUp(VrLayerViewHandle& view)
{
    VrLayerViewport* target = view.target;
    // Every layer: source 640 x 315 held at (0, 72) and shown there.
    auto setLayer = [&view](int layer, int key) {
        // The key passed here differs per layer: 144 for the frame, kEffectKey for effects, and -2
        // for the background, the same -2 that drawRow passes for an unkeyed row.
        view.setLayer(layer, W, H, 0, 72, W, H, 0, 72, W, H, 0, 72, key, 16, -1, 0);
    };
    setLayer(kFrame, 144);
    if (target != nullptr) {
        target->create(kFrame, "dat\\mainframeCenter.mcg", 1, 0, 0, 0, 0, 0, 0, -2, -1);
    }
    setLayer(kEffects, kEffectKey);
    if (target != nullptr) {
        // Filling with the key index leaves the effects layer fully transparent over the
        // background.
        target->fillLayerRect(kEffects, kEffectKey, nullptr, 1);
    }
    setLayer(kBackground, -2);
    if (target != nullptr) {
        target->fillLayerRect(kBackground, 0, nullptr, 1);
    }
    // Without the viewport there is no layer to draw the pictures into:
    // they stay unloaded (drawRow draws nothing then) and the sequence keeps
    // only its timing and its sounds.
    if (target != nullptr) {
        for (int slot = 0; slot < kSprites; ++slot) {
            sprites[slot].loadResource(kSpriteFiles[slot], nullptr);
        }
    }
    // The table is copied into rows on every setUp, so rowCount ends at 55 each time.
    int n = 0;
    for (const Row& r : kTable) {
        setRow(n++, r.layer, r.sprite, r.dx, r.dy, r.sx, r.sy, r.width, r.height, r.keyed, r.duration, r.sound,
               r.effect);
    }
    rowCount = n;
    for (int layer : {kBackground, kEffects, kFrame}) {
        view.showLayer(layer, 1, -1);
    }
    if (target != nullptr && target->handle != nullptr && IsWindow(target->handle)) {
        ShowWindow(target->handle, SW_SHOWNORMAL);
    }
}

void BombardmentCutIn::hide(VrLayerViewHandle& view)
{
    VrLayerViewport* target = view.target;
    if (target != nullptr && target->handle != nullptr && IsWindow(target->handle)) {
        ShowWindow(target->handle, SW_HIDE);
    }
    if (target != nullptr) {
        // The effects layer is not cleared here; it keeps whatever the last drawn row left on it.
        target->clearLayer(kBackground, 0);
        target->clearLayer(kFrame, 0);
    }
}

void BombardmentCutIn::drawRow(VrLayerViewHandle& view, const int* row)
{
    if (view.target != nullptr) {
        // The effect layer is cleared before every drawn row, whatever the
        // row's own layer.
        view.target->fillLayerRect(kEffects, kEffectKey, nullptr, 1);
    }
    const int slot = row[SPRITE];
    VrVSurface* surface = view.layerSurface(row[LAYER]);
    VrLayerSurface* layer = view.layer(row[LAYER]);
    if (slot < 0 || slot >= kSprites || surface == nullptr || layer == nullptr) {
        return;
    }
    const Sprite& sprite = sprites[slot];
    // A keyed row treats kEffectKey pixels as transparent; an unkeyed row copies every pixel.
    sprite.drawTo(*surface, row[DEST_X], row[DEST_Y], row[SOURCE_X], row[SOURCE_Y], row[WIDTH], row[HEIGHT],
                  row[KEYED] != 0 ? kEffectKey : -2);
    // Later brightness changes start from these colours.
    surface->copyPalette(sprite);
    // The layer takes the surface's palette too, so the brightness fades in play work on the
    // picture that was just drawn.
    layer->palette.copyFrom(*surface);
    view.target->invalidateLayer(row[LAYER], 0);
}

void BombardmentCutIn::play(VrScenario* c)
{
    VrLayerViewHandle view("layerView");
    setUp(view);
    // i advances only inside the do-while, one group per pass of the outer loop.
    for (int i = 0; i < rowCount;) {
        VrStopwatch group;
        view.beginUpdate();
        const int* last = nullptr;
        // Collects rows up to and including the first row whose duration is nonzero, or up to the
        // end of the table. For example, starting at i = 0 the loop reads rows 0 and 1, and i
        // leaves at 2.
        do {
            last = rows[i++];
            if (last[SPRITE] != -1) {
                drawRow(view, last);
            }
        } while (last[DURATION] == 0 && i < rowCount);
        // The brightness effect is applied to the layer of the last row only, even when earlier
        // rows of the group drew to another layer.
        const int layer = last[LAYER];
        // WHITE and WHITE_FADING raise brightness to 200 before endUpdate, so the group first
        // appears bright. WHITE stays there, while WHITE_FADING fades back to 100 after the
        // update.
        if (last[EFFECT] == WHITE || last[EFFECT] == WHITE_FADING) {
            view.fadeLayerBrightness(layer, 200, 1, 0);
        } else if (last[EFFECT] == BLACK_FADING_IN) {
            // BLACK_FADING_IN shows the group from brightness 0 and then rises to 100.
            view.fadeLayerBrightness(layer, 0, 1, 0);
        }
        if (last[SOUND] != 0) {
            playSE(c, last[SOUND], 0);
        }
        view.endUpdate(1);
        if (last[EFFECT] == WHITE_FADING) {
            view.fadeLayerBrightness(layer, 100, 100, 20);
        } else if (last[EFFECT] == BLACK_FADING_IN) {
            view.fadeLayerBrightness(layer, 100, 25, 10);
        } else if (last[EFFECT] == FADE_TO_BLACK) {
            // FADE_TO_BLACK shows the group at its current brightness and only then fades to 0.
            view.fadeLayerBrightness(layer, 0, 25, 10);
        }
        // The stopwatch starts before the group's drawing, so the hold is counted from the start
        // of the group. A negative duration holds for 0 ms.
        group.pace(static_cast<DWORD>(last[DURATION] > 0 ? last[DURATION] : 0));
    }
    hide(view);
}
