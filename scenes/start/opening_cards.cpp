// The card scene of the opening demo: the card's three layers come in, its
// picture fades up, its sprite runs, its special phase plays and it leaves
// by its exit. Times are the card's base B plus the offsets below.
#include "opening_demo.h"

namespace opening {

void Demo::showOpeningCards(const char* code, int width, int height)
{
    stage.loadLayer(6, cardFile(code, "_01.MCG").c_str(), 0, 0, -2, 0, -1, 0);
    // Black bars over the top and bottom 80 rows.
    stage.createTemp(TempSurface::one, 960, 80);
    stage.copyToLayer(6, TempSurface::one, 0, 0, 0, 0, 960, 80, -2);
    stage.copyToLayer(6, TempSurface::one, 0, 400, 0, 0, 960, 80, -2);
    stage.setLayer(8, width, height, 0, 0, width, height, 0, 0, width, height, 0, 0, -1, 0, -1, 0);
    // Temp one is reused: the two bar copies above must come first, because this load replaces the
    // bar surface with the sprite strip.
    stage.loadTemp(TempSurface::one, cardFile(code, "_00.MCG").c_str());
    stage.drawSurface(8, TempSurface::one, 0, 256);
    // Only the strip's first frame, at source x 0, goes into L8; phase 3 later copies frame n from
    // x = n × width.
    stage.copyToLayer(8, TempSurface::one, 0, 0, 0, 0, width, height, -2);
    stage.loadLayer(10, cardFile(code, "_02.MCG").c_str(), 0, 0, -1, 0, -1, 0);
    for (int n : {8, 6, 10}) {
        stage.showLayer(n, 1, -1);
    }
}

void Demo::cardScene(const CardScene& card)
{
    const int b = card.base;
    // A right card gets 1, so L8 and L6 move right while L10 moves left; a left card reverses
    // both.
    const int dir = card.kind == CardKind::right ? 1 : -1;

    // Phase 0: entry.
    r(30) = 0;
    r(32) = 0;
    int t = card.firstT;
    showOpeningCards(card.code, card.width, card.height);
    blankLayer(7, card.panelKey, 0);
    stage.fillLayer(7, 0);
    stage.showLayer(7, 1, -1);
    // Waits for the card's base time; the result is not needed here.
    window(b, card.entryLimit);
    stage.placeLayer(8, card.spriteStartX, card.spriteStartY);
    // L6 starts 160 px to the left. Phase 1 moves it dir × 2 px a frame for frames 0 to 79, 160 px
    // in all. The placement after the loop sets it to 0 in any case.
    stage.placeLayer(6, -160, 0);
    stage.placeLayer(10, card.overlayStartX, 0);
    // r31 is L10's remaining travel: it drops 2 px a frame for frames 0 to 99, 200 px in all.
    r(31) = 200;
    r(32) = 0;
    r(33) = 0;
    r(34) = 0;
    // s8 and s10 gather movement over frames that are not drawn, so a skipped frame's travel is
    // applied on the next drawn frame.
    int s8 = 0;
    int s10 = 0;

    // Phase 1: the card comes in.
    for (;; t += 60) {
        // Frames 0 to 100 run 60 ms apart, starting at firstT.
        const int f = r(30);
        if (f > 100) {
            break;
        }
        const bool even = f % 2 == 0;
        // On even frames r32 counts the level of L8 and L6, reaching 16 at frame 30 and 17 at
        // frame 32. Only then does r33 count L10's level, once per frame, reaching 16 at frame 48.
        // From frame 66, r34 counts L7's level on even frames.
        if (r(32) <= 16 && even) {
            ++r(32);
        } else if (r(32) >= 17) {
            ++r(33);
        }
        if (f > 64 && even && r(33) > 16) {
            ++r(34);
        }
        if (f < 80) {
            s8 += 2;
        }
        if (r(31) > 0) {
            r(31) -= 2;
            s10 += 2;
        }
        if (window(b + t, b + t + 200)) {
            stage.beginUpdate();
            if (r(32) < 16 && even) {
                stage.setLayerBlend(8, r(32), 255);
                stage.setLayerBlend(6, r(32), 255);
            } else if (r(32) >= 17 && r(33) <= 15) {
                stage.setLayerBlend(10, r(33), 255);
            }
            if (f > 64 && even) {
                stage.setLayerBlend(7, r(34), 255);
            }
            stage.moveLayer(8, dir * s8, 0);
            stage.moveLayer(6, dir * s8, 0);
            s8 = 0;
            stage.moveLayer(10, -dir * s10, 0);
            s10 = 0;
            stage.endUpdate(1);
        }
        // Full level is set outside the window, so it is still reached when the frame that hits 16
        // is not drawn.
        if (r(32) == 16 && even) {
            stage.beginUpdate();
            stage.setLayerBlend(8, 16, 255);
            stage.setLayerBlend(6, 16, 255);
            stage.endUpdate(1);
        } else if (r(33) == 16) {
            stage.setLayerBlend(10, 16, 255);
        }
        if (r(34) == 16) {
            stage.setLayerBlend(7, 16, 255);
        }
        r(30) = f + 1;
        quitCheck();
    }
    // Snaps the layers to their end positions, so the result does not depend on how many frames
    // were drawn.
    stage.placeLayer(8, card.spriteFinalX, card.spriteFinalY);
    stage.placeLayer(6, 0, 0);
    stage.placeLayer(10, card.overlayFinalX, 0);

    // Phase 2: the picture.
    const std::string picture = cardFile(card.code, "_03.MCG");
    // L5 gets the card's _04 picture at level 16, behind the others, and L6's entry picture is
    // cleared.
    stage.loadLayer(5, cardFile(card.code, "_04.MCG").c_str(), 0, 0, -2, 16, -1, 0);
    stage.showLayer(5, 1, 16);
    stage.clearLayer(6, 0);
    stage.loadLayer(9, picture.c_str(), card.x3, 30, -2, 0, -1, 0);
    r(32) = 0;
    // L9 rises one level every step2 ms up to lastLevel2, with offsets capped at 999. A step2 of
    // 60 with level 16 gives 17 steps, but a step2 of 100 stops at offset 900 with level 9.
    for (int off = 0; r(32) <= card.lastLevel2 && off <= 999; off += card.step2) {
        if (window(b + 6000 + off, b + 6200 + off)) {
            stage.setLayerBlend(9, r(32), 1);
        }
        ++r(32);
        quitCheck();
    }
    // The faded picture is redrawn on L7 at the same place and L9 is cleared, so the picture stays
    // while L9 is freed.
    stage.drawPicture(7, picture.c_str(), 0, 256);
    stage.loadPicture(7, picture.c_str(), card.x3, 30, 1);
    stage.clearLayer(9, 0);

    // Phase 3: the sprite runs (only before a slide or a frame run).
    if (card.step3 > 0) {
        if (card.special == Special::slide) {
            // slide uses temp two without loading it, so its picture is loaded here; frameRun
            // loads its own.
            stage.loadTemp(TempSurface::two, card.specialPicture);
        }
        r(32) = 0;
        stage.loadTemp(TempSurface::one, cardFile(card.code, "_00.mcg").c_str());
        // Copies sprite frames 0 to 5 from the strip, frame n from source x n × width, until
        // limit3 is passed.
        for (int off = 0; r(32) <= 5 && off <= card.limit3; off += card.step3) {
            if (window(b + 7000 + off, b + 7200 + off)) {
                stage.copyToLayer(8, TempSurface::one, 0, 0, r(32) * card.width, 0, card.width, card.height, -2);
                stage.showLayer(8, 1, -1);
            }
            ++r(32);
            quitCheck();
        }
    }

    specialPhase(card);
    cardExit(card);
}

// Hides and clears the sprite, panel and entry layers, then leaves by the card's exit; L5 and L10
// are left for the exit to handle.
void Demo::cardExit(const CardScene& card)
{
    stage.hideLayer(7, 1);
    stage.hideLayer(8, 1);
    for (int n : {8, 7, 6}) {
        stage.clearLayer(n, 0);
    }
    const int b = card.base;
    switch (card.exit) {
    case CardExit::flashSet: {
        const FlashSet& flashes = variantData(variant).flashSet;
        if (flashes.hideFirst != 0) {
            stage.hideLayer(32, 1);
            stage.drawPicture(32, flashes.pictures[0], 0, 256);
        }
        // These times are absolute rather than offsets from B; each flash's window runs to 54700
        // instead of 200 ms past its start.
        const int times[3] = {45400, 45800, 46200};
        for (int i = 0; i < 3; ++i) {
            if (window(times[i], 54700)) {
                stage.loadPictureKeyed(32, flashes.pictures[i], 0, 0, -2, 1);
            }
        }
        // Waits for 46600. The last picture then goes to L5 in the same update that clears L10 and
        // L32.
        window(46600, 54700);
        stage.beginUpdate();
        stage.loadPictureKeyed(5, flashes.pictures[3], 0, 0, -2, 1);
        stage.clearLayer(10, 0);
        stage.clearLayer(32, 0);
        stage.endUpdate(1);
        break;
    }
    case CardExit::fadeOut:
        r(32) = 16;
        // Levels go from 16 down to 0 in 17 steps of 60 ms. L10 keeps its level until r32 drops
        // below 8, then follows 2 × r32 (14, 12, … 0), so both layers reach 0 together.
        for (int off = 0; r(32) >= 0 && off <= 999; off += 60) {
            if (window(b + 12500 + off, b + 12700 + off)) {
                stage.beginUpdate();
                stage.setLayerBlend(5, r(32), 1);
                if (r(32) < 8) {
                    stage.setLayerBlend(10, 2 * r(32), 1);
                }
                stage.endUpdate(1);
            }
            --r(32);
            quitCheck();
        }
        // The loop leaves r32 at -1, so L10 is forced to 0 and r32 is reset.
        stage.setLayerBlend(10, 0, 1);
        r(32) = 0;
        break;
    case CardExit::white:
        stage.loadLayer(32, "dat\\opening\\WHITE.mcg", 0, 0, -2, 0, -1, 0);
        r(32) = 0;
        // WHITE fades up on L32 in 17 steps of 60 ms from B + 11500.
        for (int off = 0; r(32) <= 16 && off <= 999; off += 60) {
            if (window(b + 11500 + off, b + 11700 + off)) {
                stage.beginUpdate();
                stage.setLayerBlend(32, r(32), 1);
                stage.endUpdate(1);
            }
            ++r(32);
            quitCheck();
        }
        stage.setLayerBlend(32, 16, 1);
        // While L32 covers everything, the layers under it are cleared and the white is moved onto
        // L5, so hiding L32 changes nothing visible.
        for (int n : {5, 6, 7, 8, 10}) {
            stage.clearLayer(n, 0);
        }
        stage.loadLayer(5, "dat\\opening\\WHITE.mcg", 0, 0, -2, 0, -1, 0);
        stage.showLayer(5, 1, 16);
        stage.hideLayer(32, 1);
        break;
    }
}

}  // namespace opening
