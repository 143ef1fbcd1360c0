/*
 * Checks the shell-link layer with two kinds of shortcut: host symbolic links, and binary shortcut
 * files built here byte by byte. GetPath gives the target as a Windows path, which
 * platform::toHostPath maps back to the host. Link wraps the engine's call sequence: its
 * constructor initialises COM and gets both interfaces, and its destructor releases them before
 * uninitialising. Damaged shortcuts must fail to load and leave GetPath empty, and Save writes a
 * symbolic link. The file also checks that COM initialisation is counted per thread and that
 * special folder codes map to distinct directories under the settings folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

// Converts with length -1, so the count returned includes the NUL, which the resize drops; a
// failed conversion (0) gives an empty string.
std::u16string wide(const std::string& text)
{
    std::u16string out(MAX_PATH, u'\0');
    const int n = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text.c_str(), -1, out.data(), MAX_PATH);
    out.resize(n > 0 ? static_cast<std::size_t>(n) - 1 : 0);
    return out;
}

// Writes v little-endian into the four bytes starting at at, which must already exist in b; the
// buffers are sized first and filled in afterwards.
void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A shortcut in the binary form: header, an item-id list of `idListBytes`,
// then LinkInfo holding `basePath` and `suffix`.
struct LnkParts {
    std::string basePath;
    std::string suffix;
    std::size_t idListBytes = 20;
};

// For {"C:\GAME\x.dat", "", 20} the result is 76 header bytes, then a 2-byte list length and 20
// filler bytes. Next comes a 59-byte LinkInfo: the base path at 44 (13 characters and a NUL) and
// the suffix at 58 (just its NUL). Four zero bytes follow, 161 bytes in all.
std::string buildLnk(const LnkParts& p)
{
    std::string b(76, '\0');
    put32(b, 0, 0x4C);
    const unsigned char clsid[16] = {0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    std::memcpy(b.data() + 4, clsid, 16);
    put32(b, 20, 0x1 | 0x2 | 0x80);  // item-id list, LinkInfo, Unicode strings
    b += static_cast<char>(p.idListBytes & 0xFF);
    b += static_cast<char>(p.idListBytes >> 8);
    b += std::string(p.idListBytes, '\x5A');

    // LinkInfo: 28-byte header, a 16-byte volume id, the base path, the suffix.
    const std::size_t baseOffset = 28 + 16;
    const std::size_t suffixOffset = baseOffset + p.basePath.size() + 1;
    std::string info(suffixOffset + p.suffix.size() + 1, '\0');
    // The LinkInfo fields, in order, are its total size, its header size, the flags (0x1 marks a
    // local path), the volume id offset, the base path offset, a zero offset and the suffix
    // offset. The word at 28 begins the volume id with its size.
    put32(info, 0, static_cast<std::uint32_t>(info.size()));
    put32(info, 4, 28);
    put32(info, 8, 0x1);
    put32(info, 12, 28);
    put32(info, 16, static_cast<std::uint32_t>(baseOffset));
    put32(info, 20, 0);
    put32(info, 24, static_cast<std::uint32_t>(suffixOffset));
    put32(info, 28, 16);
    std::memcpy(info.data() + baseOffset, p.basePath.c_str(), p.basePath.size());
    std::memcpy(info.data() + suffixOffset, p.suffix.c_str(), p.suffix.size());
    b += info;
    b += std::string(4, '\0');  // no extra data blocks
    return b;
}

// The engine's use: CoInitialize, create, query, Load, Resolve, GetPath.
class Link {
public:
    Link()
    {
        EXPECT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        void* object = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, &object), S_OK);
        link_ = static_cast<IShellLinkA*>(object);
        EXPECT_EQ(link_->QueryInterface(IID_IPersistFile, &object), S_OK);
        file_ = static_cast<IPersistFile*>(object);
    }
    ~Link()
    {
        file_->Release();
        link_->Release();
        CoUninitialize();
    }
    // Load takes a wide string, hence wide(). The first test loads "TITLE.LNK" for a file made as
    // "title.lnk", which shows that names are matched without regard to case.
    HRESULT load(const std::string& windowsPath) { return file_->Load(wide(windowsPath).c_str(), STGM_READ); }
    HRESULT resolve() { return link_->Resolve(nullptr, SLR_UPDATE); }
    std::string path(HRESULT expected = S_OK)
    {
        // Returned as a C string, so the damaged-shortcut test relies on GetPath writing an empty
        // string when it returns S_FALSE.
        char buf[510];
        EXPECT_EQ(link_->GetPath(buf, sizeof buf, nullptr, 0), expected);
        return buf;
    }
    IShellLinkA* link_ = nullptr;
    IPersistFile* file_ = nullptr;
};

class ShellLinkTest : public testing::Test {
protected:
    std::string windows(const std::string& name) const { return platform::toWindowsPath(dir_.file(name)); }
    vrtest::TempDir dir_;
};

TEST_F(ShellLinkTest, SymbolicLinkLeadsToItsTarget)
{
    dir_.write("dat/title.mcg", "picture");
    // The relative target is taken against the link's own directory. Both sides are compared
    // canonically rather than as strings.
    fs::create_symlink("dat/title.mcg", dir_.file("title.lnk"));

    Link link;
    ASSERT_EQ(link.load(windows("TITLE.LNK")), S_OK);
    EXPECT_EQ(link.resolve(), S_OK);
    const std::string target = link.path();
    EXPECT_EQ(fs::canonical(platform::toHostPath(target)), fs::canonical(dir_.file("dat/title.mcg")));

    // A dangling link loads but does not resolve.
    fs::create_symlink("gone.mcg", dir_.file("gone.lnk"));
    Link dangling;
    ASSERT_EQ(dangling.load(windows("gone.lnk")), S_OK);
    EXPECT_EQ(dangling.resolve(), E_FAIL);
}

TEST_F(ShellLinkTest, BinaryShortcutGivesItsLocalBasePath)
{
    dir_.write("data/scene.dat", "x");
    const std::string folder = windows("data");
    dir_.write("a.lnk", buildLnk({folder + "\\scene.dat", "", 20}));
    // a.lnk holds the whole path as its base path with an empty suffix. b.lnk splits the path into
    // a base folder and a suffix and has an empty item list, so GetPath must join the two to reach
    // the same file.
    dir_.write("b.lnk", buildLnk({folder + "\\", "scene.dat", 0}));

    for (const char* name : {"a.lnk", "b.lnk"}) {
        SCOPED_TRACE(name);
        Link link;
        ASSERT_EQ(link.load(windows(name)), S_OK);
        EXPECT_EQ(link.resolve(), S_OK);
        EXPECT_EQ(link.path(), folder + "\\scene.dat");
    }

    // GetPath cuts to the buffer, keeping the NUL.
    Link link;
    ASSERT_EQ(link.load(windows("a.lnk")), S_OK);
    char small[5];
    // Filled with '#' so that only a NUL written by GetPath ends the string: five bytes hold four
    // characters and the NUL.
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(link.link_->GetPath(small, sizeof small, nullptr, 0), S_OK);
    EXPECT_EQ(std::string(small), folder.substr(0, 4));
}

TEST_F(ShellLinkTest, DamagedShortcutsFailToLoad)
{
    const std::string good = buildLnk({"C:\\GAME\\x.dat", "", 20});
    ASSERT_GT(good.size(), 140u);
    auto with = [&](std::size_t at, std::uint32_t v) {
        std::string b = good;
        put32(b, at, v);
        return b;
    };
    const std::size_t info = 76 + 2 + 20;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 76)},
        {"cut inside LinkInfo", good.substr(0, info + 30)},
        {"wrong header size", with(0, 0x4D)},
        {"wrong class id", with(4, 0x00021402)},
        {"no LinkInfo", with(20, 0x1)},
        {"item list past the end", with(76, 0xFFFF)},
        {"LinkInfo size past the end", with(info, 0x7FFFFFFF)},
        {"LinkInfo header bigger than LinkInfo", with(info + 4, 0x1000)},
        {"no local path flag", with(info + 8, 0x2)},
        {"base path offset past LinkInfo", with(info + 16, 0xFFFFFFF0)},
        {"suffix offset past LinkInfo", with(info + 24, 0x10000)},
        {"base path without its NUL", [&] {
             std::string b = good;
             put32(b, info, 28 + 16 + 4);  // LinkInfo ends inside the path
             return b;
         }()},
        {"text file", "C:\\GAME\\x.dat\r\n"},
    };
    // LinkInfo starts at byte 98 (76 + 2 + 20). "wrong class id" changes only the first class-id
    // byte, from 0x01 to 0x02. "base path without its NUL" shrinks LinkInfo to 48 bytes, so it
    // ends four bytes into the path. Every case must fail Load and leave GetPath at S_FALSE with
    // an empty path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.write("bad.lnk", c.bytes);
        Link link;
        EXPECT_EQ(link.load(windows("bad.lnk")), E_FAIL);
        EXPECT_EQ(link.path(S_FALSE), "");
    }
    Link link;
    EXPECT_EQ(link.load(windows("missing.lnk")), E_FAIL);
    fs::create_directory(dir_.file("folder.lnk"));
    EXPECT_EQ(link.load(windows("folder.lnk")), E_FAIL);
}

TEST_F(ShellLinkTest, SaveWritesASymbolicLink)
{
    dir_.write("target.txt", "t");
    {
        // Scoped so that this Link is gone before the saved file is inspected and loaded by a new
        // Link.
        Link link;
        ASSERT_EQ(link.link_->SetPath(windows("target.txt").c_str()), S_OK);
        ASSERT_EQ(link.file_->Save(wide(windows("saved.lnk")).c_str(), TRUE), S_OK);
    }
    EXPECT_TRUE(fs::is_symlink(dir_.file("saved.lnk")));
    Link again;
    ASSERT_EQ(again.load(windows("saved.lnk")), S_OK);
    EXPECT_EQ(fs::canonical(platform::toHostPath(again.path())), fs::canonical(dir_.file("target.txt")));
}

TEST(Com, InitialisationIsCountedPerThread)
{
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    // A new thread has no COM initialisation of its own, so creation fails there and clears object
    // even while the main thread holds two.
    std::thread([] {
        void* object = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, &object),
                  CO_E_NOTINITIALIZED);
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        CoUninitialize();
    }).join();
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_OK);  // back to none: the next is the first again

    // Preset to a non-null value so the check below sees the failing call clear it. IID_IMalloc
    // used as a class id is not a registered class, and the shell link object doesn't offer
    // IMalloc.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(IID_IMalloc, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IMalloc, &object), E_NOINTERFACE);
    CoUninitialize();
}

TEST(SpecialFolders, EachCodeIsItsOwnFolderUnderTheSettingsFolder)
{
    // Each accepted code must give an existing directory strictly inside VELMORA_HOME/shell and
    // different from every earlier one. Each item-id list is freed through the shell's IMalloc.
    const fs::path shell = fs::path(std::getenv("VELMORA_HOME")) / "shell";
    IMalloc* malloc = nullptr;
    ASSERT_EQ(SHGetMalloc(&malloc), S_OK);
    std::vector<fs::path> seen;
    for (int code : {0, 2, 5, 8, 9, 11, 19, 20, 21, 22, 23, 24}) {
        SCOPED_TRACE(code);
        LPITEMIDLIST list = nullptr;
        ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, code, &list), S_OK);
        char path[MAX_PATH];
        ASSERT_TRUE(SHGetPathFromIDListA(list, path));
        malloc->Free(list);
        const fs::path host = platform::toHostPath(path);
        ASSERT_TRUE(fs::is_directory(host));
        const fs::path relative = fs::relative(fs::canonical(host), fs::canonical(shell));
        EXPECT_FALSE(relative.empty());
        EXPECT_NE(relative.begin()->string(), "..");
        for (const auto& earlier : seen)
            EXPECT_NE(fs::canonical(host), earlier);
        seen.push_back(fs::canonical(host));
    }
    for (int code : {1, 7, 30584, -1, 0x1000}) {
        SCOPED_TRACE(code);
        // Preset to a non-null value: each refused code must return E_INVALIDARG and set the list
        // to null.
        LPITEMIDLIST list = reinterpret_cast<LPITEMIDLIST>(1);
        EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, code, &list), E_INVALIDARG);
        EXPECT_EQ(list, nullptr);
    }
    // A list this layer did not make is refused.
    const unsigned char foreign[] = {6, 0, 'a', 'b', 'c', 'd', 0, 0};
    char path[MAX_PATH];
    EXPECT_FALSE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(foreign), path));
}

} // namespace
