/*
 * Drives the headless file dialogs through a script of answers: scriptFileDialog queues one answer
 * per later call, with std::nullopt standing for Cancel. Each GetOpenFileNameA or GetSaveFileNameA
 * call takes the next answer, and a call made when none is left is cancelled. fileDialogs()
 * returns a record of every call, holding the save flag, the Flags and the answer. The tests check
 * how an answer lands in the caller's OPENFILENAMEA, including the name and extension offsets, and
 * how a buffer that is too small is reported.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/shell.h"

namespace {

// The structure as the engine's file dialog sets it up (76, 511, 511).
struct Dialog {
    Dialog()
    {
        std::memset(&ofn, 0, sizeof ofn);
        std::memset(file, 0, sizeof file);
        std::memset(title, 0, sizeof title);
        ofn.lStructSize = 76;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = 511;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = 511;
    }
    OPENFILENAMEA ofn;
    char file[511];
    char title[512];
};

class FileDialogTest : public testing::Test {
protected:
    // Cleared before and after each test so that records from another test don't count toward the
    // record counts checked here.
    void SetUp() override { platform::headless::clearFileDialogs(); }
    void TearDown() override { platform::headless::clearFileDialogs(); }
};

TEST_F(FileDialogTest, WithoutAScriptTheDialogIsCancelled)
{
    Dialog d;
    EXPECT_FALSE(GetOpenFileNameA(&d.ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(d.file[0], '\0');
    d.ofn.Flags |= OFN_HIDEREADONLY;
    EXPECT_FALSE(GetSaveFileNameA(&d.ofn));

    const auto records = platform::headless::fileDialogs();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].save);
    EXPECT_TRUE(records[1].save);
    EXPECT_EQ(records[1].flags, static_cast<DWORD>(OFN_HIDEREADONLY));
    EXPECT_FALSE(records[1].answer.has_value());
}

TEST_F(FileDialogTest, ScriptedAnswersFillPathTitleAndOffsets)
{
    const struct {
        std::string answer;
        const char* defaultExt;
        std::string path;
        std::string title;
        WORD offset;
        WORD extension;
    } cases[] = {
        {"C:\\SAVE\\game01.dat", nullptr, "C:\\SAVE\\game01.dat", "game01.dat", 8, 15},
        {"C:\\SAVE\\game02", "dat", "C:\\SAVE\\game02.dat", "game02.dat", 8, 15},
        {"C:\\SAVE\\game03", nullptr, "C:\\SAVE\\game03", "game03", 8, 14},
        {"C:\\a.b\\noext", nullptr, "C:\\a.b\\noext", "noext", 7, 12},
        // "ソ" ends in the byte of a backslash: it is no separator.
        {"C:\\\x83\x5C\\\x83\x5C.dat", nullptr, "C:\\\x83\x5C\\\x83\x5C.dat", "\x83\x5C.dat", 6, 9},
    };
    for (const auto& c : cases)
        platform::headless::scriptFileDialog(c.answer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Dialog d;
        d.ofn.lpstrDefExt = c.defaultExt;
        ASSERT_TRUE(GetOpenFileNameA(&d.ofn));
        EXPECT_EQ(std::string(d.file), c.path);
        EXPECT_EQ(std::string(d.title), c.title);
        // In the first case the name starts after "C:\SAVE\" at byte 8 and the extension after
        // "game01." at byte 15. Where there is no extension, as with "noext", nFileExtension
        // points at the terminating NUL (12).
        EXPECT_EQ(d.ofn.nFileOffset, c.offset);
        EXPECT_EQ(d.ofn.nFileExtension, c.extension);
    }
    Dialog after;
    EXPECT_FALSE(GetSaveFileNameA(&after.ofn));  // the script is used up
}

TEST_F(FileDialogTest, PathLongerThanTheBufferIsRefusedWithItsSize)
{
    platform::headless::scriptFileDialog(std::string("C:\\SAVE\\long name.dat"));
    platform::headless::scriptFileDialog(std::nullopt);
    Dialog d;
    d.ofn.nMaxFile = 10;
    // A marker just past nMaxFile shows that nothing is written beyond the stated buffer size.
    d.file[10] = '#';
    EXPECT_FALSE(GetSaveFileNameA(&d.ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    WORD needed = 0;
    // On FNERR_BUFFERTOOSMALL the first two bytes of the buffer hold the size needed: the 21
    // characters of "C:\SAVE\long name.dat" plus the NUL give 22.
    std::memcpy(&needed, d.file, 2);
    EXPECT_EQ(needed, 22);
    EXPECT_EQ(d.file[10], '#');

    EXPECT_FALSE(GetSaveFileNameA(&d.ofn));  // the scripted Cancel
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_FALSE(GetOpenFileNameA(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

} // namespace
