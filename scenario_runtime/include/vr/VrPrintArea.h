// VrPrintArea: Shift-JIS text written into a rectangle of a surface. Lines
// break at the area's width without beginning with a character of
// `breakChars`, are indented, optionally centred and outlined; a full area
// pages (a hit-return wait, then the area is cleared). Text goes through the
// surface's device context, or in glyph mode glyph by glyph into its pixels
// with 16 palette levels from `colourBase`. A wave file or an animation may
// play while a text is shown.
//
// Print areas are scenario objects of kind 44, named "....Aria".
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrGdiObject.h"
#include "vr/VrHitret.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"
#include "vr/VrString.h"
#include "vr/VrVSurface.h"

class VrAnimationArea;
class VrPrintArea;

// One replacement applied to every text before it is printed.
struct VR_API VrTextReplacement {
    VrString text;
    VrString replacement;
};
class VrWave;
class VrWindow;

// How a print area measures and draws its text. The print area's own face
// (`face` null) is the font selected into its device context; a test or a
// tool may put another in its place.
class VR_API VrPrintFace {
public:
    virtual ~VrPrintFace();
    // Bytes of the first `count` that fit in `maxWidth`, never splitting a
    // double-byte character; `width` gets their width.
    virtual int fit(VrPrintArea& area, const char* text, int count, int maxWidth, int& width) = 0;
    virtual int width(VrPrintArea& area, const char* text, int count) = 0;
    // Draws in the area's present text colour.
    virtual void textOut(VrPrintArea& area, int x, int y, const char* text, int count) = 0;
};

class VR_API VrPrintArea {
public:
    // `flags` bits.
    static constexpr int FLAG_HOME_AFTER_TEXT = 0x1;
    static constexpr int FLAG_ONE_LINE = 0x100;
    static constexpr int FLAG_CENTRE = 0x200;
    static constexpr int FLAG_OUTLINE = 0x400;

    // Default font: 16 pixels, weight 400, fixed pitch, Shift-JIS, "ＭＳ ゴシック".
    VrPrintArea();
    virtual ~VrPrintArea();
    VrPrintArea(const VrPrintArea&) = delete;
    VrPrintArea& operator=(const VrPrintArea&) = delete;

    void setWave(VrWave* output);
    // Negative weight, pitch or character set keep the old value; flags -1
    // keep underline, strike-out and italic.
    void createFont(int height, int weight, int fontFlags, int pitchAndFamily, int charSet, const char* face);
    // Outside `area`: a warning, and the area's top-left corner.
    void setPosition(const VrPoint& point);
    void setPosition(int x, int y) { setPosition(VrPoint(x, y)); }
    // Back to the start of the first line.
    void home();
    HDC beginDraw();
    void endDraw();
    void textOut(int x, int y, const char* text, int count);
    // Null hit-return: `hitret`.
    void print(const char* text, VrHitret* wait, const char* waveFile, VrAnimationArea* animation, int waitAtEnd);
    void newLine(VrHitret* wait);
    void clear(int chain, int refreshFlag);
    void refresh();

    // Set-up members (Parts that use print areas set them directly; these
    // take the lock where drawing might be under way).
    void setColour(COLORREF colour, int outline);
    // lineHeight := pitch when pitch > 0; the value before.
    int setLinePitch(int pitch);
    // Draws into the window's surface from now on; null keeps the surface.
    VrWindow* setWindow(VrWindow* target);
    // Draws into `target` from now on, its pixels and colours changed only
    // inside `composeLock` when one is given: the lock under which another
    // thread composes that surface (a layer viewport's frame thread).
    void setSurface(VrVSurface* target, VrCriticalSection* composeLock = nullptr);
    // A copy of the record, waiting at this area's window and rectangle.
    void takeHitret(const VrHitret& record);
    void setLinked(VrPrintArea* other);
    // Keeps the picture under `area`, so that clearing restores it.
    void captureBackground();

    VrWindow* window;
    VrVSurface* surface;
    VrWave* wave;
    VrHitret hitret;
    VrPrintArea* next;
    VrCriticalSection lock;
    VrVSurface backgroundSurface;
    VrRect area;
    VrPoint position;
    int lineHeight;
    int indent;
    int rightMargin;
    int flags;
    // Clearing fills with the palette index `background` (when below 256), or
    // tiles `backgroundTile` over the area when one is set.
    int background;
    VrVSurface* backgroundTile;
    VrRect backgroundRect;
    VrGdiObject font;
    COLORREF textColour;
    COLORREF outlineColour;
    VrString breakChars;
    int hitretTime;
    int glyphMode;
    int colourBase;
    HDC hdc;
    int dcLocks;
    VrList<VrTextReplacement> replacements;
    VrPrintFace* face;  // null: the selected font
    VrCriticalSection* composeLock;  // not owned; null when no other thread composes the surface

private:
    void drawPiece(const char* text, int count);
    int fitBytes(const char* text, int count, int maxWidth, int& width);
    int textWidth(const char* text, int count);
    void glyphOut(int x, int y, const char* text, int count);
    void warnIndent();
    // Holds composeLock (when there is one) while the surface changes.
    class SurfaceHeld {
    public:
        explicit SurfaceHeld(VrPrintArea& area) : held_(area.composeLock)
        {
            if (held_ != nullptr) {
                held_->enter();
            }
        }
        ~SurfaceHeld()
        {
            if (held_ != nullptr) {
                held_->leave();
            }
        }
        SurfaceHeld(const SurfaceHeld&) = delete;
        SurfaceHeld& operator=(const SurfaceHeld&) = delete;

    private:
        VrCriticalSection* held_;
    };
    int clearing;  // guards a chain of linked areas that loops back
};
