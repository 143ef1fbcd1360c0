// VrFile's talk with the player: the failure box (text, caption, buttons),
// Retry repeating the call, Cancel throwing the file exception, and the
// quiet cases (end of file, a file that is not open).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_size_limit.h"
#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "platform/shell.h"
#include "vr/VrFile.h"
#include "vr/VrFileDialog.h"
#include "vr/VrPathName.h"

namespace {

using platform::headless::messageBoxes;

// The style each failure box must carry: brought to the foreground, task-modal, with Retry and
// Cancel buttons.
constexpr UINT kRetryBoxStyle = MB_SETFOREGROUND | MB_TASKMODAL | MB_RETRYCANCEL;

// Every test records its message boxes through boxScope and resolves relative names on drive T.
class FileTest : public ::testing::Test {
protected:
    // Opens an existing file read-only by the name as given. On failure it shows the box and
    // throws when the answer is Cancel.
    void openForReading(VrFile& file, const char* name)
    {
        file.openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    }

    vrtest::MessageBoxScope boxScope;
    vrtest::MappedDrive drive{'T'};
};

TEST_F(FileTest, CancelOnAMissingFileThrowsWithThePath)
{
    VrFile file;
    VrPathName name;
    // set makes the relative name absolute on the current drive, so the path becomes
    // T:\missing.dat.
    name.set("missing.dat");
    const std::string path = name.text();
    ASSERT_EQ(path, "T:\\missing.dat");

    // With no scripted answer, the single box acts as Cancel, and open throws CannotOpenException
    // whose message is the full path.
    try {
        file.open(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
        FAIL() << "no exception";
    } catch (const CannotOpenException& e) {
        EXPECT_STREQ(e.title(), "cannot open");
        EXPECT_EQ(std::string(e.message()), path);
    }
    EXPECT_FALSE(file.isOpen());
    // A failed open leaves the file closed and its stored path empty.
    EXPECT_EQ(file.path.length(), 0);

    const auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, path + "が\n見付かりません");
    EXPECT_EQ(boxes[0].caption, "VrFile - open");
    EXPECT_EQ(boxes[0].type, kRetryBoxStyle);
    // The box has no owner window.
    EXPECT_EQ(boxes[0].owner, nullptr);
}

// A missing folder yields a different reason in the box text from a missing file, while the box
// still begins with the absolute path.
TEST_F(FileTest, MissingFolderGivesThePathReason)
{
    VrFile file;
    platform::headless::scriptMessageBoxAnswers({IDCANCEL});
    EXPECT_THROW(openForReading(file, "nowhere\\x.dat"), CannotOpenException);
    const auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "T:\\nowhere\\x.dat" "で\n指定されたパスが見付かりません");
}

// The presenter creates the file behind drive T while the first box is up, then answers Retry. The
// repeated open then succeeds, so only one box is asked.
TEST_F(FileTest, RetryAfterTheFileAppearsOpensIt)
{
    int asked = 0;
    const std::string host = drive.folder.file("late.dat");
    platform::setMessageBoxPresenter([&](HWND, const std::string&, const std::string&, UINT) {
        ++asked;
        std::ofstream(host) << "late";
        return IDRETRY;
    });

    VrFile file;
    openForReading(file, "late.dat");
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(file.isOpen());
    // openByName stores the name as given. open with a VrPathName stores the absolute path, as the
    // replace test shows.
    EXPECT_STREQ(file.path.text(), "late.dat");  // the name as given
    char buffer[8] = {};
    EXPECT_EQ(file.read(buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "late");
}

TEST_F(FileTest, ReadAtTheEndReturnsZeroWithoutABox)
{
    drive.folder.write("four.dat", "abcd");
    VrFile file;
    openForReading(file, "four.dat");
    char buffer[16];
    // Only four bytes exist, so a 16-byte read returns 4. The next read returns 0, and neither
    // raises a box.
    EXPECT_EQ(file.read(buffer, sizeof buffer), 4u);  // short read is no failure
    EXPECT_EQ(file.read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.bytesLeft(), 0u);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(FileTest, WriteReadBackAndPositions)
{
    VrFile file;
    file.openByName("w.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(file.write("hello", 5), 5u);
    EXPECT_EQ(file.position(), 5u);
    // bytesLeft is the size minus the position: 5 - 1 = 4 here.
    file.setPosition(1);
    EXPECT_EQ(file.bytesLeft(), 4u);
    char buffer[4] = {};
    EXPECT_EQ(file.read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "ell");
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.path.length(), 0);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(FileTest, ReopenByItsOwnPath)
{
    drive.folder.write("again.dat", "xy");
    VrFile file;
    openForReading(file, "again.dat");
    char c = 0;
    file.read(&c, 1);
    // file.path is emptied by the close inside openByName. Even so, the reopened file keeps
    // "again.dat" and starts again at position 0, so the name must outlive that close.
    openForReading(file, file.path.text());  // close() empties path first
    EXPECT_STREQ(file.path.text(), "again.dat");
    EXPECT_EQ(file.position(), 0u);
    EXPECT_TRUE(messageBoxes().empty());
}

// A file never opened answers 0 to read, write and bytesLeft, and close is harmless. None of these
// shows a box.
TEST_F(FileTest, AClosedFileDoesNothing)
{
    VrFile file;
    char buffer[4];
    EXPECT_EQ(file.read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.write("x", 1), 0u);
    EXPECT_EQ(file.bytesLeft(), 0u);
    file.close();
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(FileTest, ReadOnAWriteOnlyFileAsksThenThrows)
{
    VrFile file;
    file.openByName("wo.dat", CREATE_ALWAYS, GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
    // The first answer, Retry, repeats the read, which fails again. The second answer, Cancel,
    // throws. That gives two boxes in all.
    platform::headless::scriptMessageBoxAnswers({IDRETRY, IDCANCEL});
    char buffer[4];
    try {
        file.read(buffer, sizeof buffer);
        FAIL() << "no exception";
    } catch (const CannotReadException& e) {
        EXPECT_STREQ(e.title(), "cannot read");
        // The exception message is the name as given to openByName, not an absolute path.
        EXPECT_STREQ(e.message(), "wo.dat");
    }
    const auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 2u) << "Retry repeats the read";
    EXPECT_EQ(boxes[0].caption, "VrFile - read");
    EXPECT_EQ(boxes[0].type, kRetryBoxStyle);
    EXPECT_EQ(boxes[0].text, "wo.dat" "への\nアクセスは拒否されました。");
    EXPECT_TRUE(file.isOpen()) << "a failed read leaves the file open";
}

TEST_F(FileTest, WriteOnAReadOnlyFileAsksThenThrows)
{
    drive.folder.write("ro.dat", "x");
    VrFile file;
    openForReading(file, "ro.dat");
    // Unscripted, the one box acts as Cancel, and the write throws CannotWriteException.
    try {
        file.write("y", 1);
        FAIL() << "no exception";
    } catch (const CannotWriteException& e) {
        EXPECT_STREQ(e.title(), "cannot write");
        EXPECT_STREQ(e.message(), "ro.dat");
    }
    const auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrFile - write");
    EXPECT_EQ(boxes[0].text, "ro.dat" "は\n読み込み専用で開かれています");
}

// The disk fills part-way through a write (the process may write 8 bytes a
// file); the player frees space (the limit goes) and answers Retry: the file
// holds every byte once.
TEST_F(FileTest, RetryAfterAWriteThatStoppedPartWayWritesTheRestOnce)
{
    // limit caps how many bytes this process may write to a file. restrictTo sets the cap and lift
    // removes it.
    const vrtest::FileSizeLimit limit;
    int asked = 0;
    // Each box must name the disk-full reason. Answering lifts the cap and chooses Retry, so the
    // retried write can finish.
    platform::setMessageBoxPresenter([&](HWND, const std::string& text, const std::string& caption, UINT) {
        ++asked;
        EXPECT_EQ(caption, "VrFile - write");
        EXPECT_EQ(text, "full.dat" "は\nディスクの空きが足りないため書き込めません");
        limit.lift();
        return IDRETRY;
    });
    {
        VrFile file;
        file.openByName("full.dat", CREATE_ALWAYS, GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
        // The cap is set only after the file exists, so creating the file is not affected.
        ASSERT_TRUE(limit.restrictTo(8));
        // The first attempt stops after 8 bytes. After Retry only the remaining 8 are written, yet
        // write reports the full 16.
        EXPECT_EQ(file.write("0123456789abcdef", 16), 16u);
    }
    EXPECT_EQ(asked, 1);
    std::ifstream in(drive.folder.file("full.dat"), std::ios::binary);
    // Each byte appears once, in order: the retry neither repeated nor dropped any.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0123456789abcdef");
}

TEST_F(FileTest, OpenReplacesTheFileItHeld)
{
    drive.folder.write("a.dat", "A");
    drive.folder.write("b.dat", "B");
    VrFile file;
    openForReading(file, "a.dat");
    VrPathName second;
    second.set("b.dat");
    // Opening while a file is held closes the old one. The new path is stored absolute, and reads
    // come from b.dat.
    file.open(second, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    EXPECT_STREQ(file.path.text(), "T:\\b.dat");
    char c = 0;
    EXPECT_EQ(file.read(&c, 1), 1u);
    EXPECT_EQ(c, 'B');
}

TEST_F(FileTest, ShortcutIsFollowedToItsTarget)
{
    const std::string target = drive.folder.write("data/target.dat", "T");
    // A symbolic link with a .LNK extension is followed: the path becomes the target's absolute
    // path, and reads come from the target.
    std::filesystem::create_symlink(target, drive.folder.file("Link.LNK"));
    VrFile file;
    openForReading(file, "Link.LNK");
    EXPECT_STREQ(file.path.text(), "T:\\data\\target.dat") << "the target becomes the path";
    char c = 0;
    EXPECT_EQ(file.read(&c, 1), 1u);
    EXPECT_EQ(c, 'T');
    EXPECT_TRUE(messageBoxes().empty());
}

// A link whose target is gone is opened as itself. The exception and the box text both start with
// the link's own absolute path.
TEST_F(FileTest, ShortcutThatCannotBeFollowedIsOpenedItself)
{
    std::filesystem::create_symlink(drive.folder.file("gone.dat"), drive.folder.file("broken.lnk"));
    VrFile file;
    try {
        openForReading(file, "broken.lnk");
        FAIL() << "no exception";
    } catch (const CannotOpenException& e) {
        EXPECT_STREQ(e.message(), "T:\\broken.lnk");
    }
    ASSERT_EQ(messageBoxes().size(), 1u);
    // rfind with position 0 only checks for a prefix, so the test ignores the reason text after
    // the path.
    EXPECT_EQ(messageBoxes()[0].text.rfind("T:\\broken.lnk", 0), 0u);
}

class FileDialogTest : public ::testing::Test {
protected:
    // Clears the scripted answers and recorded dialogs so the next test starts empty.
    void TearDown() override { platform::headless::clearFileDialogs(); }
};

TEST_F(FileDialogTest, OpenAndSaveModes)
{
    platform::headless::clearFileDialogs();
    // Scripts one answer. It goes to the first dialog shown, the open dialog.
    platform::headless::scriptFileDialog(std::string("T:\\dat\\pick.bmp"));
    VrFileDialog open(0);
    EXPECT_EQ(open.fileName.lStructSize, 76u);
    EXPECT_EQ(open.fileName.nMaxFile, 511u);
    EXPECT_EQ(open.fileName.nMaxFileTitle, 511u);
    EXPECT_EQ(open.fileName.nFilterIndex, 1u);
    EXPECT_TRUE(open.choose());
    EXPECT_STREQ(open.path(), "T:\\dat\\pick.bmp");

    VrFileDialog save(VrFileDialog::kSave);
    EXPECT_FALSE(save.choose()) << "an empty script cancels";
    const auto dialogs = platform::headless::fileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].save);
    // The open dialog leaves OFN_HIDEREADONLY clear, while the save dialog sets it.
    EXPECT_EQ(dialogs[0].flags & OFN_HIDEREADONLY, 0u);
    EXPECT_TRUE(dialogs[1].save);
    EXPECT_NE(dialogs[1].flags & OFN_HIDEREADONLY, 0u);

    // free releases the path buffer, and choose on a freed dialog returns false.
    save.free();
    EXPECT_EQ(save.pathBuffer, nullptr);
    EXPECT_FALSE(save.choose());
}

} // namespace
