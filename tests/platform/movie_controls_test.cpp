// The animation control and the MCI movie window: clips from files and
// resources, frames on the window's timer in virtual time, play with notify,
// stop, close, and files they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avi_encode.h"
#include "files_fixture.h"
#include "platform/backend.h"
#include "platform/movie.h"
#include "platform/vclock.h"
#include "window_support.h"

namespace {

// Frame i is a solid square of kColours[i].
const std::vector<std::uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// Frame i fills size × size pixels with index i, so through the palette it shows kColours[i]. rle8
// chooses RLE8 encoding over packed rows. The finished AVI is returned as a string for write().
std::string clipBytes(int frames, bool rle8, int size = 8)
{
    vravi::AviSpec s;
    s.width = size;
    s.height = size;
    s.rle8 = rle8;
    s.palette = kColours;
    for (int i = 0; i < frames; ++i) {
        const std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size, static_cast<std::uint8_t>(i));
        s.frames.push_back(rle8 ? vravi::encodeRle8(size, size, px) : vravi::packFrame8(size, size, px));
    }
    const auto b = vravi::writeAvi(s);
    return std::string(b.begin(), b.end());
}

std::uint32_t shownColour(HWND hwnd)
{
    // Any pending paint is done first, so the capture shows the current frame.
    UpdateWindow(hwnd);
    const platform::Frame f = platform::captureWindow(hwnd, true);
    // The middle pixel with its top byte masked off. An empty capture gives 0xDEAD, which matches
    // none of kColours.
    return f.pixels.empty() ? 0xDEADu : (f.pixels[f.pixels.size() / 2] & 0xFFFFFFu);
}

class Movies : public vrtest::GameFolderTest {
protected:
    // Each test gets a visible 100 × 100 parent on top of the game-folder setup. TearDown destroys
    // it and pumps, so its messages are gone before the base teardown.
    void SetUp() override
    {
        GameFolderTest::SetUp();
        parent = vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    }
    void TearDown() override
    {
        DestroyWindow(parent);
        vrtest::pumpMessages();
        GameFolderTest::TearDown();
    }
    HWND parent = nullptr;
};

// The clock time the notice arrived, its wParam code and its lParam device id.
struct Notice {
    DWORD at;
    WPARAM code;
    LPARAM device;
};

// Runs the thread's messages until an MCI notice reaches `parent`, calling
// `onTimer` after each timer message.
template <class OnTimer>
Notice runUntilNotice(HWND parent, OnTimer onTimer)
{
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        // The notice itself is returned without being dispatched.
        if (m.message == MM_MCINOTIFY && m.hwnd == parent)
            return Notice{GetTickCount(), m.wParam, m.lParam};
        DispatchMessageA(&m);
        // onTimer runs after dispatch, so it sees the frame the timer has already advanced to. A
        // WM_QUIT ends the loop with an all-zero Notice.
        if (m.message == WM_TIMER)
            onTimer(m.hwnd);
    }
    return Notice{0, 0, 0};
}

// Runs the thread's messages for `ms` of clock time; the timer messages of
// `hwnd` that came meanwhile.
int timersWithin(HWND hwnd, DWORD ms)
{
    // The deadline is in clock time. Each pass drains and counts the queue, then waits for new
    // input or the time left, whichever comes first.
    const DWORD end = GetTickCount() + ms;
    int timers = 0;
    for (;;) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&m);
            if (m.message == WM_TIMER && m.hwnd == hwnd)
                ++timers;
        }
        const DWORD now = GetTickCount();
        if (now >= end)
            return timers;
        // now < end here, so end - now is the positive time remaining.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
    }
}

} // namespace

TEST_F(Movies, MovieWindowPlaysToTheEndAndNotifiesItsCallback)
{
    // The clock starts at 1000, and the same checks run for an uncompressed and an RLE8 clip.
    platform::VirtualClockScope clock(1000);
    for (bool rle8 : {false, true}) {
        SCOPED_TRACE(rle8 ? "RLE8" : "uncompressed");
        write("clip.avi", clipBytes(3, rle8));
        const HWND movie = MCIWndCreateA(parent, nullptr, WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU,
                                         "C:\\clip.avi");
        ASSERT_NE(movie, nullptr);
        RECT client;
        GetClientRect(movie, &client);
        // The movie window takes the clip's 8 × 8 size.
        EXPECT_EQ(client.right, 8);
        EXPECT_EQ(client.bottom, 8);
        const auto device = static_cast<MCIDEVICEID>(SendMessageA(movie, MCIWNDM_GETDEVICEID, 0, 0));
        ASSERT_NE(device, 0u);
        EXPECT_EQ(shownColour(movie), kColours[0]);

        MCI_PLAY_PARMS play{};
        // The window named here receives MM_MCINOTIFY when play ends.
        play.dwCallback = reinterpret_cast<DWORD_PTR>(parent);
        const DWORD start = GetTickCount();
        ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play)), 0u);
        std::vector<std::uint32_t> seen;
        const Notice n = runUntilNotice(parent, [&](HWND h) {
            if (h == movie)
                seen.push_back(shownColour(movie));
        });
        EXPECT_EQ(n.code, MCI_NOTIFY_SUCCESSFUL);
        EXPECT_EQ(static_cast<MCIDEVICEID>(n.device), device);
        // Three frames of 100 ms each, the last shown for its whole time.
        EXPECT_EQ(n.at - start, 300u);
        // Each frame lasts 100 ms. The timers show frames 1 and 2, then 2 again, because the last
        // frame is held for its own 100 ms. The notice comes at start + 300.
        EXPECT_EQ(seen, (std::vector<std::uint32_t>{kColours[1], kColours[2], kColours[2]}));

        // MCI_CLOSE to the window closes its device; the window stays until destroyed.
        SendMessageA(movie, MCI_CLOSE, 0, 0);
        // With the device closed the window reports id 0, and the old id is refused for commands.
        EXPECT_EQ(SendMessageA(movie, MCIWNDM_GETDEVICEID, 0, 0), 0);
        MCI_GENERIC_PARMS generic{};
        EXPECT_EQ(mciSendCommandA(device, MCI_STOP, 0, reinterpret_cast<DWORD_PTR>(&generic)),
                  static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_ID));
        DestroyWindow(movie);
    }
}

TEST_F(Movies, StoppingAMovieAbortsItsNoticeAndHoldsTheFrame)
{
    platform::VirtualClockScope clock;
    write("clip.avi", clipBytes(4, true));
    const HWND movie = MCIWndCreateA(parent, nullptr, WS_CHILD | WS_VISIBLE, "C:\\clip.avi");
    ASSERT_NE(movie, nullptr);
    const auto device = static_cast<MCIDEVICEID>(SendMessageA(movie, MCIWNDM_GETDEVICEID, 0, 0));
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(parent);
    ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play)), 0u);
    MCI_GENERIC_PARMS stop{};
    const Notice n = runUntilNotice(parent, [&](HWND h) {
        // The clock starts at 0, so the tick at 100 is the first frame timer; MCI_WAIT makes the
        // stop finish before the callback returns.
        if (h == movie && GetTickCount() == 100)
            mciSendCommandA(device, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
    });
    EXPECT_EQ(n.code, MCI_NOTIFY_ABORTED);
    // The pending notice is delivered as aborted, at the moment of the stop.
    EXPECT_EQ(n.at, 100u);
    // Nothing moves any more.
    EXPECT_EQ(timersWithin(movie, 1000), 0);
    // The frame shown when stopped, frame 1, stays.
    EXPECT_EQ(shownColour(movie), kColours[1]);
    DestroyWindow(movie);
    // The device went with its window.
    EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play)),
              static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_ID));
}

TEST_F(Movies, MovieWindowRefusesWhatIsNoMovie)
{
    // A file that starts like an AVI but holds nothing more, a missing file and a null name are
    // each refused with a null window.
    write("bad.avi", "RIFF\x04\0\0\0AVI ");
    EXPECT_EQ(MCIWndCreateA(parent, nullptr, WS_CHILD, "C:\\bad.avi"), nullptr);
    EXPECT_EQ(MCIWndCreateA(parent, nullptr, WS_CHILD, "C:\\missing.avi"), nullptr);
    EXPECT_EQ(MCIWndCreateA(parent, nullptr, WS_CHILD, nullptr), nullptr);
}

TEST_F(Movies, AnimationControlLoopsARangeAndStops)
{
    platform::VirtualClockScope clock;
    write("clip.avi", clipBytes(3, false));
    const HWND control = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent,
                                         nullptr, nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    // With no clip open, ACM_PLAY fails.
    EXPECT_EQ(SendMessageA(control, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, 0xFFFF)), FALSE);  // no clip
    ASSERT_EQ(SendMessageA(control, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\clip.avi")), TRUE);
    RECT client;
    GetClientRect(control, &client);
    // Without ACS_CENTER the control resizes to the clip.
    EXPECT_EQ(client.right, 8);  // the control takes the clip's size
    EXPECT_EQ(shownColour(control), kColours[0]);

    // For ever, from a first frame past the clip (the whole clip), to the last.
    ASSERT_EQ(SendMessageA(control, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0xFFFF, 0xFFFF)), TRUE);
    std::vector<std::pair<DWORD, std::uint32_t>> seen;
    MSG m;
    while (seen.size() < 5 && GetMessageA(&m, nullptr, 0, 0) > 0) {
        DispatchMessageA(&m);
        if (m.message == WM_TIMER && m.hwnd == control)
            seen.push_back({GetTickCount(), shownColour(control)});
    }
    const std::vector<std::pair<DWORD, std::uint32_t>> expected = {
        {100, kColours[1]}, {200, kColours[2]}, {300, kColours[0]}, {400, kColours[1]}, {500, kColours[2]}};
    // Repeat -1 loops for ever at 100 ms per frame: frames 1, 2, then wrap to 0, 1, 2.
    EXPECT_EQ(seen, expected);
    // After ACM_STOP no further timer messages come.
    EXPECT_EQ(SendMessageA(control, ACM_STOP, 0, 0), TRUE);
    EXPECT_EQ(timersWithin(control, 1000), 0);

    // Twice over frames 1..2, then it stops on the last.
    ASSERT_EQ(SendMessageA(control, ACM_PLAY, 2, MAKELPARAM(1, 2)), TRUE);
    std::vector<std::uint32_t> colours{shownColour(control)};
    const DWORD end = GetTickCount() + 1000;
    // Runs a clock second in 10 ms slices, capturing the colour after each slice that had a timer.
    while (GetTickCount() < end) {
        if (timersWithin(control, 10) > 0)
            colours.push_back(shownColour(control));
    }
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{kColours[1], kColours[2], kColours[1], kColours[2], kColours[2]}));

    // A missing file is refused. Opening with 0 closes the current clip and succeeds.
    EXPECT_EQ(SendMessageA(control, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\missing.avi")), FALSE);
    EXPECT_EQ(SendMessageA(control, ACM_OPENA, 0, 0), TRUE);
    DestroyWindow(control);
}

TEST_F(Movies, AnimationControlOpensTheProgramsHitReturnClip)
{
    platform::VirtualClockScope clock;
    const HWND control = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | ACS_CENTER, 0, 0, 40, 40,
                                         parent, nullptr, nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    // Opens the program's resource 925 by number rather than a file.
    ASSERT_EQ(SendMessageA(control, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(925))), TRUE);
    RECT client;
    GetClientRect(control, &client);
    // With ACS_CENTER the control keeps its 40 × 40 size and centres the clip in it.
    EXPECT_EQ(client.right, 40);  // centred, the window keeps its size
    ASSERT_EQ(SendMessageA(control, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0xFFFF, 0xFFFF)), TRUE);
    // The arrow moves: the frames differ over its first half second.
    std::vector<std::vector<std::uint32_t>> frames;
    MSG m;
    while (frames.size() < 4 && GetMessageA(&m, nullptr, 0, 0) > 0) {
        DispatchMessageA(&m);
        if (m.message == WM_TIMER && m.hwnd == control) {
            UpdateWindow(control);
            // Whole pixel arrays are kept, so successive frames can be compared.
            frames.push_back(platform::captureWindow(control, true).pixels);
        }
    }
    ASSERT_EQ(frames.size(), 4u);
    // Consecutive captures differ, so the clip advances on each timer.
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    SendMessageA(control, ACM_STOP, 0, 0);
    DestroyWindow(control);
}
