// VrPathName: an absolute Windows-form file name. `set` makes every name
// absolute (relative names are taken from the current directory), expands
// the "%:" prefix to the CD-ROM drive recorded in the volatile registry
// value, and leaves drive and network names as written. No further
// normalisation: "." and ".." parts and forward slashes stay.
//
// Walks over the text are character-wise (code page 932), so a 0x5C trail
// byte of a double-byte character is never taken for a backslash.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class VR_API VrPathName {
public:
    // Folder codes of setFolder besides the shell's special folders (CSIDL).
    static constexpr int kProgramFile = 30583;     // the program file's own path
    static constexpr int kProgramFolder = 30584;   // its folder, with a backslash
    static constexpr int kCurrentDirectory = 30585;  // so are 30588 to 30592
    static constexpr int kWindowsFolder = 30586;
    static constexpr int kSystemFolder = 30587;

    // Empty text (block size 512).
    VrPathName();
    virtual ~VrPathName();

    // The current directory with its backslash, followed by other's text.
    virtual void setInCurrentDirectory(const VrPathName& other);
    virtual void set(const VrString& text);
    // Null: the current directory (create).
    virtual void set(const char* text);
    // An unknown code, or a folder the system cannot give, leaves the path.
    virtual void setFolder(int code);
    // The current directory with a trailing backslash. On failure a box
    // reports the error code and the path keeps its text.
    virtual void create();

    // 1 unless the last character is a backslash; a one-character path
    // counts as lacking it.
    int lacksTrailingBackslash();
    // `extension` with its dot replaces the name's extension (or is
    // appended to a name without one). Nothing for a folder path or null.
    void setExtension(const char* extension);
    // `extension` without its dot, compared after lowering both. 0 for a
    // folder path, null or a name without a dot.
    int hasExtension(const char* extension);
    // The path up to and including its last backslash (all of it when none).
    void folder(VrString& destination);
    // 1 when the path begins with two backslashes.
    int isNetworkPath() const;

    const char* text() const { return path.text(); }

    VrString path;
};
