// Click maps: the file form byte for byte, reading back, refusing other
// files without moving, pictures as maps, region lookup and mouse reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/VrClickMap.h"
#include "vr/VrFile.h"

namespace {

// Reads the whole file as raw bytes through a binary stream, so no newline translation alters the
// layout; a file that cannot be opened gives an empty vector.
std::vector<unsigned char> bytesOf(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian 32-bit read: the byte at `at` is least significant. The top byte is widened to
// uint32 before the shift so that shifting by 24 cannot overflow int. For example, bytes 0B 00 00
// 00 give 11. The caller must keep at + 3 inside the vector, because operator[] does not check.
std::uint32_t u32(const std::vector<unsigned char>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A 5 x 3 map: region = x + 10 * y.
void paintRegions(VrClickMap& map)
{
    // The map is rebuilt at 5 x 3 before painting, so every pixel gets x + 10 * y; for example,
    // (4, 2) holds 24.
    map.createBlank(5, 3, 0, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            map.pixelRow(y)[x] = static_cast<BYTE>(x + 10 * y);
        }
    }
}

// Each test gets a message-box scope and a mapped drive. The code writes through
// drive.windows(name) and reads the same file back through the host path drive.folder.file(name).
class ClickMapFile : public ::testing::Test {
protected:
    vrtest::MessageBoxScope boxScope;
    vrtest::MappedDrive drive;
};

TEST_F(ClickMapFile, WritesTheLayoutByteForByte)
{
    VrClickMap map;
    paintRegions(map);
    // A negative x checks that the position is stored signed.
    map.setPosition(-7, 300);
    map.saveFile(drive.windows("map.dat").c_str());

    const auto b = bytesOf(drive.folder.file("map.dat"));
    // Rows are padded to a multiple of 4 bytes: (5 + 3) & ~3 = 8.
    const size_t stride = 8;  // (5 + 3) & ~3
    // 1102 is the offset of the pixels. That is 4 + 11 for the "VrClickMap" tag, 8 for x and y, 4
    // + 11 for the "VrVSurface" tag, and a 40-byte header, which reach 78, followed by 1024 more
    // bytes. So the file is 1102 + 3 * 8 = 1126 bytes.
    ASSERT_EQ(b.size(), 1102 + stride * 3);
    // The length counts the terminating NUL (10 letters + 1), and the memcmp over 11 bytes checks
    // that NUL too.
    EXPECT_EQ(u32(b, 0), 11u);
    EXPECT_EQ(std::memcmp(&b[4], "VrClickMap", 11), 0);
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 15)), -7);
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 19)), 300);
    EXPECT_EQ(u32(b, 23), 11u);
    EXPECT_EQ(std::memcmp(&b[27], "VrVSurface", 11), 0);
    EXPECT_EQ(u32(b, 38), 40u);                              // biSize
    EXPECT_EQ(u32(b, 42), 5u);                               // width
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 46)), 3);     // positive: bottom-up
    // Offset 38 + 14 is the header's bit-count field, after size, width, height and the 2-byte
    // planes field.
    EXPECT_EQ(b[52], 8);                                     // bits per pixel
    // Bottom row first: row 2 holds 20..24.
    EXPECT_EQ(b[1102], 20);
    // Offset 1106 is the last real pixel of row 2; padding bytes 5..7 of that row are not checked.
    EXPECT_EQ(b[1102 + 4], 24);
    // The third stored row is the top row, y = 0, so its pixels read 0..4.
    EXPECT_EQ(b[1102 + 2 * stride], 0);
    EXPECT_EQ(b[1102 + 2 * stride + 3], 3);
}

TEST_F(ClickMapFile, ReadsBackRegionsAndPosition)
{
    VrClickMap saved;
    paintRegions(saved);
    saved.setPosition(12, 34);
    saved.saveFile(drive.windows("map.dat").c_str());

    VrClickMap map;
    // A file written by saveFile is recognised with 1.
    EXPECT_EQ(VrClickMap::isClickMapFile(drive.windows("map.dat").c_str()), 1);
    map.loadFile(drive.windows("map.dat").c_str());
    EXPECT_EQ(map.x(), 12);
    EXPECT_EQ(map.y(), 34);
    ASSERT_EQ(map.width(), 5);
    ASSERT_EQ(map.height(), 3);
    // regionAt takes window coordinates and subtracts the position: (16, 36) becomes local (4, 2),
    // which holds 24, and (12, 35) becomes (0, 1), which holds 10.
    EXPECT_EQ(map.regionAt(12 + 4, 34 + 2), 24);
    EXPECT_EQ(map.regionAt(12, 34 + 1), 10);
}

TEST_F(ClickMapFile, OtherTagOrTruncatedFormChangesNothingAndKeepsThePosition)
{
    VrClickMap saved;
    paintRegions(saved);
    saved.setPosition(1, 2);
    saved.saveFile(drive.windows("map.dat").c_str());
    const auto whole = bytesOf(drive.folder.file("map.dat"));

    // "VrClickMaq": same length, other text.
    std::string other(whole.begin(), whole.end());
    // Offset 13 is the tag's last letter (the tag starts at 4). The length stays the same, so only
    // the text comparison can reject it.
    other[4 + 9] = 'q';
    // The two leading bytes place the form at position 2, so a reader that moved and did not
    // restore its position is caught.
    drive.folder.write("other.dat", "XY" + other);
    // The right tag, then a surface form cut short.
    drive.folder.write("short.dat", "XY" + std::string(whole.begin(), whole.end() - 10));

    for (const char* name : {"other.dat", "short.dat"}) {
        SCOPED_TRACE(name);
        VrFile file;
        file.openByName(drive.windows(name).c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
        file.setPosition(2);
        VrClickMap map;
        // A 2 x 2 map whose pixel (0, 0) reads 9 gives a known state. After a refused read, the
        // width, that pixel and x must be unchanged.
        map.createBlank(2, 2, 9, 0);
        map.read(file);
        // The file position is back at the start of the form, not where reading stopped.
        EXPECT_EQ(file.position(), 2u);
        EXPECT_EQ(map.width(), 2);
        EXPECT_EQ(map.regionAt(0, 0), 9);
        EXPECT_EQ(map.x(), 0);
    }
    // A missing file answers 0 instead of failing.
    EXPECT_EQ(VrClickMap::isClickMapFile(drive.windows("missing.dat").c_str()), 0);
}

TEST_F(ClickMapFile, SaveOverAnExistingFileAsksAndNoKeepsIt)
{
    drive.folder.write("map.dat", "keep me");
    VrClickMap map;
    paintRegions(map);
    map.saveFile(drive.windows("map.dat").c_str());  // headless answers No
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrClickMap - save");
    EXPECT_EQ(boxes[0].text, drive.windows("map.dat") + "は\nすでに存在しています。上書きしてもよろしいですか？");
    // 7 bytes is the length of "keep me": the No answer left the file untouched.
    EXPECT_EQ(bytesOf(drive.folder.file("map.dat")).size(), 7u);

    // The next box answers Yes, so the save now writes the full form, which is larger than its
    // 1102-byte header.
    platform::headless::scriptMessageBoxAnswers({IDYES});
    map.saveFile(drive.windows("map.dat").c_str());
    EXPECT_GT(bytesOf(drive.folder.file("map.dat")).size(), 1102u);
}

TEST_F(ClickMapFile, LoadTakesABmpAsRegionsAtTheOrigin)
{
    VrVSurface picture(4, 2);
    // The picture is all 0 except one pixel of 77 at (3, 1).
    picture.fill(0, nullptr);
    picture.pixelRow(1)[3] = 77;
    picture.saveBmp(drive.windows("regions.bmp").c_str());

    VrFile file;
    file.openByName(drive.windows("regions.bmp").c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ,
                    FILE_ATTRIBUTE_NORMAL);
    VrClickMap map;
    map.setPosition(50, 50);
    // A plain picture loads as regions. Afterwards the position reads 0 even though it was set to
    // 50, 50, and reportMoves reads 1.
    map.load(file, 1);
    EXPECT_EQ(map.x(), 0);
    EXPECT_EQ(map.reportMoves, 1);
    // With the map at the origin, window coordinates equal pixel coordinates, so the picture's row
    // order is preserved.
    EXPECT_EQ(map.regionAt(3, 1), 77);
    EXPECT_EQ(map.regionAt(0, 0), 0);
}

// ---- region lookup and mouse messages --------------------------------------------

struct Report {
    VrClickMap* map;
    UINT message;
    int region;
};
// Shared by all ClickMapMouse tests and cleared in SetUp; recordReport appends one entry per
// callback.
std::vector<Report> reports;
void recordReport(VrClickMap* map, UINT message, int region)
{
    reports.push_back({map, message, region});
}

class ClickMapMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        reports.clear();
        paintRegions(map);
        // The map then covers x 100..104 and y 200..202.
        map.setPosition(100, 200);
    }
    // MAKELPARAM puts x in the low word and y in the high word; wParam is 0, and the result is
    // onMouse's own return value.
    int send(UINT message, int x, int y) { return map.onMouse(message, 0, MAKELPARAM(x, y)); }
    VrClickMap map;
};

TEST_F(ClickMapMouse, PointsOnTheEdgesAreOutside)
{
    struct Case {
        int x, y, region;
    };
    // The right edge 105 = 100 + 5 and the bottom edge 203 = 200 + 3 are outside, just as 99 and
    // 199 are, and give -1.
    for (const Case c : {Case{100, 200, 0}, Case{104, 202, 24}, Case{99, 200, -1}, Case{100, 199, -1},
                         Case{105, 200, -1}, Case{100, 203, -1}}) {
        EXPECT_EQ(map.regionAt(c.x, c.y), c.region) << c.x << "," << c.y;
    }
    map.setCallback(&recordReport);
    // A point outside is not consumed and makes no callback.
    EXPECT_EQ(send(WM_LBUTTONDOWN, 105, 201), 0);  // passed on to the next map
    EXPECT_TRUE(reports.empty());
}

TEST_F(ClickMapMouse, ButtonsAlwaysReportMovesOnlyOnChange)
{
    map.setCallback(&recordReport);
    // Trace: both presses at (101, 201) report region 11. The move to (102, 202) reports 22, the
    // repeat of that move is consumed but not reported, the move to (103, 202) reports 23, and the
    // key message is not handled. That makes four reports.
    EXPECT_EQ(send(WM_LBUTTONDOWN, 101, 201), 1);
    EXPECT_EQ(send(WM_LBUTTONDOWN, 101, 201), 1);
    EXPECT_EQ(send(WM_MOUSEMOVE, 102, 202), 1);
    EXPECT_EQ(send(WM_MOUSEMOVE, 102, 202), 1);
    EXPECT_EQ(send(WM_MOUSEMOVE, 103, 202), 1);
    EXPECT_EQ(send(WM_KEYDOWN, 103, 202), 0);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].region, 11);
    EXPECT_EQ(reports[1].region, 11);
    EXPECT_EQ(reports[2].region, 22);
    EXPECT_EQ(reports[3].region, 23);
    EXPECT_EQ(map.lastX, 103u);
    EXPECT_EQ(map.lastY, 202u);
}

TEST_F(ClickMapMouse, SkipZeroLeavesTheCurrentRegion)
{
    map.setCallback(&recordReport);
    // With skipZero set, a move onto region 0 returns 0, keeps currentRegion at 1 and adds no
    // report.
    map.skipZero = 1;
    send(WM_MOUSEMOVE, 101, 200);
    EXPECT_EQ(send(WM_MOUSEMOVE, 100, 200), 0);
    EXPECT_EQ(map.currentRegion, 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ClickMapMouse, DefaultCallbackRecordsAndSignals)
{
    // A manual-reset event, created unsignalled. With no callback set, the map records lastRegion
    // itself and signals only for reported messages.
    map.event.create(TRUE, FALSE);
    send(WM_MOUSEMOVE, 101, 200);
    EXPECT_EQ(map.lastRegion, 1);
    EXPECT_EQ(map.event.wait(0), WAIT_TIMEOUT);  // moves are not reported

    map.reportMoves = 1;
    send(WM_MOUSEMOVE, 102, 200);
    // A reported move adds kMoveReport to the region, so a move on region 2 is told apart from a
    // click there.
    EXPECT_EQ(map.lastRegion, 2 + VrClickMap::kMoveReport);
    EXPECT_EQ(map.event.wait(0), WAIT_OBJECT_0);

    // The event is manual-reset, so it stays signalled until it is reset here.
    map.event.reset();
    send(WM_RBUTTONDOWN, 102, 200);
    EXPECT_EQ(map.lastMessage, WM_RBUTTONDOWN);
    EXPECT_EQ(map.lastRegion, 2);
    EXPECT_EQ(map.event.wait(0), WAIT_OBJECT_0);
}

TEST_F(ClickMapMouse, AGroupReportsThroughTheSharedMap)
{
    // The 1 x 1 leader's own pixels never matter here; the member's hit at (103, 201) becomes
    // region 3 + 10 * 1 = 13. The callback sees the leader, the leader's currentRegion holds 13,
    // and the member's reads -2.
    VrClickMap leader;
    leader.createBlank(1, 1, 0, 0);
    leader.addToGroup(&map);
    map.setCallback(&recordReport);
    send(WM_LBUTTONDOWN, 103, 201);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].map, &leader);
    EXPECT_EQ(leader.currentRegion, 13);
    EXPECT_EQ(map.currentRegion, -2);
    leader.removeFromGroup(&map);
    // Removal clears the member's link to the shared map.
    EXPECT_EQ(map.shared, nullptr);
}

// Notices come out first in, first out; posting signals the event, and an empty queue answers 0.
TEST(ClickMapNotices, QueuedInOrderAndSignal)
{
    VrClickMap map;
    map.event.create(TRUE, FALSE);
    map.postNotice(7);
    map.postNotice(9);
    EXPECT_EQ(map.event.wait(0), WAIT_OBJECT_0);
    int value = 0;
    ASSERT_EQ(map.takeNotice(value), 1);
    EXPECT_EQ(value, 7);
    ASSERT_EQ(map.takeNotice(value), 1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(map.takeNotice(value), 0);
}

}  // namespace
