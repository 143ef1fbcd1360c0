// Which audio back end the environment chooses: sound is heard wherever the
// game has a window, unless VELMORA_AUDIO says otherwise.
//
// The window's back end is chosen once a process, and the tests run
// headless, so each case runs this test again in a child process with the
// case's environment; the child ends with the number of the audio back end
// it would start.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/audio.h"

namespace {

using platform::audio::Backend;

constexpr const char* kAudioChildMark = "VR_AUDIO_CHOICE_CHILD";

// The back end the child chose, or -1 when it did not end with one.
int chosenInChild(const std::vector<std::string>& settings)
{
    std::vector<std::string> added = settings;
    added.push_back(std::string(kAudioChildMark) + "=1");
    const pid_t child = vrtest::spawnChild(
        vrtest::thisTestAgain(),
        vrtest::environmentWith({"VELMORA_BACKEND=", "VELMORA_AUDIO=", "DISPLAY=", "WAYLAND_DISPLAY="}, added));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(AudioChoice, SoundWhereverThereIsAWindowUnlessTurnedOff)
{
    if (std::getenv(kAudioChildMark) != nullptr) {
        std::fflush(nullptr);
        std::_Exit(static_cast<int>(platform::audio::currentBackend()));
    }
    const struct {
        const char* what;
        std::vector<std::string> settings;
        Backend chosen;
    } cases[] = {
        {"an X display", {"DISPLAY=:4242"}, Backend::Sdl},
        {"a Wayland display", {"WAYLAND_DISPLAY=wayland-42"}, Backend::Sdl},
        {"the sdl back end named", {"VELMORA_BACKEND=sdl"}, Backend::Sdl},
        {"a display, sound turned off", {"DISPLAY=:4242", "VELMORA_AUDIO=none"}, Backend::Null},
        {"a display, the headless back end", {"DISPLAY=:4242", "VELMORA_BACKEND=headless"}, Backend::Null},
        {"the headless back end, sdl sound named", {"VELMORA_BACKEND=headless", "VELMORA_AUDIO=sdl"}, Backend::Sdl},
        {"a display, the test output named", {"DISPLAY=:4242", "VELMORA_AUDIO=test"}, Backend::Test},
        {"nothing named at all", {}, Backend::Null},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosenInChild(c.settings), static_cast<int>(c.chosen)) << c.what;
}
