// The variants' own sequences: the special phase of each card (slide, frame
// run, three zooms, the path), the collage and the final pictures. Every
// step lies in its window of the timekeeper and advances its counters
// whether or not it was drawn. Copies that reach past a surface's edge are
// clipped by the surface copy itself.
#include <algorithm>

#include "opening_demo.h"

namespace opening {

// Runs after phase 3, from B + 7000, and the card's special kind chooses the sequence.
void Demo::specialPhase(const CardScene& card)
{
    switch (card.special) {
    case Special::slide:
        slide(card);
        break;
    case Special::frameRun:
        frameRun(card);
        break;
    case Special::zoomA:
        zoomA(card);
        break;
    case Special::zoomB:
        zoomB(card);
        break;
    case Special::zoomC:
        zoomC(card);
        break;
    case Special::path:
        path(card);
        break;
    }
}

void Demo::slide(const CardScene& card)
{
    const int b = card.base;
    r(32) = 0;
    int v = 0;
    // Each step grows v by 8 × r32 + 20 (20, 28, 36, …), so after step i it is (i + 1)(4i + 20).
    // That is 1920 at i = 19, and 2100 at i = 20 ends the loop after 21 steps.
    for (int i = 0; v <= 1920; ++i) {
        v += 8 * r(32) + 20;
        if (window(b + 7000 + 60 * i, b + 7200 + 60 * i)) {
            stage.beginUpdate();
            // L8 is moved by the whole of v each step, so the sprite speeds up. L7 receives temp
            // two's first v columns at x 640 − v, so the picture slides in from the right edge.
            stage.moveLayer(8, -v, 0);
            stage.copyToLayer(7, TempSurface::two, 640 - v, 0, 0, 0, v, 480, 0);
            stage.showLayer(7, 16, 1);
            stage.endUpdate(1);
        }
        ++r(32);
        quitCheck();
    }
}

void Demo::frameRun(const CardScene& card)
{
    const int b = card.base;
    stage.loadTemp(TempSurface::two, card.specialPicture);
    r(32) = 0;
    stage.drawSurface(7, TempSurface::two, 0, 145);
    // 24 steps 100 ms apart, with r32 running 0 to 23: frames 0 to 8 of the 240 × 240 strip are
    // copied to frameX, frameY.
    for (int off = 0; r(32) <= 23 && off <= 2499; off += 100) {
        if (window(b + 7000 + off, b + 7200 + off)) {
            const int n = r(32);
            stage.beginUpdate();
            if (n <= 8) {
                stage.copyToLayer(7, TempSurface::two, card.frameX, card.frameY, 240 * n, 0, 240, 240, -2);
                if (n <= 6) {
                    stage.showLayer(7, 1, -1);
                }
            }
            if (n >= 7) {
                // L7 and L8 fade out together: n = 7 gives 16 and n = 23 gives 0.
                stage.setLayerBlend(7, 23 - n, 1);
                stage.setLayerBlend(8, 23 - n, 1);
            }
            stage.endUpdate(1);
        }
        ++r(32);
        quitCheck();
    }
}

void Demo::zoomA(const CardScene& card)
{
    const int b = card.base;
    stage.loadTemp(TempSurface::one, cardFile(card.code, "_00.mcg").c_str());
    stage.loadTemp(TempSurface::two, card.specialPicture);
    int t = 0;
    int h = 194;
    int w = 142;
    r(32) = 0;
    // h and w stay at 194 × 142 for steps 0 to 10. From step 11 they grow by 3n − 15 and 6n − 30,
    // so step 11 gives 212 × 178. w passes 1920 at step 30 (2002), ending the loop after 31 steps;
    // h is capped at 822 from step 26.
    while (w <= 1920) {
        const int n = r(32);
        if (n > 10) {
            h = std::min(h + 3 * n - 15, 822);
            w += 6 * n - 30;
        }
        if (window(b + 7000 + t, b + 7200 + t)) {
            stage.beginUpdate();
            if (n > 10) {
                // The picture's bottom stays on the screen's bottom (y = 480 − h), and the copy
                // takes w columns from source x 1920 − w.
                stage.copyToLayer(7, TempSurface::two, 0, 480 - h, 1920 - w, 0, w, h, 0);
                stage.showLayer(7, 1, -1);
                if (n >= 12 && n <= 28) {
                    // The sprite fades from 16 to 0 over steps 12 to 28.
                    stage.setLayerBlend(8, 28 - n, 1);
                }
            }
            if (n <= 10 && n % 2 == 0) {
                // Even steps 0 to 10 show sprite frames 1 to 6 of the 33 × 43 strip: n = 0 takes
                // source x 33 and n = 10 takes 198.
                stage.copyToLayer(8, TempSurface::one, 0, 0, 33 * (n / 2 + 1), 0, 33, 43, -2);
                stage.showLayer(8, 1, -1);
            }
            stage.endUpdate(1);
        }
        ++r(32);
        t += 60;
        quitCheck();
    }
}

void Demo::zoomB(const CardScene& card)
{
    const int b = card.base;
    stage.loadTemp(TempSurface::one, cardFile(card.code, "_00.mcg").c_str());
    stage.loadTemp(TempSurface::two, card.specialPicture);
    int t = 0;
    int h = 260;
    int w = 202;
    r(32) = 0;
    // Steps 10 and 11 grow by fixed amounts, later steps by 2n and 3n, with h capped at 786. w
    // reaches 1201 at step 27 and 1285 at step 28, so the loop ends after step 28.
    while (w <= 1209) {
        const int n = r(32);
        if (n == 10) {
            h += 20;
            w += 30;
        } else if (n == 11) {
            h += 22;
            w += 33;
        } else if (n >= 12) {
            h = std::min(h + 2 * n, 786);
            w += 3 * n;
        }
        if (window(b + 7000 + t, b + 7200 + t)) {
            stage.beginUpdate();
            if (n <= 11) {
                stage.copyToLayer(8, TempSurface::one, 0, 0, 66 * n, 0, 66, 60, -2);
                stage.showLayer(8, 1, -1);
            }
            if (n >= 10) {
                // Anchored at the bottom right: the picture's top-left w × h goes to (640 − w, 480
                // − h).
                stage.copyToLayer(7, TempSurface::two, 640 - w, 480 - h, 0, 0, w, h, 0);
                stage.showLayer(7, 1, -1);
            }
            if (n >= 12 && n <= 28) {
                // Step 12 gives 14 and step 26 gives 0.
                stage.setLayerBlend(8, 26 - n, 1);
            }
            stage.endUpdate(1);
        }
        ++r(32);
        t += 60;
        quitCheck();
    }
}

void Demo::zoomC(const CardScene& card)
{
    const int b = card.base;
    stage.loadTemp(TempSurface::one, cardFile(card.code, "_00.mcg").c_str());
    stage.loadTemp(TempSurface::two, card.specialPicture);
    int t = 0;
    int h = 109;
    int w = 121;
    r(32) = 0;
    // Steps 0 to 5 and from 8 on change h and w by 3n − 3 and 6n − 6, so step 0 shrinks them by 3
    // and 6. Steps 6 and 7 use fixed amounts. h passes 900 at step 24 (934), ending the loop after
    // 25 steps; w is capped at 1295.
    while (h <= 900) {
        const int n = r(32);
        if (n == 6) {
            h += 15;
            w += 30;
        } else if (n == 7) {
            h += 18;
            w += 36;
        } else {
            h += 3 * n - 3;
            w = std::min(w + 6 * n - 6, 1295);
        }
        if (window(b + 7000 + t, b + 7200 + t)) {
            stage.beginUpdate();
            auto frame = [&](int sourceX) {
                stage.copyToLayer(8, TempSurface::one, 0, 0, sourceX, 0, 54, 73, -2);
            };
            auto zoom = [&]() {
                stage.copyToLayer(7, TempSurface::two, 0, 480 - h, 878 - w, 0, w, h, -1);
                stage.showLayer(7, 1, -1);
            };
            // Frames 0 to 2 come on steps 0, 2 and 4 (source 0, 54, 108), and frames 3 to 5 on
            // steps 6 to 8 as L8 steps right. Frames 6 and 7 come on steps 9 and 10 as the sprite
            // starts to climb. Steps 1, 3 and 5 draw nothing.
            if (n == 0 || n == 2 || n == 4) {
                frame(54 * n / 2);
            } else if (n >= 6 && n <= 8) {
                frame(162 + 54 * (n - 6));
                stage.moveLayer(8, 10, 0);
            } else if (n == 9) {
                // The zoom first appears at step 9, when h has reached 214 and w 331.
                zoom();
                frame(324);
                stage.moveLayer(8, 15, -30);
            } else if (n == 10) {
                zoom();
                frame(378);
                stage.moveLayer(8, 18, -36);
            } else if (n >= 11) {
                zoom();
                // From step 11 only the sprite moves, by (3n − 3, 6 − 6n); step 11 moves it 30
                // right and 60 up.
                stage.moveLayer(8, 3 * n - 3, 6 - 6 * n);
            }
            stage.endUpdate(1);
        }
        ++r(32);
        t += 60;
        quitCheck();
    }
}

void Demo::path(const CardScene& card)
{
    const int b = card.base;
    stage.loadTemp(TempSurface::one, cardFile(card.code, "_00.mcg").c_str());
    stage.loadTemp(TempSurface::two, card.specialPicture);
    int t = 0;
    r(32) = 0;
    while (r(32) <= 49) {
        const int n = r(32);
        if (window(b + 7000 + t, b + 7200 + t)) {
            stage.beginUpdate();
            // Steps 0 and 2 show frames 1 and 2 (source 62 and 124); steps 1, 3 and 49 draw
            // nothing.
            if (n == 0 || n == 2) {
                stage.copyToLayer(8, TempSurface::one, 0, 0, n == 0 ? 62 : 124, 0, 62, 60, -2);
                stage.showLayer(8, 1, -1);
            } else if (n >= 4 && n <= 48) {
                const int x = kPath[n - 4][0];
                const int y = kPath[n - 4][1];
                // n % 4 cycles the source x through 186, 248, 310 and 372 as a four-frame loop,
                // while kPath[n − 4] gives the position for steps 4 to 48.
                stage.copyToLayer(8, TempSurface::one, 0, 0, 62 * (n % 4 + 3), 0, 62, 60, -2);
                stage.showLayer(8, 1, -1);
                stage.placeLayer(8, x, y);
                // L7 takes a 246 × 182 piece of the picture, placed 92 px left of and 61 px above
                // the sprite, so it follows the sprite.
                stage.copyToLayer(7, TempSurface::two, x - 92, y - 61, 0, 0, 246, 182, 0);
                stage.showLayer(7, 1, -1);
                if (n >= 32) {
                    // L7 fades from 16 at step 32 to 0 at step 48.
                    stage.setLayerBlend(7, 48 - n, 1);
                }
            }
            stage.endUpdate(1);
        }
        ++r(32);
        t += 60;
        quitCheck();
    }
}

namespace {

// The frame from which each of the fifteen pieces, L14 to L28, snaps to full level: every 10
// frames from frame 6, with the last one 8 frames later.
constexpr int kPieceFrom[15] = {6, 16, 26, 36, 46, 56, 66, 76, 86, 96, 106, 116, 126, 136, 144};

}  // namespace

void Demo::collage()
{
    const Collage& c = variantData(variant).collage;
    stage.loadLayer(13, c.background, 0, 0, -2, 0, -1, 0);
    for (int i = 0; i < 15; ++i) {
        // c.pieces must hold 15 entries, one for each of L14 to L28.
        stage.loadLayer(14 + i, c.pieces[i].file, c.pieces[i].x, c.pieces[i].y, -2, 0, -1, 0);
    }
    for (int n = 13; n <= 28; ++n) {
        stage.showLayer(n, 1, -1);
    }
    window(82850, 96250);

    r(32) = 0;
    r(33) = 0;
    r(30) = 0;
    int g = 0;
    int backgroundShift = 0;
    int pieceShift = 0;
    int nextPiece = 0;
    // Each flash redraws L32 from the flash colours, then keys the flash picture onto it.
    auto flash = [&](const char* picture) {
        stage.drawPicture(32, c.flashColours, 0, 256);
        stage.loadPictureKeyed(32, picture, 0, 0, -2, 1);
    };
    for (int t = 0;; t += 91) {
        const int f = r(30);
        // The loop ends after frame 157, or once the third flash has been set.
        if (f > 157 || r(33) > 2) {
            break;
        }
        pieceShift += c.pieceStep;
        backgroundShift += c.backgroundStep;
        // Unlike the other sequences, each frame's window here is 1000 ms long.
        if (window(82850 + t, 83850 + t)) {
            stage.beginUpdate();
            // The background level and the piece count advance only on drawn frames. The
            // background rises 0, 2, … 16 over nine drawn frames, and at most one piece comes up
            // per drawn frame.
            if (g <= 16) {
                stage.setLayerBlend(13, g, 1);
                g += 2;
            }
            if (nextPiece < 15 && f >= kPieceFrom[nextPiece]) {
                stage.setLayerBlend(14 + nextPiece, 16, 1);
                ++nextPiece;
            }
            if (f < 148) {
                if (c.backgroundUp != 0) {
                    stage.moveLayer(13, 0, -backgroundShift);
                } else {
                    stage.moveLayer(13, -backgroundShift, 0);
                }
                backgroundShift = 0;
                // Pieces gather their shift from frame 0, so the travel of frames 0 to 3 is
                // applied at the first drawn frame from 4 on.
                if (f >= 4) {
                    for (int n = 14; n <= 28; ++n) {
                        if (c.piecesUp != 0) {
                            stage.moveLayer(n, 0, -pieceShift);
                        } else {
                            stage.moveLayer(n, -pieceShift, 0);
                        }
                    }
                    pieceShift = 0;
                }
            }
            // At 91 ms a frame, the three flashes fall due at frames 147, 151 and 155. Because the
            // check sits inside the window, a flash missed there is set on the next drawn frame.
            if (t >= 13300 && r(33) == 0) {
                flash(c.flashes[0]);
                r(33) = 1;
            } else if (t > 13699 && r(33) == 1) {
                flash(c.flashes[1]);
                r(33) = 2;
            } else if (t > 14099 && r(33) == 2) {
                flash(c.flashes[2]);
                r(33) = 3;
            }
            stage.endUpdate(1);
        }
        r(30) = f + 1;
        quitCheck();
    }
}

void Demo::crossFade(int from, bool up)
{
    // Moves r32 from its current value to 17 or to -1, one step every 90 ms from `from`, and
    // always on L10.
    for (int off = 0; up ? r(32) <= 16 : r(32) >= 0; off += 90) {
        if (window(from + off, from + off + 200)) {
            stage.setLayerBlend(10, r(32), 1);
        }
        r(32) += up ? 1 : -1;
        quitCheck();
    }
}

void Demo::finalPicture()
{
    if (variant == 1) {
        r(32) = 0;
        r(33) = 0;
        stage.beginUpdate();
        for (int n : {10, 8, 6}) {
            stage.setLayerBlend(n, 0, 255);
        }
        // OP28_00 starts 240 px above the top on L5, in the same update that sets L10, L8 and L6
        // to level 0.
        stage.loadLayer(5, "dat\\opening\\OP28_00.mcg", 0, -240, -2, 0, -1, 0);
        stage.showLayer(5, 1, 16);
        stage.endUpdate(19);
        int shift = 0;
        // 121 steps 100 ms apart move L5 down 2 px each, and shift carries a skipped step's travel
        // to the next drawn one.
        for (int i = 0; i <= 120; ++i) {
            shift += 2;
            if (window(111850 + 100 * i, 112050 + 100 * i)) {
                stage.moveLayer(5, 0, shift);
                shift = 0;
            }
            r(32) = i + 1;
            quitCheck();
        }
        return;
    }

    if (variant == 2) {
        stage.beginUpdate();
        for (int n : {10, 8, 6}) {
            stage.setLayerBlend(n, 0, 255);
        }
        stage.loadLayer(5, "dat\\opening\\OP30_01.mcg", 0, 0, -2, 16, -1, 0);
        stage.showLayer(5, 1, 16);
        stage.endUpdate(20);
        r(32) = 0;
        // r33 is the spacing between picture changes (1600 ms), and r30 holds the start time of
        // the current change.
        r(33) = 1600;
        r(30) = 111850;
        stage.loadLayer(10, "dat\\opening\\OP30_02.mcg", 0, 0, -2, 0, -1, 0);
        stage.showLayer(10, 1, -1);
        crossFade(111850, true);
        static constexpr struct {
            int layer;
            const char* file;
        } kPictures[7] = {
            {5, "dat\\opening\\OP30_03.mcg"},  {10, "dat\\opening\\OP30_04.mcg"}, {5, "dat\\opening\\OP30_05.mcg"},
            {10, "dat\\opening\\OP30_06.mcg"}, {5, "dat\\opening\\OP30_07.mcg"},  {10, "dat\\opening\\OP30_08.mcg"},
            {5, "dat\\opening\\OP30_09.mcg"},
        };
        for (const auto& p : kPictures) {
            r(30) += r(33);
            const int from = r(30);
            // An L5 picture is loaded under L10 while L10 is at full level, then L10 fades from 15
            // to 0 to reveal it. An L10 picture is loaded while L10 is at 0 and fades up from 1 to
            // 16. Each fade of 16 steps of 90 ms fits its 1600 ms slot.
            const bool up = p.layer == 10;  // L10 comes up over a picture of its own
            r(32) = up ? 1 : 15;
            stage.loadPicture(p.layer, p.file, 0, 0, 1);
            crossFade(from, up);
        }
        stage.hideLayer(10, 1);
        return;
    }

    // Any other variant pans OP00_00 on L5. It moves right 4 px a step until x passes -190 (166
    // steps, to -186), then left 3 and up 6 until x drops below -350 (55 steps, to -351, y -388).
    // Last it moves right 5 and up 1 until x passes -129 (45 steps, to -126, y -433): 266 steps of
    // 60 ms.
    int t = 0;
    r(32) = 0;
    r(33) = 0;
    stage.beginUpdate();
    for (int n : {6, 7, 8, 9, 10, 32}) {
        stage.clearLayer(n, 0);
    }
    stage.loadLayer(5, "dat\\opening\\OP00_00.mcg", -850, -58, -2, 16, -1, 0);
    stage.showLayer(5, 1, 16);
    stage.endUpdate(1);
    int x = -850;
    int y = -58;
    while (r(33) <= 2) {
        if (window(112050 + t, 112250 + t)) {
            // placeLayer sets an absolute position, so a skipped step loses no travel.
            stage.placeLayer(5, x, y);
        }
        switch (r(33)) {
        case 0:
            x += 4;
            y = -58;
            if (x > -190) {
                r(33) = 1;
            }
            break;
        case 1:
            x -= 3;
            y -= 6;
            if (x < -350) {
                r(33) = 2;
            }
            break;
        default:
            x += 5;
            y -= 1;
            if (x > -129) {
                r(33) = 3;
            }
            break;
        }
        t += 60;
        quitCheck();
    }
}

}  // namespace opening
