// Files through CreateFileA and the handle table: reading, writing, seeking,
// sizes, the error codes the engine's messages are chosen by, and the
// functions that work on files by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files_fixture.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace {

// Fixture helpers that look past the handle table. contents reads a host file whole in binary
// mode, so a check sees the bytes that reached disk and not what the API reports. openDescriptors
// counts the process's open descriptors.
class Files : public vrtest::GameFolderTest {
protected:
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lists /proc/self/fd, so it works only where that directory exists. The iterator's own
    // descriptor is counted alike on every call, so only the difference between two calls means
    // anything.
    static std::size_t openDescriptors()
    {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    }
};

TEST_F(Files, WritesReadsSeeksAndSizes)
{
    // "C:\\save.dat" is found at host("save.dat") below, so the root of C: is the game folder.
    // Creating a file that did not exist leaves ERROR_SUCCESS, not ERROR_ALREADY_EXISTS.
    HANDLE h = CreateFileA("C:\\save.dat", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "hello world", 11, &n, nullptr));
    EXPECT_EQ(n, 11u);
    EXPECT_EQ(GetFileSize(h, nullptr), 11u);

    // Offset 6 is just past "hello ", so the 5-byte read returns "world" and leaves the position
    // at 11, the end.
    EXPECT_EQ(SetFilePointer(h, 6, nullptr, FILE_BEGIN), 6u);
    char buffer[32] = {};
    ASSERT_TRUE(ReadFile(h, buffer, 5, &n, nullptr));
    EXPECT_EQ(std::string(buffer, n), "world");

    // At the end: success with nothing read.
    n = 99;
    // n starts at 99, so the check proves the call writes 0 rather than leaving n alone.
    EXPECT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ(n, 0u);

    // From the end, 11 - 5 = 6; from there, 6 - 2 = 4. Reading 32 bytes at 4 returns only the 7
    // bytes left.
    EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_END), 6u);
    EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_CURRENT), 4u);
    // A short read where the file ends.
    ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ(std::string(buffer, n), "o world");

    // Before the start: refused, the position stays.
    EXPECT_EQ(SetFilePointer(h, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    // A move of 0 from the current position only reports it: still 11, where the short read left
    // it, because 11 - 100 was refused.
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 11u);
    EXPECT_TRUE(CloseHandle(h));
    // Checked after CloseHandle, once the handle no longer holds the file.
    EXPECT_EQ(contents(host("save.dat")), "hello world");
}

TEST_F(Files, TheHighPartMakesOneSixtyFourBitPosition)
{
    HANDLE h = CreateFileA("big.dat", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // With high = 1 the target is 1 × 2^32 + 5 = 4294967301. The call returns the low half and
    // writes the high half back into high.
    LONG high = 1;
    EXPECT_EQ(SetFilePointer(h, 5, &high, FILE_BEGIN), 5u);
    EXPECT_EQ(high, 1);
    ASSERT_TRUE(SetEndOfFile(h));  // sparse: no 4 GiB are written
    DWORD sizeHigh = 0;
    // SetEndOfFile made the size equal to the current position, so the size splits into low 5 and
    // high 1 as well.
    EXPECT_EQ(GetFileSize(h, &sizeHigh), 5u);
    EXPECT_EQ(sizeHigh, 1u);
    // -1 in both halves is one step back, not 4 GiB forward.
    high = -1;
    // Both halves at -1 form the 64-bit value -1, so 4294967301 - 1 = 4294967300, whose halves are
    // 4 and 1.
    EXPECT_EQ(SetFilePointer(h, -1, &high, FILE_CURRENT), 4u);
    EXPECT_EQ(high, 1);
    EXPECT_TRUE(CloseHandle(h));
}

TEST_F(Files, DispositionsCreateTruncateAndRefuse)
{
    write("old.dat", "old contents");
    // CREATE_ALWAYS on an existing file succeeds and empties it to size 0. ERROR_ALREADY_EXISTS is
    // left as a note, not as a failure.
    HANDLE h = CreateFileA("old.dat", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(GetFileSize(h, nullptr), 0u);
    CloseHandle(h);

    // CREATE_NEW refuses an existing file with ERROR_FILE_EXISTS, a different code from the one
    // CREATE_ALWAYS leaves.
    EXPECT_EQ(CreateFileA("old.dat", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));

    // OPEN_ALWAYS on a missing name creates it and leaves ERROR_SUCCESS. The host check shows that
    // relative names resolve in the game folder.
    h = CreateFileA("fresh.dat", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(h);
    EXPECT_TRUE(std::filesystem::exists(host("fresh.dat")));

    // 99 is no creation disposition, so the call is refused even though the file exists.
    EXPECT_EQ(CreateFileA("old.dat", GENERIC_READ, 0, nullptr, 99, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(Files, FailuresCarryTheCodesTheMessagesNeed)
{
    makeFolder("dat");
    struct Case {
        const char* name;
        DWORD creation;
        DWORD error;
    };
    // A missing last component gives FILE_NOT_FOUND. A missing folder on the way gives
    // PATH_NOT_FOUND, whether opening or creating. A folder named as a file gives ACCESS_DENIED
    // either way.
    const Case cases[] = {
        {"C:\\dat\\missing.mcg", OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
        {"C:\\nofolder\\x.mcg", OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {"C:\\nofolder\\x.sav", CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
        {"C:\\dat", OPEN_EXISTING, ERROR_ACCESS_DENIED},  // a folder is no file
        {"C:\\dat", CREATE_ALWAYS, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        // Cleared on each round, so a code left by the previous case cannot make this one pass.
        SetLastError(0);
        // Write access is asked for only with CREATE_ALWAYS, the one disposition here that writes.
        EXPECT_EQ(CreateFileA(c.name, GENERIC_READ | (c.creation == CREATE_ALWAYS ? GENERIC_WRITE : 0), 0, nullptr,
                              c.creation, 0, nullptr),
                  INVALID_HANDLE_VALUE)
            << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

TEST_F(Files, AFullDeviceReportsDiskFull)
{
    // /dev/full opens normally but refuses every write for lack of space. Without it the test has
    // nothing to check.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Z: reaches the host's root here, so this name is /dev/full.
    HANDLE h = CreateFileA("Z:\\dev\\full", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // n starts at 7, so the check proves a failed write sets it to 0.
    DWORD n = 7;
    EXPECT_FALSE(WriteFile(h, "data", 4, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(n, 0u);
    CloseHandle(h);
}

TEST_F(Files, OpensWhateverTheCaseOfTheName)
{
    write("dat/TITLE.mcg", "picture");
    // On disk the file is TITLE.mcg. The name asked for differs in case in both stem and extension
    // and uses a backslash, yet it opens the same file.
    HANDLE h = CreateFileA("dat\\title.MCG", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    char buffer[16];
    DWORD n = 0;
    ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ(std::string(buffer, n), "picture");
    CloseHandle(h);
}

TEST_F(Files, HandlesKeepTheirAccessAndCloseTheirDescriptor)
{
    write("a.dat", "abc");
    // Counted just before the open, so the one extra descriptor belongs to this handle. The equal
    // count after the close shows the descriptor was given back.
    const std::size_t before = openDescriptors();
    HANDLE h = CreateFileA("a.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(openDescriptors(), before + 1);
    DWORD n = 0;
    // A handle opened for GENERIC_READ alone refuses writes with ACCESS_DENIED.
    EXPECT_FALSE(WriteFile(h, "x", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(openDescriptors(), before);

    char buffer[4];
    // Once h is closed, ReadFile fails with ERROR_INVALID_HANDLE and GetFileSize returns
    // INVALID_FILE_SIZE.
    EXPECT_FALSE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A search handle is not a file.
    WIN32_FIND_DATAA data;
    // The search finds a.dat. Its handle is live but of another kind, so ReadFile refuses it with
    // the same code as a closed handle.
    HANDLE search = FindFirstFileA("*.dat", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ReadFile(search, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    FindClose(search);
}

TEST_F(Files, WorksOnFilesAndFoldersByName)
{
    write("a.dat", "abc");
    write("b.dat", "bbb");
    // The source is found though it is named in upper case. With fail-if-exists TRUE the copy goes
    // ahead because c.dat does not exist yet.
    EXPECT_TRUE(CopyFileA("A.DAT", "c.dat", TRUE));
    EXPECT_EQ(contents(host("c.dat")), "abc");
    // With TRUE an existing destination fails with ERROR_FILE_EXISTS. With FALSE it is
    // overwritten, and "B.DAT" reaches the existing b.dat, whose contents become "abc".
    EXPECT_FALSE(CopyFileA("a.dat", "b.dat", TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileA("a.dat", "B.DAT", FALSE));
    EXPECT_EQ(contents(host("b.dat")), "abc");

    // MoveFileA onto an existing name fails with ERROR_ALREADY_EXISTS, unlike CopyFileA's
    // ERROR_FILE_EXISTS. Once a.dat has moved, moving it again reports it missing.
    EXPECT_FALSE(MoveFileA("a.dat", "b.dat"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFileA("a.dat", "moved.dat"));
    EXPECT_FALSE(std::filesystem::exists(host("a.dat")));
    EXPECT_FALSE(MoveFileA("a.dat", "again.dat"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    // Deletion matches names without regard to case, so a second delete finds nothing.
    EXPECT_TRUE(DeleteFileA("MOVED.DAT"));
    EXPECT_FALSE(DeleteFileA("moved.dat"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    EXPECT_TRUE(CreateDirectoryA("Save", nullptr));
    EXPECT_FALSE(CreateDirectoryA("save", nullptr));  // found whatever the case
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // GetFileAttributesA finds "save" though the folder was made as "Save".
    EXPECT_EQ(GetFileAttributesA("save") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("b.dat") & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // A missing name gives INVALID_FILE_ATTRIBUTES along with FILE_NOT_FOUND.
    EXPECT_EQ(GetFileAttributesA("none.dat"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // DeleteFileA refuses a folder with ACCESS_DENIED rather than removing it.
    EXPECT_FALSE(DeleteFileA("save"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    // The file is written under the folder's real name, Save. RemoveDirectoryA refuses the folder
    // as not empty until the file, named in other cases, is deleted.
    write("Save/slot1.sav", "1");
    EXPECT_FALSE(RemoveDirectoryA("save"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_TRUE(DeleteFileA("save\\SLOT1.SAV"));
    EXPECT_TRUE(RemoveDirectoryA("save"));
}

} // namespace
