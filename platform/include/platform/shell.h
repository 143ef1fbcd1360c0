// Shell services: special folders, COM shell links (shortcut files) and the
// common open and save dialogs.
//
// Special folders live under $VELMORA_HOME/shell/<name> and are made when
// first asked for (names in the table of platform/shell/README.md); paths
// come back in Windows form.
//
// The COM part is the small piece the engine uses, in our own shape: a
// per-thread CoInitialize count, one creatable class (CLSID_ShellLink) with
// the IShellLinkA and IPersistFile interfaces, and the task allocator.
// A shortcut file is either a symbolic link or a ".lnk" file whose local
// base path is read from its binary form; a file that is neither makes
// IPersistFile::Load fail with E_FAIL.
//
// The dialogs go to the active back end; the headless one answers from a
// script and cancels when the script is empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/files.h"
#include "platform/win32_types.h"

// ---- COM basics ----------------------------------------------------------------
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
    friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPOLESTR = WCHAR*;
using LPCOLESTR = const WCHAR*;

inline constexpr IID IID_IUnknown = {0x00000000u, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IMalloc = {0x00000002u, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IPersistFile = {0x0000010Bu, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IShellLinkA = {0x000214EEu, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr CLSID CLSID_ShellLink = {0x00021401u, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

#define CLSCTX_INPROC_SERVER 0x1u
#define CO_E_NOTINITIALIZED (static_cast<HRESULT>(0x800401F0u))
#define REGDB_E_CLASSNOTREG (static_cast<HRESULT>(0x80040154u))
#define CLASS_E_NOAGGREGATION (static_cast<HRESULT>(0x80040110u))
#define STGM_READ 0x00000000u
#define STGM_WRITE 0x00000001u
#define STGM_READWRITE 0x00000002u

// Objects are freed by their last Release, never by delete.
class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IMalloc : public IUnknown {
public:
    virtual void* Alloc(SIZE_T bytes) = 0;
    virtual void* Realloc(void* block, SIZE_T bytes) = 0;
    virtual void Free(void* block) = 0;
    virtual SIZE_T GetSize(void* block) = 0;

protected:
    ~IMalloc() = default;
};

// SLR_* flags for Resolve, SLGP_* for GetPath.
#define SLR_NO_UI 0x0001u
#define SLR_UPDATE 0x0004u
#define SLGP_SHORTPATH 0x0001u
#define SLGP_UNCPRIORITY 0x0002u
#define SLGP_RAWPATH 0x0004u

class IShellLinkA : public IUnknown {
public:
    // The target's path (Windows form), cut to fit `size` bytes with its NUL;
    // S_FALSE and an empty text when the link has no target. `data`, when
    // given, is cleared and gets the target's file name.
    virtual HRESULT GetPath(LPSTR file, int size, WIN32_FIND_DATAA* data, DWORD flags) = 0;
    // S_OK when the target exists; E_FAIL otherwise (there is no search
    // for a moved target).
    virtual HRESULT Resolve(HWND window, DWORD flags) = 0;
    virtual HRESULT SetPath(LPCSTR file) = 0;

protected:
    ~IShellLinkA() = default;
};

class IPersistFile : public IUnknown {
public:
    // `name` is the shortcut file's Windows-form path in UTF-16.
    virtual HRESULT Load(LPCOLESTR name, DWORD mode) = 0;
    // Writes the link as a symbolic link to its target.
    virtual HRESULT Save(LPCOLESTR name, BOOL remember) = 0;

protected:
    ~IPersistFile() = default;
};

// S_OK for the thread's first call, S_FALSE for each further one; every
// call is matched by a CoUninitialize.
VR_API HRESULT CoInitialize(LPVOID reserved);
VR_API void CoUninitialize();
// CO_E_NOTINITIALIZED on a thread without CoInitialize; REGDB_E_CLASSNOTREG
// for any class but CLSID_ShellLink; E_NOINTERFACE for an interface the
// class lacks.
VR_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);
VR_API LPVOID CoTaskMemAlloc(SIZE_T bytes);
VR_API LPVOID CoTaskMemRealloc(LPVOID block, SIZE_T bytes);
VR_API void CoTaskMemFree(LPVOID block);

// ---- special folders -------------------------------------------------------------
#define CSIDL_DESKTOP 0x0000
#define CSIDL_PROGRAMS 0x0002
#define CSIDL_PERSONAL 0x0005
#define CSIDL_RECENT 0x0008
#define CSIDL_SENDTO 0x0009
#define CSIDL_STARTMENU 0x000B
#define CSIDL_NETHOOD 0x0013
#define CSIDL_FONTS 0x0014
#define CSIDL_TEMPLATES 0x0015
#define CSIDL_COMMON_STARTMENU 0x0016
#define CSIDL_COMMON_PROGRAMS 0x0017
#define CSIDL_COMMON_STARTUP 0x0018

struct SHITEMID {
    USHORT cb;  // bytes of this item, cb included
    BYTE abID[1];
};
struct ITEMIDLIST {
    SHITEMID mkid;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

// The list is allocated with the task allocator (SHGetMalloc, CoTaskMemFree).
// E_INVALIDARG for a folder code outside the table; E_FAIL when the folder
// cannot be made.
VR_API HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list);
// `path` must hold MAX_PATH bytes. FALSE for a list this layer did not make.
VR_API BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);
VR_API HRESULT SHGetMalloc(IMalloc** malloc);

// ---- common file dialogs ---------------------------------------------------------
using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// lStructSize is not checked: the engine announces the size of its own
// (32-bit) build of this structure.
struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};
using LPOPENFILENAMEA = OPENFILENAMEA*;

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u

#define CDERR_STRUCTSIZE 0x0001u
#define FNERR_BUFFERTOOSMALL 0x3003u

// TRUE with the chosen path (Windows form) in lpstrFile, its name in
// lpstrFileTitle and the offsets of name and extension set; a name without
// an extension gets lpstrDefExt. FALSE when cancelled (CommDlgExtendedError
// 0) or when lpstrFile cannot hold the path (FNERR_BUFFERTOOSMALL, and the
// needed size in its first two bytes). The current folder is left as it
// is, whatever OFN_NOCHANGEDIR says.
VR_API BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
VR_API BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
VR_API DWORD CommDlgExtendedError();

namespace platform {

// What a back end does with a file dialog: the chosen path, or nothing for
// Cancel. Empty function: the headless script.
using FileDialogPresenter = std::function<std::optional<std::string>(bool save, const OPENFILENAMEA& ofn)>;
VR_API void setFileDialogPresenter(FileDialogPresenter presenter);

struct FileDialogRecord {
    bool save;
    DWORD flags;
    std::string title;       // lpstrTitle, empty when null
    std::string initialDir;  // lpstrInitialDir, empty when null
    std::string defaultExt;  // lpstrDefExt, empty when null
    std::optional<std::string> answer;
};

namespace headless {
// Queues the answer of the next file dialog: a Windows-form path (code page
// 932) or nullopt for Cancel. Dialogs beyond the queue are cancelled.
VR_API void scriptFileDialog(std::optional<std::string> answer);
// Every dialog shown since the last clear, in order.
VR_API std::vector<FileDialogRecord> fileDialogs();
// Forgets the records and the answers not yet used.
VR_API void clearFileDialogs();
} // namespace headless

} // namespace platform
