// The image plug-in search: every "*.spi" of a folder, in the finder's
// order, until one import filter delivers the picture.
#include "vr/VrSusiePlugIn.h"

#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrFileFinder.h"
#include "vr/VrRegistryKey.h"

namespace {

// Its Path value names a second plug-in folder, searched after the program's own.
constexpr const char* kRegistryKey = "Software\\Halmer\\Susie\\Plug-in";

// The export of the loaded plug-in as its own type.
template <typename Proc>
Proc exportOf(VrModule& module, const char* name)
{
    return reinterpret_cast<Proc>(module.proc(name));
}

void releaseHandle(HGLOBAL& handle, const char* failure)
{
    if (!handle)
        return;
    // GlobalUnlock stays nonzero while locks remain, so the loop removes every outstanding lock
    // before the block is freed.
    while (GlobalUnlock(handle)) {
    }
    // GlobalFree returns null on success; a handle that comes back means the block stayed, and a
    // message says so.
    handle = GlobalFree(handle);
    if (handle)
        MessageBoxA(nullptr, failure, "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
}

} // namespace

VrSusiePlugIn::VrSusiePlugIn() : pictureHeader(nullptr), pictureBits(nullptr)
{
    ownFolderPattern.setFolder(VrPathName::kProgramFolder);
    ownFolderPattern.path.append("*.spi");

    VrRegistryKey key;
    // With REG_OPTION_VOLATILE, a key this call creates does not survive a restart.
    key.create(HKEY_CURRENT_USER, kRegistryKey, REG_OPTION_VOLATILE, nullptr);
    const VrString& folder = key.getString("Path");
    // Without a Path value the registry pattern stays empty, and loadFrom returns false for it at
    // once.
    if (folder.length() > 0) {
        VrString pattern(folder);
        pattern.append("\\*.spi");
        registryFolderPattern.set(pattern);
    }
}

VrSusiePlugIn::~VrSusiePlugIn() { freePicture(); }

bool VrSusiePlugIn::load(VrFile& file, VrDib& dib)
{
    // The registry folder is searched only when no plug-in in the program's own folder delivered.
    return loadFrom(ownFolderPattern, file, dib) || loadFrom(registryFolderPattern, file, dib);
}

bool VrSusiePlugIn::loadFrom(const VrPathName& pattern, VrFile& file, VrDib& dib)
{
    if (pattern.path.length() == 0)
        return false;
    VrFileFinder finder;
    finder.setPattern(pattern.text());
    while (finder.next()) {
        // A plug-in that fails to load is passed over.
        if (!module.load(finder.fullPath().text(), 0))
            continue;
        bool delivered = false;
        if (auto info = exportOf<SusieGetPluginInfo>(module, "GetPluginInfo")) {
            char version[5] = {};
            // Asks for info number 0 into a zeroed 5-byte buffer, so even a full 4-letter answer
            // ends in a terminator; the kind is read from letters 2 and 3.
            info(0, version, sizeof version);
            // "00IN": an import filter; other kinds never read pictures.
            if (version[2] == 'I' && version[3] == 'N')
                delivered = getPicture(file, dib);
        }
        // Each plug-in is freed after its try, so at most one is loaded at a time.
        module.free();
        if (delivered)
            return true;
    }
    return false;
}

bool VrSusiePlugIn::isSupported(const VrPathName& path, VrFile& file)
{
    auto supported = exportOf<SusieIsSupported>(module, "IsSupported");
    if (!supported)
        return false;
    // The plug-in gets the raw file handle and may move its position, so the position is put back
    // afterwards.
    const DWORD position = file.position();
    const int result = supported(path.text(), file.handle);
    file.setPosition(position);
    return result != 0;
}

bool VrSusiePlugIn::getPicture(VrFile& file, VrDib& dib)
{
    if (!module.instance || !file.isOpen())
        return false;
    VrPathName path;
    path.set(file.path);
    if (!isSupported(path, file))
        return false;
    auto picture = exportOf<SusieGetPicture>(module, "GetPicture");
    // A nonzero return counts as failure; any handles already filled stay in the members until
    // freePicture runs.
    if (!picture || picture(path.text(), 0, 0, &pictureHeader, &pictureBits, &VrSusiePlugIn::progress, 0) != 0)
        return false;
    bool delivered = false;
    try {
        const void* header = pictureHeader ? GlobalLock(pictureHeader) : nullptr;
        const void* bits = pictureBits ? GlobalLock(pictureBits) : nullptr;
        if (header && bits) {
            // GlobalSize gives each block's allocated size, which limits how much header and pixel
            // data takeSeparate reads.
            dib.takeSeparate(header, GlobalSize(pictureHeader), bits, GlobalSize(pictureBits));
            // An empty VrDib after the take means the data was rejected, so the search goes on to
            // the next plug-in.
            delivered = !dib.empty();
        }
    } catch (...) {
        // An exception from the take still releases both handles before it passes on.
        freePicture();
        throw;
    }
    freePicture();
    return delivered;
}

void VrSusiePlugIn::freePicture()
{
    releaseHandle(pictureHeader, "VrSusiePlugIn - 解放できない:header");
    releaseHandle(pictureBits, "VrSusiePlugIn - 解放できない:data");
}

// Returns 1 only at the last step, when done equals total, and 0 before it.
int VrSusiePlugIn::progress(int done, int total, LONG) { return done == total ? 1 : 0; }
