// VrPrintArea: construction, font, position, drawing context, clearing and
// the set-up members.
#include "vr/VrPrintArea.h"

#include <cstring>

#include "platform/msgbox.h"
#include "vr/VrViewport.h"
#include "vr/VrWindow.h"

namespace {

constexpr const char* kCaption = "VrPrintArea manager";
constexpr UINT kWarningStyle = MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONWARNING;

}  // namespace

VrPrintFace::~VrPrintFace() = default;

// background 255 is the palette index used for clearing, and hitretTime starts at -1. The
// constructor ends by creating the default font.
VrPrintArea::VrPrintArea()
    : window(nullptr),
      surface(nullptr),
      wave(nullptr),
      next(nullptr),
      backgroundSurface(16, 16),
      lineHeight(20),
      indent(0),
      rightMargin(0),
      flags(0),
      background(255),
      backgroundTile(nullptr),
      textColour(0),
      outlineColour(RGB(255, 255, 255)),
      hitretTime(-1),
      glyphMode(0),
      colourBase(0),
      hdc(nullptr),
      dcLocks(0),
      face(nullptr),
      composeLock(nullptr),
      clearing(0)
{
    // Default font: 16-pixel character height, normal weight 400, the face named here and
    // character set 128.
    createFont(16, 400, 0, 1, 128, "ＭＳ ゴシック");
}

VrPrintArea::~VrPrintArea()
{
    replacements.clearAll();
    breakChars.release();
    font.deleteObject();
}

// Set under the lock, so a drawing thread holding the lock sees either the old output or the new
// one.
void VrPrintArea::setWave(VrWave* output)
{
    lock.enter();
    wave = output;
    lock.leave();
}

// A negative height, weight, pitch or charset keeps the current setting. A height is stored
// negated, so it selects by character height. A face name too long for LF_FACESIZE is ignored.
// fontFlags -1 keeps the style. Otherwise bit 0 sets underline, bit 1 strikeout and bit 2 italic,
// so 5 gives underline with italic. The old font is deleted before the new one is created.
void VrPrintArea::createFont(int height, int weight, int fontFlags, int pitchAndFamily, int charSet,
                             const char* faceName)
{
    LOGFONTA& lf = font.settings;
    lf.lfQuality = PROOF_QUALITY;
    if (height >= 0) {
        lf.lfHeight = -height;
    }
    if (weight >= 0) {
        lf.lfWeight = weight;
    }
    if (pitchAndFamily >= 0) {
        lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    }
    if (charSet >= 0) {
        lf.lfCharSet = static_cast<BYTE>(charSet);
    }
    if (faceName != nullptr && std::strlen(faceName) < LF_FACESIZE) {
        std::strcpy(lf.lfFaceName, faceName);
    }
    if (fontFlags != -1) {
        lf.lfUnderline = static_cast<BYTE>(fontFlags & 1);
        lf.lfStrikeOut = static_cast<BYTE>((fontFlags & 2) != 0);
        lf.lfItalic = static_cast<BYTE>((fontFlags & 4) != 0);
    }
    font.deleteObject();
    font.font = CreateFontIndirectA(&lf);
}

// The area's right and bottom edges are exclusive. A point outside brings up a warning box, and
// the position falls back to the area's top-left corner.
void VrPrintArea::setPosition(const VrPoint& point)
{
    if (point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom) {
        position.x = point.x;
        position.y = point.y;
        return;
    }
    MessageBoxA(window != nullptr ? window->handle : nullptr,
                "表示許可領域外に初期化しようとしています\n表示許可領域の左上座標で初期化して処理を継続します",
                kCaption, kWarningStyle);
    position.x = area.left;
    position.y = area.top;
}

// After the warning the indent is set to 0 and the position moves to the top-left corner.
void VrPrintArea::warnIndent()
{
    MessageBoxA(window != nullptr ? window->handle : nullptr,
                "プリントエリアに関連付けられたインデント幅が大きすぎて\n初期位置がプリントエリアの外にはみ出しています。\n"
                "システムは、インデントを０に設定して処理を継続します。",
                kCaption, kWarningStyle);
    indent = 0;
    setPosition(area.left, area.top);
}

void VrPrintArea::home()
{
    const int outline = (flags & FLAG_OUTLINE) != 0 ? 1 : 0;
    // The start is the top-left plus indent, moved one further pixel in on both axes with
    // FLAG_OUTLINE. Example: left 10, top 20, indent 5 with outline gives (16,21).
    setPosition(area.left + indent + outline, area.top + outline);
    if (position.x < area.left || position.x >= area.right || position.y < area.top || position.y >= area.bottom) {
        warnIndent();
    }
}

// Nested calls share one DC. Only the first selects the font, transparent background mode and text
// colour; later calls only raise the count. Each counted call must be matched by endDraw. Without
// a surface nothing is counted and the current hdc is returned.
HDC VrPrintArea::beginDraw()
{
    lock.enter();
    if (surface != nullptr) {
        if (dcLocks == 0) {
            VrDC& dc = surface->getDC();
            dc.select(font.font, VrDC::fontCode);
            dc.select(static_cast<long long>(TRANSPARENT), VrDC::bkModeCode);
            dc.select(static_cast<long long>(textColour), VrDC::textColourCode);
            hdc = dc.hdc;
        }
        ++dcLocks;
    }
    lock.leave();
    return hdc;
}

// Only the call that brings the count to zero restores the selections, in reverse order, releases
// the DC and clears hdc.
void VrPrintArea::endDraw()
{
    lock.enter();
    if (surface != nullptr && dcLocks > 0 && --dcLocks == 0) {
        VrDC& dc = surface->dc;
        dc.restore(VrDC::textColourCode);
        dc.restore(VrDC::bkModeCode);
        dc.restore(VrDC::fontCode);
        surface->releaseDC();
        hdc = nullptr;
    }
    lock.leave();
}

// An empty area does nothing. With a window the area is repainted without erasing; otherwise the
// surface is told the area changed.
void VrPrintArea::refresh()
{
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    if (window != nullptr) {
        window->repaint(&area, FALSE);
    } else if (surface != nullptr) {
        surface->onChanged(&area);
    }
}

// clearing makes a nested call return at once, so a chain of linked areas that loops back to this
// one ends instead of recursing.
void VrPrintArea::clear(int chain, int refreshFlag)
{
    lock.enter();
    if (surface == nullptr || clearing != 0) {
        lock.leave();
        return;
    }
    clearing = 1;
    try {
        {
            SurfaceHeld held(*this);
            // A background tile takes precedence over the colour. A colour outside 0..255 leaves
            // the pixels as they are.
            if (backgroundTile != nullptr) {
                backgroundTile->tileTo(*surface, &area, 0);
            } else if (background >= 0 && background < 256) {
                surface->fill(background, &area);
            }
        }
        if (refreshFlag != 0) {
            refresh();
        }
        // With chain set, the next linked area is cleared with the same arguments. That area then
        // goes home a second time only when it has FLAG_HOME_AFTER_TEXT.
        if (chain != 0 && next != nullptr) {
            next->clear(chain, refreshFlag);
            if ((next->flags & FLAG_HOME_AFTER_TEXT) != 0) {
                next->home();
            }
        }
        home();
    } catch (...) {
        clearing = 0;
        lock.leave();
        throw;
    }
    clearing = 0;
    lock.leave();
}

void VrPrintArea::setColour(COLORREF colour, int outline)
{
    if (outline != 0) {
        outlineColour = colour;
    } else {
        textColour = colour;
    }
}

// Returns the old pitch. Zero or a negative pitch leaves it unchanged.
int VrPrintArea::setLinePitch(int pitch)
{
    const int previous = lineHeight;
    if (pitch > 0) {
        lineHeight = pitch;
    }
    return previous;
}

// Always drops the compose lock. A viewport also supplies its surface; any other window keeps the
// previous surface. Returns the old window.
VrWindow* VrPrintArea::setWindow(VrWindow* target)
{
    lock.enter();
    VrWindow* previous = window;
    window = target;
    composeLock = nullptr;
    if (auto* viewport = dynamic_cast<VrViewport*>(target)) {
        surface = &viewport->surface;
    }
    lock.leave();
    return previous;
}

// Clears the window, so refresh will notify the surface instead of repainting a window.
void VrPrintArea::setSurface(VrVSurface* target, VrCriticalSection* targetLock)
{
    lock.enter();
    window = nullptr;
    surface = target;
    composeLock = targetLock;
    lock.leave();
}

// The stored copy is bound to this area's current window and rectangle, replacing the ones in the
// record.
void VrPrintArea::takeHitret(const VrHitret& record)
{
    lock.enter();
    hitret = record;
    hitret.params.window = window;
    hitret.params.rect = area;
    lock.leave();
}

void VrPrintArea::setLinked(VrPrintArea* other)
{
    lock.enter();
    next = other;
    lock.leave();
}

// Copies the part of the surface under the area, clipped to the surface, into backgroundSurface.
// It then makes that copy the clearing tile, so later clears restore what was there. A zero-width
// or zero-height area, or an area fully off the surface, changes nothing.
void VrPrintArea::captureBackground()
{
    if (surface == nullptr || area.right == area.left || area.bottom == area.top) {
        return;
    }
    lock.enter();
    VrRect r(0, 0, surface->width(), surface->height());
    if (r.intersect(area) == 0) {
        lock.leave();
        return;
    }
    backgroundSurface.create(area.width(), area.height(), -1);
    {
        SurfaceHeld held(*this);
        backgroundSurface.copyPalette(*surface);
        surface->drawTo(backgroundSurface, 0, 0, r.left, r.top, r.width(), r.height(), -2);
    }
    backgroundRect.set(0, 0, backgroundSurface.width(), backgroundSurface.height());
    backgroundTile = &backgroundSurface;
    lock.leave();
}
