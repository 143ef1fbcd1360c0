// The opening demo: about 138 seconds of pictures on "layerView", timed
// against a clock that starts with track 2 of the CD. The shared frame is in
// opening_demo.cpp, the card scenes in opening_cards.cpp, each variant's own
// data in opening_variants.cpp and its special phases, collage and final
// pictures in opening_phases.cpp.
#pragma once

#include <string>

#include "platform/win32_types.h"
#include "stage.h"

class VrScenario;
class VrTimekeeper;

// Shows the demo once; the result is 0 and callers ignore it. An abort by
// the player ends it quietly; the quit event leaves it by
// ExitScenarioException, without the end steps.
int playOpeningDemo(VrScenario* context);

// SYSREG_DEMO_VARIANT as the demo reads it: 0 before the first showing, 1 to
// 3 the variant whose turn it is; anything else reads as 3.
int demoVariantRegister(VrScenario* context);
// The value stored after a showing of `variant`.
int nextDemoVariant(int variant);

namespace opening {

// Which way a card's sprite and picture come in during phase 1.
enum class CardKind { right, left };
enum class Special { slide, frameRun, zoomA, zoomB, zoomC, path };
enum class CardExit { flashSet, fadeOut, white };

struct CardScene {
    const char* code;   // "05": files "dat\opening\OP05_..."
    int base;           // B
    int firstT;         // t of phase 1's first frame (50 for the second variant's first card)
    int entryLimit;
    int width;          // one frame of the sprite strip
    int height;
    CardKind kind;
    int spriteStartX, spriteStartY, spriteFinalX, spriteFinalY;
    int overlayStartX, overlayFinalX;
    int panelKey;
    int x3;             // phase 2's picture x
    int step2;          // phase 2's step, ms
    int lastLevel2;     // phase 2's last level of L9
    int step3;          // phase 3's step, ms; 0: no phase 3
    int limit3;
    Special special;
    int frameX, frameY; // a frame run's position
    const char* specialPicture;  // the special phase's "_05.mcg" picture
    CardExit exit;
};

struct FlashSet {
    int hideFirst;                 // the second variant hides L32 and gives it X1's colours
    const char* pictures[4];       // X1-X3 on L32, X4 on L5
};

struct CollagePiece {
    const char* file;
    int x, y;
};

struct Collage {
    const char* background;
    int backgroundStep;            // pixels a frame
    int pieceStep;
    int backgroundUp;              // 1: up; 0: left
    int piecesUp;
    const CollagePiece* pieces;    // L14 to L28
    const char* flashColours;
    const char* flashes[3];        // F1-F3
};

struct Variant {
    CardScene cards[3];
    FlashSet flashSet;
    Collage collage;
};

// Variant 1, 2, or any other value (the third).
const Variant& variantData(int variant);
// Card 15's path: the sprite's positions for r32 = 4 to 48.
extern const int kPath[45][2];

// The running showing: context, stage, clock, and the counter registers.
class Demo {
public:
    Demo(VrScenario* context, StartStage& stage, VrTimekeeper& clock, int variant);

    VrScenario* context;
    StartStage& stage;
    VrTimekeeper& clock;
    int variant;

    // Integer register n (r30 to r34 are the demo's counters).
    LONG& r(int n);
    // The timekeeper's window: 1 when the step is to be done now.
    bool window(int from, int to);
    // The engine's quit event, tested without waiting: ExitScenarioException.
    void quitCheck();
    // A blank 640 x 480 layer of palette index 0.
    void blankLayer(int layer, int key, int level);
    std::string cardFile(const char* code, const char* suffix) const;

    void introduction();
    void titlePicture();
    void cardScene(const CardScene& card);
    void showOpeningCards(const char* code, int width, int height);
    void specialPhase(const CardScene& card);
    void cardExit(const CardScene& card);
    void sharedSequences();
    void collage();
    void finalPicture();
    void finalFade();

private:
    void slide(const CardScene& card);
    void frameRun(const CardScene& card);
    void zoomA(const CardScene& card);
    void zoomB(const CardScene& card);
    void zoomC(const CardScene& card);
    void path(const CardScene& card);
    void crossFade(int from, bool up);
};

}  // namespace opening
