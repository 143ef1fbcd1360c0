// BombardmentCutIn: the final scenario's timed picture sequence of a
// bombardment, about 22.5 seconds on layers 20 (background), 21 (effects,
// index 18 transparent) and 22 (the screen frame) of "layerView". A table
// of keyframe rows copies blocks of 25 preloaded pictures into the two
// picture layers; rows are grouped up to a row with a duration, whose
// layer, sound, brightness effect and hold rule the group. Everything runs
// on the scenario thread; input and the quit event do not end it.
#pragma once

#include "vr/VrVSurface.h"

class VrLayerViewHandle;
class VrScenario;

class BombardmentCutIn {
public:
    static constexpr int kRows = 100;
    static constexpr int kFields = 12;
    static constexpr int kSprites = 25;

    // Fields of a row.
    enum Field {
        LAYER, SPRITE, DEST_X, DEST_Y, SOURCE_X, SOURCE_Y, WIDTH, HEIGHT, KEYED, SOUND, DURATION, EFFECT
    };

    // A sprite starts as a 16 x 16 surface until its picture is loaded.
    class Sprite : public VrVSurface {
    public:
        Sprite() : VrVSurface(16, 16) {}
    };

    BombardmentCutIn();

    // setUp, every group of rows, hide; returns when the window is hidden.
    void play(VrScenario* c);
    // Layers 20 to 22 set up, the pictures loaded (only when the viewport
    // exists), the table filled, the layers and the window shown.
    void setUp(VrLayerViewHandle& view);
    // The window hidden; layers 20 and 22 cleared.
    void hide(VrLayerViewHandle& view);
    // One row; a row outside the table changes nothing. The last values come
    // as duration, then sound.
    void setRow(int row, int layer, int sprite, int dx, int dy, int sx, int sy, int width, int height, int keyed,
                int duration, int sound, int effect);

    int rows[kRows][kFields];
    Sprite sprites[kSprites];
    int rowCount;

private:
    void drawRow(VrLayerViewHandle& view, const int* row);
};
