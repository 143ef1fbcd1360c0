// GDI: device contexts, bitmaps and DIB sections, palettes, brushes and pens,
// blits, fonts and glyph output.
//
// GDI handles (device contexts and objects) come from their own table
// (platform/gdi), so a deleted or forged handle is refused rather than
// followed.
//
// Surfaces. Bitmaps hold 8 bits (palette indexes with the bitmap's own
// colour table) or 32 bits (blue, green, red, unused) a pixel; a 1-bit bitmap
// of CreateBitmap is kept as 8 bits with the table {black, white}. A window
// device context (GetDC, BeginPaint) draws into the window
// system's 32-bit desktop surface, clipped to what of the window is visible;
// the screen's context (GetDC(nullptr), CreateDCA("DISPLAY")) draws anywhere
// on it. Whatever the screen's reported depth, the desktop itself is 32-bit:
// an 8-bit source reaches it through its own colour table.
//
// Blits: 8 to 8 bits copies indexes unchanged (tables are not compared);
// 8 to 32 goes through the source's colour table; 32 to 8 takes the nearest
// entry of the destination's table. Every stretch mode samples the nearest
// source pixel: destination pixel i of a stretch takes source pixel
// floor(i * sourceWidth / destinationWidth), so a shrink takes every n-th
// pixel from the first and an enlargement repeats each. Raster operations
// work on the bits of the index (8-bit) or of the colour (32-bit).
//
// Objects selected into a device context stay alive while selected, even
// when DeleteObject removed their handle: the pixel memory of a DIB section
// stays valid until its handle is deleted and no context holds it.
//
// Text: code page 932. Fonts are drawn with FreeType from the IPA fonts
// (see CreateFontIndirectA); a font whose file is missing draws nothing and
// its text calls fail.
#pragma once

#include <type_traits>

#include "platform/api.h"
#include "platform/sysinfo.h"
#include "platform/win32_types.h"

// ---- colours -------------------------------------------------------------------
#define PALETTEINDEX(i) (static_cast<COLORREF>(0x01000000u | static_cast<WORD>(i)))
#define PALETTERGB(r, g, b) (0x02000000u | RGB(r, g, b))
#define CLR_INVALID 0xFFFFFFFFu
#define GDI_ERROR 0xFFFFFFFFu
#define HGDI_ERROR (reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(-1)))

// ---- bitmaps -------------------------------------------------------------------
#define BI_RGB 0u
#define BI_RLE8 1u
#define BI_RLE4 2u
#define BI_BITFIELDS 3u
#define DIB_RGB_COLORS 0u
#define DIB_PAL_COLORS 1u

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // positive: rows bottom-up; negative: top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];  // as many as the header says
};

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;  // null for bitmaps that are not DIB sections
};

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

// 8 or 32 bits, BI_RGB (BI_BITFIELDS accepted for 32 bits), DIB_RGB_COLORS;
// `section` must be null. The pixels are zero; rows are padded to 4 bytes.
// An 8-bit section takes biClrUsed colours (256 when 0) from the info; the
// rest of its table is black. Null for anything else or more than 1 GiB.
VR_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                DWORD offset);
// The format of the bitmap selected into `dc` (an 8-bit bitmap takes its
// colour table with it), or the screen's for a window or screen context
// (32 bits; 8 bits with the system palette on an 8-bit screen).
VR_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// planes 1; bits 1, 8 or 32. Rows of `bits` are padded to 2 bytes.
VR_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The colour table of the 8-bit DIB section selected into `dc`; the number
// of entries read or set (0 when there is no such bitmap).
VR_API UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colours);
VR_API UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colours);
// Drawing is done when each call returns: nothing to flush.
VR_API BOOL GdiFlush();

// ---- palettes ------------------------------------------------------------------
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];  // as many as palNumEntries
};

// 1 to 256 entries.
VR_API HPALETTE CreatePalette(const LOGPALETTE* palette);
// The palette selected before, or null.
VR_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// On an 8-bit screen a window or screen context puts the selected palette's
// colours into the system palette's free entries (10-245), in order, the
// static colours not repeated; the number of entries placed. 0 elsewhere.
VR_API UINT RealizePalette(HDC dc);
// An 8-bit screen's system palette: the 20 static colours in 0-9 and
// 246-255, realized colours between. A null `entries` gives the palette's
// size. 0 when the screen is not a palette device.
VR_API UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
// A null `entries` gives the number of entries.
VR_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
VR_API UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
VR_API UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);

// ---- objects -------------------------------------------------------------------
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define PS_SOLID 0
#define PS_NULL 5

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    DWORD_PTR lbHatch;
};

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

// FALSE for an unknown handle, a stock object and a device context (DeleteDC
// frees those). An object still selected somewhere loses its handle now and
// lives on until it is deselected.
VR_API BOOL DeleteObject(HGDIOBJ object);
// Stock objects are never deleted; fonts are the default font.
VR_API HGDIOBJ GetStockObject(int index);
// Bitmap, brush, pen, font or palette. The object selected before; null
// when it cannot be selected (a bitmap into a window context, or a bitmap
// already selected into another context). Palettes go through SelectPalette.
VR_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
VR_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);
// BITMAP (DIBSECTION when `size` allows and the bitmap is a DIB section),
// LOGBRUSH, LOGPEN, LOGFONTA, or the WORD entry count of a palette. A null
// `buffer` gives the size needed; otherwise the bytes written, 0 on failure.
VR_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
VR_API HBRUSH CreateSolidBrush(COLORREF colour);
VR_API HPEN CreatePen(int style, int width, COLORREF colour);

// Every kind of GDI object handle passes where an HGDIOBJ is taken, as the
// engine's calls expect (DeleteObject(bitmap), SelectObject(dc, font) ...).
template <class H>
concept GdiObjectHandle = std::is_same_v<H, HBITMAP> || std::is_same_v<H, HPALETTE> || std::is_same_v<H, HFONT> ||
                          std::is_same_v<H, HBRUSH> || std::is_same_v<H, HPEN>;
template <GdiObjectHandle H>
inline BOOL DeleteObject(H h)
{
    return DeleteObject(reinterpret_cast<HGDIOBJ>(h));
}
template <GdiObjectHandle H>
inline HGDIOBJ SelectObject(HDC dc, H h)
{
    return SelectObject(dc, reinterpret_cast<HGDIOBJ>(h));
}
template <GdiObjectHandle H>
inline int GetObjectA(H h, int size, LPVOID buffer)
{
    return GetObjectA(reinterpret_cast<HGDIOBJ>(h), size, buffer);
}


// ---- device contexts -----------------------------------------------------------
// Only the "DISPLAY" driver (either case) is known; other drivers give null.
VR_API HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init);
// An information context: here the same as a device context.
VR_API HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init);
// Null window: the screen's device context. Otherwise the window's client
// area. Given back with ReleaseDC; null for a window that does not exist.
VR_API HDC GetDC(HWND window);
// 1 when the context came from GetDC and is now released, else 0.
VR_API int ReleaseDC(HWND window, HDC dc);
// A memory context holding a 1 x 1 monochrome bitmap until another is selected.
VR_API HDC CreateCompatibleDC(HDC dc);
// For contexts from CreateDCA / CreateICA / CreateCompatibleDC; FALSE for others.
VR_API BOOL DeleteDC(HDC dc);
// The selections and attributes; RestoreDC(dc, -1) takes the last saved.
VR_API int SaveDC(HDC dc);
VR_API BOOL RestoreDC(HDC dc, int saved);

#define TECHNOLOGY 2
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define VREFRESH 116

#define DT_RASDISPLAY 1
#define RC_BITBLT 0x0001
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// 0 for an unknown context or index. A memory context answers BITSPIXEL with
// its bitmap's depth and everything else as the screen does (RC_PALETTE only
// on an 8-bit screen).
VR_API int GetDeviceCaps(HDC dc, int index);

// ---- attributes ----------------------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2

#define TA_NOUPDATECP 0u
#define TA_UPDATECP 1u
#define TA_LEFT 0u
#define TA_RIGHT 2u
#define TA_CENTER 6u
#define TA_TOP 0u
#define TA_BOTTOM 8u
#define TA_BASELINE 24u

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// Each returns the value before (CLR_INVALID / 0 for an unknown context).
VR_API COLORREF SetTextColor(HDC dc, COLORREF colour);
VR_API COLORREF GetTextColor(HDC dc);
VR_API COLORREF SetBkColor(HDC dc, COLORREF colour);
VR_API int SetBkMode(HDC dc, int mode);
VR_API int GetBkMode(HDC dc);
VR_API UINT SetTextAlign(HDC dc, UINT align);  // GDI_ERROR for an unknown context
VR_API int SetStretchBltMode(HDC dc, int mode);
VR_API int GetStretchBltMode(HDC dc);

// ---- drawing -------------------------------------------------------------------
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Any ternary raster operation; the pattern is the selected brush (a null
// brush leaves what the pattern decides unchanged). FALSE for an unknown
// context, or a source operation without a source.
VR_API BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Negative widths or heights mirror.
VR_API BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       int sourceWidth, int sourceHeight, DWORD rop);
VR_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// A brush handle (system colour indexes + 1 are the window system's business).
VR_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outlined with the pen (1 pixel), filled with the brush; right and bottom
// exclusive.
VR_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// The colour set (nearest palette colour on 8 bits); CLR_INVALID outside.
VR_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
VR_API COLORREF GetPixel(HDC dc, int x, int y);

// ---- fonts ---------------------------------------------------------------------
#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128

#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30

#define TMPF_FIXED_PITCH 0x01  // set for a font that is NOT fixed pitch
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

struct LOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTA) == 60);
using LPLOGFONTA = LOGFONTA*;

struct TEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

// Face names (code page 932): "ＭＳ ゴシック" is IPAGothic, "ＭＳ Ｐゴシック"
// IPAPGothic, "ＭＳ 明朝" IPAMincho, "ＭＳ Ｐ明朝" IPAPMincho, and any other
// name IPAGothic. The files are looked for in $VELMORA_FONT_DIR when it is
// set (ipag.ttf, ipagp.ttf, ipam.ttf, ipamp.ttf), else where Debian's
// fonts-ipafont packages put them. lfHeight < 0 is the character (em)
// height in pixels, > 0 the cell height (ascent + descent), 0 gives 16
// pixels. lfWeight of FW_SEMIBOLD and above is drawn emboldened (one pixel
// wider advances); lfItalic slants; lfWidth is ignored.
VR_API HFONT CreateFontIndirectA(const LOGFONTA* font);

// Single-byte characters are ASCII and half-width katakana; a double-byte
// character is lead byte * 256 + trail byte. User-defined characters
// (0xF040-0xF9FC) come from the EUDC font (EnableEUDC) or are blank.
VR_API BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
VR_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
// `fit` (when given) gets how many bytes of the text fit in `maxExtent`; a
// double-byte character fits whole or not at all. `extents` (when given)
// gets for each byte up to `fit` the width from the start to the end of the
// character holding that byte (both bytes of a double-byte character have
// the same value). `size` gets the whole text's extent.
VR_API BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int count, int maxExtent, int* fit, int* extents,
                                  SIZE* size);
// Draws in the text colour; with OPAQUE the cell first takes the background
// colour. On 8-bit bitmaps a pixel is set where the glyph covers at least
// half of it; on 32 bits coverage blends.
VR_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);

// ---- glyphs --------------------------------------------------------------------
#define GGO_METRICS 0u
#define GGO_BITMAP 1u
#define GGO_NATIVE 2u
#define GGO_GRAY2_BITMAP 4u
#define GGO_GRAY4_BITMAP 5u
#define GGO_GRAY8_BITMAP 6u
#define GGO_GLYPH_INDEX 0x0080u
#define GGO_UNHINTED 0x0100u

struct FIXED {
    WORD fract;
    SHORT value;
};

struct MAT2 {
    FIXED eM11;
    FIXED eM12;
    FIXED eM21;
    FIXED eM22;
};

struct GLYPHMETRICS {
    UINT gmBlackBoxX;
    UINT gmBlackBoxY;
    POINT gmptGlyphOrigin;  // black box's top-left from the pen position, y up
    SHORT gmCellIncX;
    SHORT gmCellIncY;
};

// GGO_BITMAP (1 bit a pixel, 1 = ink), GGO_GRAY2_BITMAP (levels 0-4),
// GGO_GRAY4_BITMAP (0-16) and GGO_GRAY8_BITMAP (0-64, one byte a pixel):
// rows top-down, each padded to 4 bytes, covering the black box. The result
// is the size of that data (0 for a blank glyph, whose box is 1 x 1); a null
// buffer or a zero `size` asks only for it. GGO_METRICS fills the metrics
// and returns 1. GDI_ERROR for another format, a missing matrix, a buffer
// too small, or a context without a usable font.
VR_API DWORD GetGlyphOutlineA(HDC dc, UINT character, UINT format, GLYPHMETRICS* metrics, DWORD size,
                              LPVOID buffer, const MAT2* matrix);

// User-defined characters follow HKEY_CURRENT_USER "EUDC\932" value
// "SystemDefaultEUDCFont" (a Windows-form path), read when EUDC is switched
// on; TRUE is the default state.
VR_API BOOL EnableEUDC(BOOL enable);
