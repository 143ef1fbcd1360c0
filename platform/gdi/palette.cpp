// Logical palettes and the system palette of an 8-bit screen.
#include <algorithm>
#include <cstring>

#include "colour.h"
#include "dc.h"
#include "platform/kernel.h"

namespace platform::gdi {

namespace {

// The one system palette of an 8-bit screen. It starts as the static colours, and RealizePalette
// writes its middle slots. Every read and write holds `lock`.
struct SystemPalette {
    std::mutex lock;
    std::array<PALETTEENTRY, 256> entries = staticPalette();
};

SystemPalette& systemPalette()
{
    // Allocated on first use and never deleted, so it is still usable from other static
    // destructors at exit.
    static auto* p = new SystemPalette;
    return *p;
}

// A screen of 8 bits or fewer counts as a palette screen. On any other screen, RealizePalette and
// GetSystemPaletteEntries return 0.
bool paletteScreen() { return platform::screenMode().bitsPerPixel <= 8; }

} // namespace

void systemPaletteEntries(PALETTEENTRY out[256])
{
    SystemPalette& p = systemPalette();
    std::lock_guard<std::mutex> guard(p.lock);
    std::copy(p.entries.begin(), p.entries.end(), out);
}

} // namespace platform::gdi

using namespace platform::gdi;

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    // Accepts 1 to 256 entries. The entries are copied, so the caller's LOGPALETTE is not kept.
    if (!palette || palette->palNumEntries == 0 || palette->palNumEntries > 256) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<Palette>();
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(addObject(p));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL)
{
    auto context = lookup<DeviceContext>(dc);
    auto p = lookup<Palette>(palette);
    if (!context || !p) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Returns the handle of the palette selected before, or null when the context had none.
    return context->change([&](DcState& s) {
        auto old = std::move(s.palette);
        s.palette = p;
        return old ? static_cast<HPALETTE>(old->handle) : nullptr;
    });
}

UINT RealizePalette(HDC dc)
{
    auto context = lookup<DeviceContext>(dc);
    if (!context) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GDI_ERROR;
    }
    // Memory contexts, and screens that are not 8-bit, realize nothing and report 0 entries
    // placed.
    if (context->memory() || !paletteScreen())
        return 0;
    const std::shared_ptr<Palette> p = context->snapshot().palette;
    if (!p || p->stock)
        return 0;
    // The entries are copied under the palette's lock, and that lock is released before the system
    // lock is taken, so the two locks are never held together.
    std::vector<PALETTEENTRY> wanted;
    {
        std::lock_guard<std::mutex> guard(p->lock);
        wanted = p->entries;
    }
    const auto& statics = staticPalette();
    SystemPalette& sys = systemPalette();
    std::lock_guard<std::mutex> guard(sys.lock);
    // Only slots 10 to 245 are written, at most 236 entries. Every call starts again at slot 10,
    // overwriting what an earlier realization put there. For example, a 300-entry palette with no
    // static colours places 236.
    unsigned slot = 10;
    UINT placed = 0;
    for (const PALETTEENTRY& e : wanted) {
        if (slot > 245)
            break;
        bool isStatic = false;
        // An entry whose RGB equals a static colour is not given a slot unless it carries
        // PC_NOCOLLAPSE. Flags are cleared in the system copy.
        for (unsigned i = 0; i < 256 && !isStatic; ++i)
            isStatic = isStaticIndex(i) && statics[i].peRed == e.peRed && statics[i].peGreen == e.peGreen &&
                       statics[i].peBlue == e.peBlue;
        if (isStatic && !(e.peFlags & PC_NOCOLLAPSE))
            continue;
        sys.entries[slot++] = PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, 0};
        ++placed;
    }
    return placed;
}

UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries)
{
    if (!lookup<DeviceContext>(dc) || !paletteScreen())
        return 0;
    // A null buffer asks for the size, which is always 256 here.
    if (!entries)
        return 256;
    if (start >= 256)
        return 0;
    // The count is clipped to the end of the table: start 250 with count 10 copies 6 entries.
    const UINT n = std::min<UINT>(count, 256 - start);
    PALETTEENTRY all[256];
    systemPaletteEntries(all);
    std::memcpy(entries, all + start, n * sizeof(PALETTEENTRY));
    return n;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    auto p = lookup<Palette>(palette);
    if (!p)
        return 0;
    std::lock_guard<std::mutex> guard(p->lock);
    const UINT size = static_cast<UINT>(p->entries.size());
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    const UINT n = std::min(count, size - start);
    std::memcpy(entries, p->entries.data() + start, n * sizeof(PALETTEENTRY));
    return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries)
{
    auto p = lookup<Palette>(palette);
    // Stock palettes cannot be changed. Writes only overwrite existing entries and never grow the
    // palette; the count is clipped as in GetPaletteEntries.
    if (!p || !entries || p->stock)
        return 0;
    std::lock_guard<std::mutex> guard(p->lock);
    const UINT size = static_cast<UINT>(p->entries.size());
    if (start >= size)
        return 0;
    const UINT n = std::min(count, size - start);
    std::memcpy(p->entries.data() + start, entries, n * sizeof(PALETTEENTRY));
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour)
{
    auto p = lookup<Palette>(palette);
    if (!p)
        return CLR_INVALID;
    // The entries are turned into an RGBQUAD table under the lock, so the nearest-colour search
    // runs on the copy without holding it.
    std::vector<RGBQUAD> table;
    {
        std::lock_guard<std::mutex> guard(p->lock);
        for (const PALETTEENTRY& e : p->entries)
            table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
    }
    return nearestEntry(table.data(), static_cast<int>(table.size()), xrgbOf(colour));
}
