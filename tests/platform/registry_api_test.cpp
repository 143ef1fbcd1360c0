/*
 * Exercises the registry API over a per-test HKEY_CURRENT_USER whose contents live in a text file
 * in the fixture's home folder. The helpers wrap each call in a gtest expectation, so a failing
 * call reports the path or value name and the test goes on with a null handle or empty data. The
 * pattern repeats through the tests: change the tree, call platform::reloadRegistry to start a new
 * session read only from the file, then check that the same calls still give the same answers. The
 * tests also pin down name matching with double-byte characters, volatile keys, handle checks,
 * roots other than HKEY_CURRENT_USER, bad paths and a settings folder that cannot be written.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "message_box_scope.h"
#include "platform/kernel.h"
#include "platform/registry.h"
#include "platform/msgbox.h"
#include "read_only_folder.h"
#include "registry_fixture.h"

namespace {

// The code the API gives for a write through a handle whose key was deleted, or that was opened
// before the last reload.
constexpr LONG kKeyDeleted = 1018;
// The code for creating a non-volatile key below a volatile one.
constexpr LONG kChildMustBeVolatile = 1021;

// Creates or opens a key below root with KEY_ALL_ACCESS and expects success. On failure the handle
// returned stays nullptr unless the API wrote to it.
HKEY create(HKEY root, const char* path, DWORD options = REG_OPTION_NON_VOLATILE, DWORD* disposition = nullptr)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, options, KEY_ALL_ACCESS, nullptr, &key, disposition),
              ERROR_SUCCESS)
        << path;
    return key;
}

// Always opens below HKEY_CURRENT_USER. Passing a failure code as expected lets a test assert that
// a key is absent.
HKEY open(const char* path, LONG expected = ERROR_SUCCESS)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key), expected) << path;
    return key;
}

// The stored size is bytes.size(), so no NUL is added unless the caller puts one in the string.
// ASSERT_EQ in a void helper only returns from the helper; the calling test keeps running.
void setBytes(HKEY key, const char* name, DWORD type, const std::string& bytes)
{
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
}

// The value's type and bytes, read the way the engine does: size first.
std::pair<DWORD, std::string> query(HKEY key, const char* name)
{
    // The first call has no data buffer, so it reports only the type and the size needed.
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(key, name, nullptr, &type, nullptr, &size), ERROR_SUCCESS) << name;
    // The buffer is filled with 0x55, so any byte the second call leaves unwritten would show in
    // the result.
    std::string data(size, '\x55');
    EXPECT_EQ(RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size),
              ERROR_SUCCESS);
    // Trims to the size the second call reports, in case it is smaller than the first answer.
    data.resize(size);
    return {type, data};
}

// The explicit length 15 keeps the leading NUL. These bytes include NUL, CR, LF and bytes above
// 0x7F, none of which may appear raw in the file (see the check after the values are written), so
// the writer has to encode every one and the reader has to decode it back exactly.
const std::string kOddBytes("\0\x01\\\"\n\r\x5C\x7F\x80\xFF[]%=,", 15);

TEST_F(RegistryTest, ValuesSurviveANewSessionThroughTheFile)
{
    DWORD disposition = 0;
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Vorlen\\NIMBRA\\velmora2", REG_OPTION_NON_VOLATILE,
                      &disposition);
    // The whole chain of keys was missing, so the call reports that it made a new key.
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "setupMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    setBytes(key, "cdromDrive", REG_SZ, std::string("Q:\0", 3));
    setBytes(key, "odd", REG_BINARY, kOddBytes);
    // An empty name is the key's default value. It is read back below with a null name, so both
    // spellings must reach the same value.
    setBytes(key, "", REG_SZ, std::string("既定\0", 5));            // the default value
    // A value name holding a backslash, a quote, '=' and brackets must survive, so the writer
    // cannot store names raw.
    setBytes(key, "名前\\\"=[x]", REG_EXPAND_SZ, std::string("%TEMP%\\x\0", 9));
    setBytes(key, "empty", REG_BINARY, "");
    setBytes(key, "short", REG_DWORD, std::string("\x07\x00", 2));  // not four bytes: kept as given
    RegCloseKey(key);

    // Written through at once, as plain ASCII lines, with no temporary left.
    const std::string text = fileText();
    // Each byte of the file must be LF or printable ASCII. A CR or a raw high byte from the values
    // above fails the test.
    for (unsigned char c : text)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "byte " << int(c);
    // The settings folder must hold nothing but registry.txt after the writes, so no temporary
    // file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(home_.path()))
        EXPECT_EQ(entry.path().filename(), "registry.txt");
    // The user's own settings: nobody else may read them.
    const auto permissions = std::filesystem::status(home_.path() + "/registry.txt").permissions();
    // Every group and others permission bit must be clear on the file.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // The reload drops the tree in memory and reads the file again, so every check below tests
    // what was written to disk.
    platform::reloadRegistry();
    // The path is spelled in a different case from the one used to create it.
    key = open("software\\VORLEN\\nimbra\\Velmora2");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(query(key, "setupMode"), std::make_pair(DWORD{REG_DWORD}, std::string("\x01\0\0\0", 4)));
    EXPECT_EQ(query(key, "cdromDrive"), std::make_pair(DWORD{REG_SZ}, std::string("Q:\0", 3)));
    EXPECT_EQ(query(key, "odd"), std::make_pair(DWORD{REG_BINARY}, kOddBytes));
    EXPECT_EQ(query(key, nullptr), std::make_pair(DWORD{REG_SZ}, std::string("既定\0", 5)));
    EXPECT_EQ(query(key, "名前\\\"=[x]"), std::make_pair(DWORD{REG_EXPAND_SZ}, std::string("%TEMP%\\x\0", 9)));
    EXPECT_EQ(query(key, "empty"), std::make_pair(DWORD{REG_BINARY}, std::string()));
    EXPECT_EQ(query(key, "short"), std::make_pair(DWORD{REG_DWORD}, std::string("\x07\x00", 2)));
    RegCloseKey(key);
}

TEST_F(RegistryTest, NamesMatchWithoutRegardToCaseOutsideDoubleByteCharacters)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Tovik\\VRLIB");
    setBytes(key, "MixedCase", REG_SZ, std::string("a\0", 2));
    // A name differing only in ASCII case names the same value, so this write replaces "a" with
    // "b".
    setBytes(key, "MIXEDCASE", REG_SZ, std::string("b\0", 2));  // the same value
    RegCloseKey(key);

    // "ア" is 83 41 and "ツ" 83 63: a trail byte in the letter range is no letter.
    HKEY kana1 = create(HKEY_CURRENT_USER, "Software\\\x83\x41");
    // The trail byte differs from the one above only in the bit that ASCII case folding ignores.
    // The two keys stay apart only if trail bytes are never folded.
    HKEY kana2 = create(HKEY_CURRENT_USER, "Software\\\x83\x61");
    setBytes(kana1, "v", REG_SZ, std::string("1\0", 2));
    setBytes(kana2, "v", REG_SZ, std::string("2\0", 2));
    // "ソ" is 83 5C: its trail byte is no separator.
    HKEY so = create(HKEY_CURRENT_USER, "Software\\\x83\x5C\x83\x74\x83\x67");
    setBytes(so, "v", REG_SZ, std::string("3\0", 2));
    for (HKEY k : {kana1, kana2, so})
        RegCloseKey(k);

    // The first pass checks the tree in memory. The reload at the end of the pass makes the second
    // pass check what came back from the file.
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        key = open("SOFTWARE\\tovik\\vrlib");
        EXPECT_EQ(query(key, "mixedcase").second, std::string("b\0", 2));
        RegCloseKey(key);
        key = open("software\\\x83\x41");
        EXPECT_EQ(query(key, "V").second, std::string("1\0", 2));
        RegCloseKey(key);
        key = open("software\\\x83\x61");
        EXPECT_EQ(query(key, "V").second, std::string("2\0", 2));
        RegCloseKey(key);
        key = open("Software\\\x83\x5C\x83\x74\x83\x67");
        EXPECT_EQ(query(key, "v").second, std::string("3\0", 2));
        RegCloseKey(key);
        // A lone lead byte naming a key must not match the key whose name starts with that byte.
        open("Software\\\x83", ERROR_FILE_NOT_FOUND);
        platform::reloadRegistry();
    }
}

TEST_F(RegistryTest, VolatileKeysLiveOnlyInThisSession)
{
    HKEY vrlib = create(HKEY_CURRENT_USER, "Software\\Tovik\\VRLIB", REG_OPTION_VOLATILE);
    setBytes(vrlib, "CD-ROM", REG_SZ, std::string("Q:\0", 3));
    // A volatile key may have volatile children.
    HKEY inner = create(vrlib, "Inner", REG_OPTION_VOLATILE);
    RegCloseKey(inner);
    // Nothing that is kept may hang below a key that is not.
    HKEY refused = nullptr;
    EXPECT_EQ(RegCreateKeyExA(vrlib, "Kept", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &refused,
                              nullptr),
              kChildMustBeVolatile);
    // When the create is refused, no handle is handed out.
    EXPECT_EQ(refused, nullptr);
    RegCloseKey(vrlib);
    HKEY kept = create(HKEY_CURRENT_USER, "Software\\Tovik\\Kept");
    setBytes(kept, "x", REG_DWORD, std::string("\x05\0\0\0", 4));
    RegCloseKey(kept);

    vrlib = open("Software\\Tovik\\VRLIB");
    EXPECT_EQ(query(vrlib, "CD-ROM").second, std::string("Q:\0", 3));
    RegCloseKey(vrlib);
    // The volatile key and its value never reach the file, even while the key is still alive in
    // this session.
    EXPECT_EQ(fileText().find("VRLIB"), std::string::npos);

    platform::reloadRegistry();
    // After a reload the volatile key is gone, because only the file is read.
    open("Software\\Tovik\\VRLIB", ERROR_FILE_NOT_FOUND);
    // The keys made on the way to the volatile one are ordinary keys.
    RegCloseKey(open("Software\\Tovik"));
    kept = open("Software\\Tovik\\Kept");
    EXPECT_EQ(query(kept, "x").second, std::string("\x05\0\0\0", 4));
    RegCloseKey(kept);
}

TEST_F(RegistryTest, TextStoredWithoutItsNulComesBackTerminated)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Test");
    // Stored without a NUL, since setBytes passes only the three characters.
    setBytes(key, "sz", REG_SZ, "abc");
    setBytes(key, "expand", REG_EXPAND_SZ, "");
    // "a\0b" comes back with b's NUL and the list's closing NUL added, 3 + 2 = 5 bytes.
    setBytes(key, "multi", REG_MULTI_SZ, std::string("a\0b", 3));
    setBytes(key, "binary", REG_BINARY, "abc");  // not text: left as given

    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"sz", std::string("abc\0", 4)},
        {"expand", std::string("\0", 1)},
        {"multi", std::string("a\0b\0\0", 5)},
        {"binary", "abc"},
    };
    for (int session = 0; session < 2; ++session) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A buffer sized by the text alone is too small and says so.
            char small[3];
            DWORD size = sizeof small;
            // Only expectations longer than 3 bytes can overflow small. That means sz (4) and
            // multi (5), and the size reported counts the NULs the API adds.
            if (c.expected.size() > sizeof small) {
                EXPECT_EQ(RegQueryValueExA(key, c.name, nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
                          ERROR_MORE_DATA);
                EXPECT_EQ(size, c.expected.size());
            }
            EXPECT_EQ(query(key, c.name).second, c.expected);
        }
        RegCloseKey(key);
        // The second pass repeats every case on a tree read back from the file, so the added NULs
        // must not depend on how the value was stored.
        platform::reloadRegistry();
        key = open("Software\\Test");
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueryAnswersSizeShortBufferAndMissingValue)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Test");
    setBytes(key, "v", REG_BINARY, "12345678");

    // The type starts at 99 so the check proves the call overwrites it.
    DWORD type = 99, size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(size, 8u);

    char buf[16];
    std::memset(buf, '#', sizeof buf);
    // Offering 7 of the 8 bytes gives ERROR_MORE_DATA, and size is set to the 8 bytes needed.
    size = 7;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(buf[7], '#');  // nothing written past what it was given
    size = sizeof buf;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 8u);
    // Exactly 8 bytes are written; the ninth '#' is untouched.
    EXPECT_EQ(std::string(buf, 9), "12345678#");

    EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A data buffer with no size pointer is refused rather than written.
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), nullptr),
              ERROR_INVALID_PARAMETER);
    // Delete matches the value name without case, and a second delete reports the value as absent.
    EXPECT_EQ(RegDeleteValueA(key, "V"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ClosedForgedAndDeletedKeysAreRefused)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Gone");
    // A second handle to the same key, used after the key is deleted.
    HKEY second = open("Software\\Gone");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Once closed, a handle is refused, not reused.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    // An integer the API never handed out is refused as a key handle.
    EXPECT_EQ(RegSetValueExA(reinterpret_cast<HKEY>(std::uintptr_t{0x1234}), "v", 0, REG_SZ, nullptr, 0),
              ERROR_INVALID_HANDLE);
    // An event is a handle, but not a key.
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(event)), ERROR_INVALID_HANDLE);
    EXPECT_TRUE(CloseHandle(event));

    // A key with sub-keys is not deleted; without them it is, under its open handle too.
    RegCloseKey(create(HKEY_CURRENT_USER, "Software\\Gone\\Child"));
    // A key that still has a child cannot be deleted.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Gone"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "software\\gone\\CHILD"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Gone"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Gone"), ERROR_FILE_NOT_FOUND);
    // The handle opened before the delete is still a valid handle, so it can be closed, but writes
    // through it fail with the deleted-key code.
    EXPECT_EQ(RegSetValueExA(second, "v", 0, REG_BINARY, nullptr, 0), kKeyDeleted);
    EXPECT_EQ(RegCloseKey(second), ERROR_SUCCESS);
    open("Software\\Gone", ERROR_FILE_NOT_FOUND);

    // A handle from the last session does not write into the new one.
    HKEY old = create(HKEY_CURRENT_USER, "Software\\Session");
    // The reload ends the session, so handles opened earlier point at keys that are gone.
    platform::reloadRegistry();
    EXPECT_EQ(RegSetValueExA(old, "v", 0, REG_BINARY, nullptr, 0), kKeyDeleted);
    RegCloseKey(old);
}

TEST_F(RegistryTest, OtherRootsAreEmptyAndReadOnly)
{
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_USERS}) {
        HKEY key = nullptr;
        // Nothing exists under these roots to read.
        EXPECT_EQ(RegOpenKeyExA(root, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(RegCreateKeyExA(root, "Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_ACCESS_DENIED);
        // The refused create hands out no handle.
        EXPECT_EQ(key, nullptr);
        EXPECT_EQ(RegSetValueExA(root, "v", 0, REG_BINARY, nullptr, 0), ERROR_ACCESS_DENIED);
    }
}

TEST_F(RegistryTest, MalformedPathsAreRefused)
{
    HKEY key = nullptr;
    // A leading backslash, or an empty component between two backslashes, makes a path invalid.
    for (const char* path : {"\\Software", "Software\\\\X"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_INVALID_PARAMETER);
    }
    std::string deep;
    // 600 levels of "k" are refused, so a depth limit applies at or below that.
    for (int i = 0; i < 600; ++i)
        deep += "k\\";
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, deep.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
    // A trailing backslash names the same key.
    RegCloseKey(create(HKEY_CURRENT_USER, "Software\\Trail\\"));
    // Opening without the trailing backslash reaches the key created with it.
    RegCloseKey(open("Software\\Trail"));
}

} // namespace

// A settings folder the user may not write: the change holds for the
// session, and the player is told once, with the folder and the reason.
TEST_F(RegistryTest, ASettingsFolderThatCannotBeWrittenIsNamedOnce)
{
    const vrtest::MessageBoxScope boxScope;
    std::filesystem::create_directories(home_.path());
    const bool passed = vrtest::withReadOnlyFolder(home_.path(), {}, [&] {
        // Boxes shown before the folder became read-only are cleared, so the count below covers
        // only this block.
        platform::headless::clearMessageBoxes();
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Game", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        const DWORD one = 1;
        // The write succeeds although the file cannot be saved: the change is kept in memory for
        // the session.
        EXPECT_EQ(RegSetValueExA(key, "setupMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one),
                  ERROR_SUCCESS);
        DWORD read = 0, size = sizeof read;
        EXPECT_EQ(RegQueryValueExA(key, "setupMode", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(read, 1u);
        RegCloseKey(key);
        const auto boxes = platform::headless::messageBoxes();
        // Creating the key and setting the value both change the tree, yet only one box is shown.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "velmora2");
        EXPECT_EQ(boxes[0].text, "設定を保存できません。\n保存先: " + home_.path() + "\n"
                                 "このフォルダに書き込む権限がありません。");
    });
    EXPECT_TRUE(passed);
}
