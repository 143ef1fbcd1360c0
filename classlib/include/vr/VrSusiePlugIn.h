// VrSusiePlugIn: the last resort of VrDib::create - the image plug-ins
// ("*.spi", shared objects) in the program's folder, then in the folder the
// registry names (HKEY_CURRENT_USER "Software\Halmer\Susie\Plug-in", value
// "Path"). A plug-in is asked only when GetPluginInfo(0) says it is an
// import filter ("IN" at bytes 2 and 3 of its version text).
//
// A plug-in hands the picture over as two global-memory handles (header and
// pixels); the platform's local and global memory are one kind, so the
// handles are freed with GlobalUnlock/GlobalFree.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrModule.h"
#include "vr/VrPathName.h"

class VrDib;
class VrFile;

// The exports every plug-in has.
using SusieProgressCallback = int (*)(int done, int total, LONG data);
using SusieGetPluginInfo = int (*)(int infoNumber, LPSTR buffer, int bufferLength);
using SusieIsSupported = int (*)(LPCSTR fileName, HANDLE file);
using SusieGetPicture = int (*)(LPCSTR fileName, LONG offset, UINT flags, HGLOBAL* info, HGLOBAL* bits,
                                SusieProgressCallback progress, LONG data);

class VR_API VrSusiePlugIn {
public:
    VrSusiePlugIn();
    virtual ~VrSusiePlugIn();
    VrSusiePlugIn(const VrSusiePlugIn&) = delete;
    VrSusiePlugIn& operator=(const VrSusiePlugIn&) = delete;

    // The program's folder first, then the registry's; true when a plug-in
    // delivered the picture into `dib`.
    bool load(VrFile& file, VrDib& dib);
    // Each plug-in matching `pattern` in the finder's order, until one
    // delivers the picture.
    bool loadFrom(const VrPathName& pattern, VrFile& file, VrDib& dib);
    // The loaded plug-in's GetPicture for the file; the file position is put
    // back after IsSupported.
    bool getPicture(VrFile& file, VrDib& dib);
    bool isSupported(const VrPathName& path, VrFile& file);
    // Unlocks and frees what the last GetPicture returned.
    void freePicture();

    // Returns 1 when done equals total, else 0.
    static int progress(int done, int total, LONG data);

    VrModule module;
    VrPathName ownFolderPattern;
    VrPathName registryFolderPattern;
    HGLOBAL pictureHeader;
    HGLOBAL pictureBits;
};
