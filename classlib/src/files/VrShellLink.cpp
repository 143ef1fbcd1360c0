/*
 * Reads a shell shortcut through COM. The constructor starts COM and obtains IShellLinkA and then
 * its IPersistFile. load converts the name to UTF-16, loads the link and resolves it, and getPath
 * copies the target out. Either interface pointer may stay null, so each method checks them first.
 * The destructor releases what was obtained and calls CoUninitialize only when the start
 * succeeded.
 */
#include "vr/VrShellLink.h"

#include "platform/shell.h"
#include "platform/text.h"

namespace {

constexpr int kWideNameLimit = MAX_PATH;
constexpr int kTargetLimit = 510;

} // namespace

VrShellLink::VrShellLink() : link(nullptr), persistFile(nullptr), comStarted(false)
{
    const HRESULT started = CoInitialize(nullptr);
    // With these results the object ends up with no interfaces, and comStarted stays false, so no
    // CoUninitialize follows.
    if (started == E_UNEXPECTED || started == E_OUTOFMEMORY || started == E_INVALIDARG) {
        return;
    }
    // S_FALSE (COM already started on this thread) also counts as success, and it too has to be
    // balanced by CoUninitialize.
    comStarted = SUCCEEDED(started);
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link)))) {
        link = nullptr;
        return;
    }
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persistFile)))) {
        persistFile = nullptr;
    }
}

VrShellLink::~VrShellLink()
{
    if (persistFile != nullptr) {
        persistFile->Release();
    }
    if (link != nullptr) {
        link->Release();
    }
    if (comStarted) {
        CoUninitialize();
    }
}

int VrShellLink::load(const char* name)
{
    if (link == nullptr || persistFile == nullptr || name == nullptr) {
        return 0;
    }
    WCHAR wide[kWideNameLimit] = {};
    // The conversion returns 0 when the name does not fit in kWideNameLimit characters, so a long
    // name fails instead of being cut.
    if (MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, name, -1, wide, kWideNameLimit) == 0) {
        return 0;
    }
    if (FAILED(persistFile->Load(wide, STGM_READ))) {
        return 0;
    }
    // SLR_UPDATE lets Resolve store the corrected target when the file has moved.
    return SUCCEEDED(link->Resolve(nullptr, SLR_UPDATE)) ? 1 : 0;
}

int VrShellLink::getPath(VrString& destination)
{
    if (link == nullptr) {
        return 0;
    }
    char target[kTargetLimit + 1] = {};
    // S_FALSE, which means there is no path, fails here as well, because only S_OK is accepted.
    if (link->GetPath(target, kTargetLimit, nullptr, 0) != S_OK) {
        return 0;
    }
    // The buffer has one byte more than GetPath was given, so this terminator always falls inside
    // it.
    target[kTargetLimit] = '\0';
    destination.create(VrString::kDefaultBlockSize, target);
    return 1;
}
