// The context's wave output as the scenes use it: the voice of a print area
// on layer 0, the wait for the end of every sound, and the context's reset
// and end stopping what plays. Null audio device, virtual clock.
#include <gtest/gtest.h>

#include "audio_backend.h"
#include "engine_fixture.h"
#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/audio.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "sound_files.h"
#include "vr/Diagnostic.h"
#include "vr/VrPrintArea.h"
#include "vr/VrScenarioObjects.h"

namespace {

using namespace vrtest;

// What the click wait saw of layer 0 when the last page was shown.
struct SeenAtClick {
    int calls = 0;
    bool voiceActive = false;
    bool deviceOpen = false;
    bool throwExit = false;
};
SeenAtClick seen;
VrWave* watchedWave = nullptr;

int recordClick(VrHitretParams&)
{
    ++seen.calls;
    seen.voiceActive = watchedWave->layers[0].isActive();
    seen.deviceOpen = watchedWave->device != nullptr;
    Sleep(300);  // the player reads on while the page waits
    if (seen.throwExit)
        throw ExitScenarioException();
    return 1;
}

class ContextSound : public testing::Test {
protected:
    void SetUp() override
    {
        seen = {};
        ASSERT_TRUE(wave().deviceAvailable);
        watchedWave = &wave();
        // A second of stereo tone, loaded whole; a long one that is streamed.
        drive.folder.write("voice.wav", pcmWave(2, 44100, 16, pcmBytes(tone(44100, 2))));
        drive.folder.write("long.wav", pcmWave(2, 44100, 16, pcmBytes(tone(44100 * 10, 2))));
    }
    void TearDown() override
    {
        watchedWave = nullptr;
    }

    VrWave& wave() { return rig.context->waveMixer; }

    // A print area of the context over a surface, its page wait recorded.
    VrPrintArea* printArea(const char* name)
    {
        rig.context->create(name, OBJECT_KIND_PRINT_AREA);
        auto* area = static_cast<VrPrintArea*>(rig.context->findObjectTarget(name, OBJECT_KIND_PRINT_AREA));
        if (area != nullptr) {
            area->surface = &surface;
            area->window = rig.viewport("view");
            area->area.set(0, 0, 200, 100);
            area->hitret.setRoutine(&recordClick);
            area->home();
        }
        return area;
    }

    MessageBoxScope boxScope;
    // Chosen before the context makes its wave output.
    vrtest::AudioBackendScope audio{platform::audio::Backend::Null};
    MappedDrive drive{'T'};
    platform::VirtualClockScope clock{1000};
    EngineFixture rig;
    VrVSurface surface{240, 120};
};

TEST_F(ContextSound, AVoiceWithTheLastPageWaitPlaysUntilTheClickAndStopsThen)
{
    VrPrintArea* area = printArea("mess");
    ASSERT_NE(area, nullptr);
    area->print("Hello", nullptr, "voice.wav", nullptr, 1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.voiceActive);
    EXPECT_TRUE(seen.deviceOpen);
    EXPECT_FALSE(wave().layers[0].isActive());
    EXPECT_EQ(wave().layers[0].blocks.count, 0);  // released, not kept
    EXPECT_EQ(wave().waitSoundIdle(), 0);
    EXPECT_EQ(wave().device, nullptr);
}

TEST_F(ContextSound, WithoutTheWaitTheVoicePlaysOnAndTheSoundWaitLastsUntilItsEnd)
{
    VrPrintArea* area = printArea("mess");
    ASSERT_NE(area, nullptr);
    const DWORD start = GetTickCount();
    area->print("Hello", nullptr, "voice.wav", nullptr, 0);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_TRUE(wave().layers[0].isActive());
    EXPECT_EQ(rig.context->waitTicks(-10), 0);
    const DWORD waited = GetTickCount() - start;
    EXPECT_GE(waited, 1000u);
    // The device closes after the first mixing pass that finds nothing, a
    // few output buffers (186 ms each) after the last sample.
    EXPECT_LT(waited, 2000u);
    EXPECT_FALSE(wave().layers[0].isActive());
    EXPECT_EQ(wave().device, nullptr);
    // Nothing plays now: the wait returns at once.
    const DWORD again = GetTickCount();
    EXPECT_EQ(rig.context->waitTicks(-10), 0);
    EXPECT_EQ(GetTickCount(), again);
}

TEST_F(ContextSound, AVoiceThatIsNoSoundIsReportedAndTheTextStillPrints)
{
    drive.folder.write("bad.wav", pcmWave(2, 48000, 16, std::string(100, '\x60')));
    VrPrintArea* area = printArea("mess");
    ASSERT_NE(area, nullptr);
    area->print("Hello", nullptr, "bad.wav", nullptr, 1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_FALSE(seen.voiceActive);
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrString class");
    EXPECT_EQ(wave().device, nullptr);
}

TEST_F(ContextSound, AMissingVoiceLeavesThePrintWithItsExceptionAndTheAreaUsable)
{
    platform::headless::scriptMessageBoxAnswers({IDCANCEL});
    VrPrintArea* area = printArea("mess");
    ASSERT_NE(area, nullptr);
    EXPECT_THROW(area->print("Hello", nullptr, "none.wav", nullptr, 1), CannotOpenException);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_FALSE(wave().layers[0].isActive());
    // The area's locks were left: another print goes through.
    area->print("Again", nullptr, "voice.wav", nullptr, 1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.voiceActive);
}

TEST_F(ContextSound, AQuitDuringThePageWaitStopsTheVoice)
{
    seen.throwExit = true;
    VrPrintArea* area = printArea("mess");
    ASSERT_NE(area, nullptr);
    EXPECT_THROW(area->print("Hello", nullptr, "long.wav", nullptr, 1), ExitScenarioException);
    EXPECT_TRUE(seen.voiceActive);
    EXPECT_FALSE(wave().layers[0].isActive());
    EXPECT_EQ(wave().waitSoundIdle(), 0);
}

TEST_F(ContextSound, ResetStopsEveryLayerAndItsRefillThread)
{
    wave().play(3, "long.wav", nullptr, 2 | 0x10);  // looping, streamed
    wave().play(7, "voice.wav", nullptr, 2);
    ASSERT_TRUE(wave().layers[3].isActive());
    ASSERT_NE(wave().layers[3].feeder, nullptr);
    Sleep(500);
    rig.context->reset();
    EXPECT_FALSE(wave().layers[3].isActive());
    EXPECT_FALSE(wave().layers[7].isActive());
    EXPECT_EQ(wave().layers[3].feeder, nullptr);
    EXPECT_EQ(wave().device, nullptr);
    const DWORD start = GetTickCount();
    EXPECT_EQ(rig.context->waitTicks(-10), 0);
    EXPECT_EQ(GetTickCount(), start);
}

TEST_F(ContextSound, TheContextEndsWhileAStreamPlays)
{
    wave().play(2, "long.wav", nullptr, 0x10);
    ASSERT_NE(wave().layers[2].feeder, nullptr);
    Sleep(700);
    watchedWave = nullptr;
    rig.context.reset();  // stops the output, its refill thread, and the device
    SUCCEED();
}

} // namespace
