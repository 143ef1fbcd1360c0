// VrAviView: the movie window opened at its place inside the view, played
// and stopped by the view's own messages, and the end of the movie reported
// as a Space key to the parent and the `movieDone` event.
#include <gtest/gtest.h>

#include <string>

#include "avi_encode.h"
#include "mapped_drive.h"
#include "platform/vclock.h"
#include "scenario_window_support.h"
#include "vr/VrAviView.h"

namespace {

void writeClip(const std::string& path, int frames)
{
    vravi::AviSpec s;
    s.width = 16;
    s.height = 12;
    s.rle8 = true;
    s.palette = {0x000000, 0xFF0000, 0x00FF00};
    for (int i = 0; i < frames; ++i)
        s.frames.push_back(vravi::encodeRle8(16, 12, std::vector<std::uint8_t>(16 * 12, static_cast<std::uint8_t>(i % 3))));
    const auto b = vravi::writeAvi(s);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

// Runs messages until `done` is set or `ms` of clock time passed.
bool runUntil(VrEvent& done, DWORD ms)
{
    const DWORD end = GetTickCount() + ms;
    for (;;) {
        vrtest::pump();
        if (done.wait(0) == WAIT_OBJECT_0)
            return true;
        const DWORD now = GetTickCount();
        if (now >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
    }
}

} // namespace

TEST(VrAviView, PlaysItsMovieAndReportsTheEnd)
{
    platform::VirtualClockScope clock;
    vrtest::MappedDrive drive;
    writeClip(drive.folder.file("intro.avi"), 5);
    vrtest::HostWindow host;
    VrAviView view(host.handle, "movie", RECT{10, 10, 110, 90});
    EXPECT_EQ(view.kind(), kVrAviView);
    EXPECT_EQ(view.movieDone.wait(0), static_cast<DWORD>(WAIT_OBJECT_0));  // set until a movie ends
    view.setFile("intro.avi");
    EXPECT_STREQ(view.movieFile.text(), "T:\\intro.avi");
    view.movieX = 20;
    view.movieY = 6;
    ASSERT_TRUE(view.create());
    ASSERT_NE(view.movie.window, nullptr);
    EXPECT_EQ(GetParent(view.movie.window), view.handle);
    EXPECT_NE(view.movie.deviceId(), 0u);
    RECT r;
    GetWindowRect(view.movie.window, &r);
    EXPECT_EQ(r.left, 10 + 20);
    EXPECT_EQ(r.top, 10 + 6);
    EXPECT_EQ(r.right - r.left, 16);

    view.movieDone.reset();
    const DWORD start = GetTickCount();
    EXPECT_EQ(SendMessageA(view.handle, kVrAviPlayMessage, 0, 0), 0);
    ASSERT_TRUE(runUntil(view.movieDone, 5000));
    EXPECT_EQ(GetTickCount() - start, 500u);  // five frames of 100 ms
    EXPECT_EQ(host.keys, (std::vector<int>{VK_SPACE}));

    view.close();
    EXPECT_EQ(view.movie.window, nullptr);
    EXPECT_EQ(view.movie.deviceId(), 0u);
}

TEST(VrAviView, StoppingEndsThePlayEarly)
{
    platform::VirtualClockScope clock;
    vrtest::MappedDrive drive;
    writeClip(drive.folder.file("long.avi"), 50);
    vrtest::HostWindow host;
    VrAviView view(host.handle, "movie", RECT{0, 0, 64, 64});
    view.setFile("long.avi");
    ASSERT_TRUE(view.create());
    view.movieDone.reset();
    SendMessageA(view.handle, kVrAviPlayMessage, 0, 0);
    EXPECT_FALSE(runUntil(view.movieDone, 300));
    SendMessageA(view.handle, kVrAviStopMessage, 0, 0);
    // The stopped play is reported as its end, as the system does.
    ASSERT_TRUE(runUntil(view.movieDone, 0));
    EXPECT_LT(GetTickCount(), 1000u);
    EXPECT_EQ(host.keys, (std::vector<int>{VK_SPACE}));
}

TEST(VrAviView, AMissingMovieLeavesAnEmptyView)
{
    vrtest::MappedDrive drive;
    vrtest::HostWindow host;
    VrAviView view(host.handle, "movie", RECT{0, 0, 64, 64});
    view.setFile("missing.avi");
    ASSERT_TRUE(view.create());
    EXPECT_EQ(view.movie.window, nullptr);
    EXPECT_EQ(SendMessageA(view.handle, kVrAviPlayMessage, 0, 0), 0);  // nothing to play
    EXPECT_EQ(SendMessageA(view.handle, 1900, 0, 0), 0);                // other user messages: the default
}
