// The watch every test program runs under: a test that leaves process-wide
// state changed fails, naming what it left; one whose rig or scope puts
// the state back passes. Each case runs this test again in a child process
// that does the case's deed, and reads how the child's run ended.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "audio_backend.h"
#include "child_process.h"
#include "frame/cast.h"
#include "platform/audio.h"
#include "platform/vclock.h"
#include "scene_trace.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrSceneContext.h"

namespace {

constexpr const char* kDeedMark = "VR_PROCESS_STATE_DEED";

constexpr vrkit::CastMember kLeftCast[] = {{"stranger", "【　見知らぬ人　】"}};

VrWindow* makeNothing(VrNimbra&, const VrWindowRequest&, HWND) { return nullptr; }

struct Deed {
    const char* name;
    std::function<void()> act;
    const char* left;  // the state the watch names; null: the deed puts it back
};

const Deed kDeeds[] = {
    {"sceneContext stored by an entry scene", [] { sceneContext = reinterpret_cast<VrScenario*>(&sceneContext); },
     "sceneContext:"},
    {"a chapter's cast table registered", [] { vrkit::registerCast(kLeftCast); }, "cast tables registered:"},
    {"an environment setting", [] { setenv("VELMORA_LEFT_BEHIND", "1", 1); }, "+ VELMORA_LEFT_BEHIND=1"},
    {"the current folder", [] { std::filesystem::current_path("/"); }, "current folder:"},
    {"the virtual clock", [] { platform::useVirtualClock(); }, "clock: real -> virtual"},
    {"the audio back end", [] { platform::audio::selectBackend(platform::audio::Backend::Test); },
     "audio back end:"},
    {"a window kind", [] { VrNimbra::setWindowKind(50, {&makeNothing, nullptr}); }, "window kinds:"},
    {"sceneContext under a rig", [] {
         vrtest::SceneRig rig;
         sceneContext = rig.context();
     },
     nullptr},
    {"a cast registration that goes", [] { const vrkit::CastRegistration registered{kLeftCast}; }, nullptr},
    {"an audio back end scope", [] { vrtest::AudioBackendScope audio{platform::audio::Backend::Test}; }, nullptr},
};

// Runs this test again with the deed's mark; the child's exit status and
// what it printed.
std::pair<int, std::string> runDeed(const Deed& deed, const vrtest::TempDir& dir)
{
    const std::string output = dir.file("output.txt");
    const pid_t child = vrtest::spawnChild(vrtest::thisTestAgain(),
                                           vrtest::environmentWith({kDeedMark}, {std::string(kDeedMark) + "=" + deed.name}),
                                           {.folder = "", .output = output, .errors = output});
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return {-1, ""};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, vrtest::readAll(output)};
}

TEST(ProcessStateWatch, FailsATestThatLeavesStateBehindAndNamesIt)
{
    if (const char* mark = std::getenv(kDeedMark)) {
        for (const Deed& deed : kDeeds)
            if (deed.name == std::string(mark))
                deed.act();
        return;
    }
    vrtest::TempDir dir;
    for (const Deed& deed : kDeeds) {
        SCOPED_TRACE(deed.name);
        const auto [status, output] = runDeed(deed, dir);
        if (deed.left == nullptr) {
            EXPECT_EQ(status, 0) << output;
            EXPECT_EQ(output.find("left process-wide state"), std::string::npos) << output;
        } else {
            EXPECT_EQ(status, 1) << output;
            EXPECT_NE(output.find("the test left process-wide state changed"), std::string::npos) << output;
            EXPECT_NE(output.find(deed.left), std::string::npos) << output;
        }
    }
}

} // namespace
