// The MIDI player against the recording sink of the MIDI device, on the
// virtual clock: the 16 ms ticks, tempo, fades, the loop point, the master
// volume, stops, and files whose numbers lie.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio_backend.h"
#include "mapped_drive.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "smf_writer.h"
#include "vr/VrMidi.h"

namespace {

using platform::audio::Backend;
using platform::audio::MidiEvent;
using Bytes = std::vector<std::uint8_t>;
using vrsmf::SmfTrack;
using vrsmf::smfFile;

constexpr DWORD kStart = 1000;  // the virtual clock at the play request

struct Sent {
    DWORD time;
    Bytes bytes;
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sent& s)
{
    os << s.time << ":";
    for (auto b : s.bytes)
        os << " " << std::hex << int(b) << std::dec;
    return os;
}

class VrMidiTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::clearMessageBoxes();
        platform::audio::recordMidiEvents(true);
        midi = std::make_unique<VrMidi>();
        ASSERT_TRUE(midi->deviceAvailable);
    }
    void TearDown() override
    {
        midi.reset();
        platform::audio::recordMidiEvents(false);
        platform::headless::clearMessageBoxes();
    }

    std::string song(const std::string& bytes, const std::string& name = "song.mid")
    {
        drive.folder.write(name, bytes);
        return drive.windows(name);
    }

    // Plays to the end of the song on the virtual clock.
    void playToEnd(const std::string& bytes)
    {
        ASSERT_EQ(midi->play(song(bytes).c_str(), 0, 0, 0), 1);
        EXPECT_EQ(midi->waitMidiEnd(nullptr), static_cast<DWORD>(WAIT_TIMEOUT));
    }

    void take() { events = platform::audio::takeMidiEvents(); }

    std::vector<Sent> shortMessages(int statusHigh = -1) const
    {
        std::vector<Sent> out;
        for (const MidiEvent& e : events)
            if (e.kind == MidiEvent::Kind::Short && (statusHigh < 0 || e.bytes[0] == statusHigh))
                out.push_back({e.time, e.bytes});
        return out;
    }
    // Controller 7 values sent on a channel, with their times.
    std::vector<Sent> volumes(int channel) const
    {
        std::vector<Sent> out;
        for (const Sent& s : shortMessages(0xB0 | channel))
            if (s.bytes[1] == 7)
                out.push_back(s);
        return out;
    }
    // Every message in the order sent; a reset shows as no bytes.
    std::vector<Sent> everything() const
    {
        std::vector<Sent> out;
        for (const MidiEvent& e : events)
            out.push_back({e.time, e.kind == MidiEvent::Kind::Reset ? Bytes{} : e.bytes});
        return out;
    }
    std::vector<DWORD> resets() const
    {
        std::vector<DWORD> out;
        for (const MidiEvent& e : events)
            if (e.kind == MidiEvent::Kind::Reset)
                out.push_back(e.time);
        return out;
    }
    DWORD firstTime(const Bytes& bytes) const
    {
        for (const MidiEvent& e : events)
            if (e.bytes == bytes)
                return e.time;
        ADD_FAILURE() << "never sent";
        return 0;
    }

    vrtest::AudioBackendScope audio{Backend::Test};
    vrtest::MappedDrive drive{'M'};
    platform::VirtualClockScope clock{kStart};
    std::unique_ptr<VrMidi> midi;
    std::vector<MidiEvent> events;
};

// Division 480 at 120 beats a minute is 960 ticks a second, 15.36 a timer
// tick: an event is sent at the first 16 ms tick that reaches its time.
TEST_F(VrMidiTest, TracksPlayTogetherInTickOrderAndTheSongStopsAfterItsLastTrack)
{
    SmfTrack a, b;
    a.program(0, 0, 5).noteOn(0, 0, 60).noteOff(480, 0, 60).end(480);
    b.noteOn(240, 1, 64).raw(240, {64, 0}).end();  // running status: note on, velocity 0
    playToEnd(smfFile(480, {a, b}));
    take();
    const std::vector<Sent> want = {
        {1016, {0xC0, 5}},          {1016, {0x90, 60, 100}}, {1256, {0x91, 64, 100}},
        {1512, {0x80, 60, 0x40}},   {1512, {0x91, 64, 0}},
    };
    EXPECT_EQ(shortMessages(), want);
    // Track a reads its end at tick 960 (16 ms tick 63); the tick after it
    // finds no track playing and the player stops itself.
    EXPECT_EQ(resets(), std::vector<DWORD>{kStart + 64 * 16});
    EXPECT_EQ(midi->isPlaying(), 0);
}

// Division 500 at 120 beats a minute is 1,000 ticks a second, exactly 16 a
// timer tick: an event due at a tick's very time is sent at that tick.
TEST_F(VrMidiTest, AnEventDueExactlyAtATimerTickIsSentAtThatTick)
{
    SmfTrack t;
    t.program(16, 0, 1).program(144, 0, 2).end();
    playToEnd(smfFile(500, {t}));
    take();
    EXPECT_EQ(shortMessages(), (std::vector<Sent>{{1016, {0xC0, 1}}, {1160, {0xC0, 2}}}));
}

TEST_F(VrMidiTest, ProgramChangeAndChannelPressureTakeOneDataByte)
{
    SmfTrack t;
    // Each with its status, then again under running status.
    t.raw(0, {0xD2, 40}).raw(0, {50}).raw(0, {0xC2, 7}).raw(0, {8}).noteOn(0, 2, 60).noteOff(16, 2, 60).end();
    playToEnd(smfFile(480, {t}));
    take();
    const std::vector<Sent> want = {
        {1016, {0xD2, 40}}, {1016, {0xD2, 50}}, {1016, {0xC2, 7}}, {1016, {0xC2, 8}},
        {1016, {0x92, 60, 100}}, {1032, {0x82, 60, 0x40}},
    };
    EXPECT_EQ(shortMessages(), want);
}

struct TempoCase {
    std::uint32_t microseconds;
    int msForTwoBeats;  // 960 ticks at division 480
};

TEST_F(VrMidiTest, TempoEventsSetWholeBeatsPerMinute)
{
    // 500,000 us = 120, 468,750 = 128, 600,000 = 100 beats a minute; a tempo
    // of 0 would divide by zero and changes nothing.
    for (const TempoCase c : {TempoCase{500000, 1000}, TempoCase{468750, 937}, TempoCase{600000, 1200},
                              TempoCase{0, 1000}}) {
        SCOPED_TRACE(c.microseconds);
        SmfTrack t;
        t.tempo(0, c.microseconds).noteOn(960, 0, 60).end();
        platform::audio::takeMidiEvents();
        const DWORD start = GetTickCount();
        playToEnd(smfFile(480, {t}));
        take();
        const DWORD at = firstTime({0x90, 60, 100}) - start;
        EXPECT_GE(at, static_cast<DWORD>(c.msForTwoBeats));
        EXPECT_LE(at, static_cast<DWORD>(c.msForTwoBeats + 32));
    }
}

TEST_F(VrMidiTest, ATempoChangeMidSongKeepsTheTicksAlreadyPlayed)
{
    SmfTrack t;
    t.tempo(480, 1000000).noteOn(480, 0, 60).end();  // 500 ms at 120, then one beat at 60
    playToEnd(smfFile(480, {t}));
    take();
    const DWORD at = firstTime({0x90, 60, 100}) - kStart;
    EXPECT_GE(at, 1500u);
    EXPECT_LE(at, 1532u);
}

TEST_F(VrMidiTest, FadeInRaisesTheLevelEvery80MsUntilFull)
{
    SmfTrack t;
    t.control(0, 0, 7, 127).noteOn(0, 0, 60).end(9600);
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), VrMidi::kFadeInMode, 2000, 0), 1);
    Sleep(4000);
    midi->stop(0, 0);
    take();
    // Step 4 every 80 ms (16 x 500 / 2000): full after 25 steps, 2 s.
    std::vector<Sent> want = {{1016, {0xB0, 7, 0}}};
    for (int step = 1; step <= 25; ++step)
        want.push_back({kStart + 80u * step, {0xB0, 7, static_cast<std::uint8_t>(100 * 4 * step * 127 / 10000)}});
    EXPECT_EQ(volumes(0), want);
    EXPECT_EQ(want.back().bytes[2], 127);
}

struct FadeOutCase {
    int fadeTime;
    int step;  // taken off the level every 80 ms
};

TEST_F(VrMidiTest, FadeOutLowersTheLevelAndStopsWhenItReachesZero)
{
    // The step is 16 x 500 / T: a fade of 16 s takes 1 off every 80 ms and
    // stops after 100 steps, 8 s; one of 2 s takes 4 and stops after 25
    // steps, 2 s.
    for (const FadeOutCase c : {FadeOutCase{16000, 1}, FadeOutCase{2000, 4}}) {
        SCOPED_TRACE(c.fadeTime);
        SmfTrack t;
        t.control(0, 0, 7, 127).noteOn(0, 0, 60).end(48000);
        platform::audio::takeMidiEvents();
        ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), 0, 0, 0), 1);
        Sleep(1000);
        const DWORD requested = GetTickCount();
        EXPECT_EQ(midi->stop(VrMidi::kFadeOutMode, c.fadeTime), 1);
        EXPECT_EQ(midi->isPlaying(), 1) << "a fade out goes on playing";
        EXPECT_EQ(midi->waitMidiEnd(nullptr), static_cast<DWORD>(WAIT_TIMEOUT));
        take();
        const int steps = 100 / c.step;
        ASSERT_EQ(resets().size(), 1u);
        EXPECT_GE(resets()[0], requested + 80u * steps - 16);
        EXPECT_LE(resets()[0], requested + 80u * steps + 16);
        const auto v = volumes(0);
        ASSERT_EQ(v.size(), steps + 1u);
        for (std::size_t i = 1; i < v.size(); ++i)
            EXPECT_EQ(v[i].bytes[2], (100 - c.step * i) * 127 / 100) << i;
        // The note still sounding is silenced, then the device reset.
        const auto all = everything();
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(std::vector<Sent>(all.end() - 2, all.end()),
                  (std::vector<Sent>{{resets()[0], {0x90, 60, 0}}, {resets()[0], {}}}));
    }
}

TEST_F(VrMidiTest, AFadeOutThatInterruptsAFadeInCountsItsStepsAfresh)
{
    SmfTrack t;
    t.control(0, 0, 7, 127).end(48000);
    // Step 1 every 80 ms (16 x 500 / 20,000).
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), VrMidi::kFadeInMode, 20000, 0), 1);
    Sleep(1000);
    // 62 timer ticks so far: the fade in counted two past its last step and
    // stands at 12.
    const DWORD requested = GetTickCount();
    ASSERT_EQ(requested, kStart + 1000);
    EXPECT_EQ(midi->stop(VrMidi::kFadeOutMode, 2000), 1);
    EXPECT_EQ(midi->waitMidiEnd(nullptr), static_cast<DWORD>(WAIT_TIMEOUT));
    take();
    // Step 4 every 80 ms from the request's next tick on: 12, 8, 4, 0.
    std::vector<Sent> after;
    for (const Sent& s : volumes(0))
        if (s.time > requested)
            after.push_back(s);
    const std::vector<Sent> want = {{2072, {0xB0, 7, 10}}, {2152, {0xB0, 7, 5}}, {2232, {0xB0, 7, 0}}};
    EXPECT_EQ(after, want);
    EXPECT_EQ(resets(), std::vector<DWORD>{2232});
}

TEST_F(VrMidiTest, AFadeTimeOfZeroOrBelowPlaysAndStopsAtOnce)
{
    for (int fade : {0, -100}) {
        SCOPED_TRACE(fade);
        SmfTrack t;
        t.control(0, 0, 7, 127).end(9600);
        platform::audio::takeMidiEvents();
        ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), VrMidi::kFadeInMode, fade, 0), 1);
        Sleep(100);
        midi->stop(VrMidi::kFadeOutMode, fade);
        EXPECT_EQ(midi->isPlaying(), 0);
        take();
        ASSERT_FALSE(volumes(0).empty());
        EXPECT_EQ(volumes(0)[0].bytes[2], 127);
        EXPECT_EQ(resets().size(), 1u);
    }
}

TEST_F(VrMidiTest, ALoopingSongResendsEveryChannelAndRestartsAtFullLevel)
{
    SmfTrack t;
    t.control(0, 0, 7, 90).program(0, 0, 5).noteOn(0, 0, 60).noteOff(240, 0, 60).end(240);
    // A slow fade in: the loop point still restarts at full level.
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), VrMidi::kFadeInMode, 20000, 1), 1);
    Sleep(1100);
    midi->stop(0, 0);
    take();
    // The song's last tick is 491 (16 ms tick 32); tick 33 loops back and
    // the player thread re-sends the loop point's channel state at once.
    const DWORD loopAt = kStart + 33 * 16;
    std::vector<Sent> burst;
    for (const Sent& s : shortMessages())
        if (s.time == loopAt)
            burst.push_back(s);
    std::vector<Sent> want;
    for (std::uint8_t c = 0; c < 16; ++c) {
        want.push_back({loopAt, {static_cast<std::uint8_t>(0xB0 | c), 7, 100}});
        want.push_back({loopAt, {static_cast<std::uint8_t>(0xE0 | c), 0, 0x40}});
        want.push_back({loopAt, {static_cast<std::uint8_t>(0xD0 | c), 0}});
    }
    EXPECT_EQ(burst, want);
    std::vector<DWORD> noteOns;
    for (const Sent& s : shortMessages(0x90))
        if (s.bytes[2] != 0)
            noteOns.push_back(s.time);
    ASSERT_GE(noteOns.size(), 2u);
    EXPECT_EQ(noteOns[0], 1016u);
    EXPECT_EQ(noteOns[1], loopAt + 16);
    // Before the loop the fade held controller 7 near 0; after it, full level.
    EXPECT_EQ(volumes(0).front().bytes[2], 0);
    EXPECT_EQ(firstTime({0xB0, 7, 90}), loopAt + 16);
}

TEST_F(VrMidiTest, MasterVolumeScalesControllerSevenOnEveryChannel)
{
    SmfTrack t;
    t.control(0, 0, 7, 100).control(960, 0, 7, 64).end(4800);
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), 0, 0, 0), 1);
    Sleep(100);
    EXPECT_EQ(midi->setMasterVolume(50), 1);
    Sleep(1000);
    EXPECT_EQ(midi->setMasterVolume(250), 1);  // held to 100
    midi->stop(0, 0);
    take();
    const DWORD firstChange = kStart + 100, secondChange = kStart + 1100;
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        std::vector<Bytes> at50, at100;
        for (const Sent& s : volumes(c)) {
            if (s.time == firstChange)
                at50.push_back(s.bytes);
            if (s.time == secondChange)
                at100.push_back(s.bytes);
        }
        const auto ctl = static_cast<std::uint8_t>(0xB0 | c);
        EXPECT_EQ(at50, (std::vector<Bytes>{{ctl, 7, 50}}));
        EXPECT_EQ(at100, (std::vector<Bytes>{{ctl, 7, static_cast<std::uint8_t>(c == 0 ? 64 : 100)}}));
    }
    // The song's own controller 7 at tick 960 is scaled as well.
    EXPECT_EQ(firstTime({0xB0, 7, 32}), kStart + 63 * 16);
}

TEST_F(VrMidiTest, AStopSilencesOnlyTheNotesStillSounding)
{
    SmfTrack t;
    t.noteOn(0, 0, 60).noteOn(0, 0, 62).noteOn(0, 0, 62, 0).noteOn(0, 3, 70).end(9600);
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), 0, 0, 0), 1);
    Sleep(100);
    midi->stop(0, 0);
    take();
    // The notes are silenced before the device is reset.
    const std::vector<Sent> want = {
        {1016, {0x90, 60, 100}}, {1016, {0x90, 62, 100}}, {1016, {0x90, 62, 0}},
        {1016, {0x93, 70, 100}}, {1100, {0x90, 60, 0}},   {1100, {0x93, 70, 0}},
        {1100, {}},
    };
    EXPECT_EQ(everything(), want);
}

TEST_F(VrMidiTest, PlaySetsTheNameAndTheLoopFlagOrDoesNothingWithoutAName)
{
    EXPECT_EQ(midi->play(nullptr, 0, 0, 1), 0);
    EXPECT_EQ(midi->fileName.length(), 0);
    EXPECT_EQ(midi->isPlaying(), 0);

    SmfTrack t;
    t.noteOn(0, 0, 60).end(96000);
    const std::string name = song(smfFile(480, {t}));
    EXPECT_EQ(midi->play(name.c_str(), 0, 0, 1), 1);
    EXPECT_STREQ(midi->fileName.text(), name.c_str());
    EXPECT_EQ(midi->flags & VrMidi::kLoop, VrMidi::kLoop);
    EXPECT_EQ(midi->isPlaying(), 1);
    EXPECT_EQ(midi->play(name.c_str(), 0, 0, 0), 1);
    EXPECT_EQ(midi->flags & VrMidi::kLoop, 0u);
}

TEST_F(VrMidiTest, WaitForTheEndReturnsAtOnceWhenTheAbortHandleIsSignalled)
{
    SmfTrack t;
    t.noteOn(0, 0, 60).end(96000);
    ASSERT_EQ(midi->play(song(smfFile(480, {t})).c_str(), 0, 0, 0), 1);
    HANDLE quit = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(midi->waitMidiEnd(quit), 0u);
    EXPECT_EQ(midi->isPlaying(), 1);
    CloseHandle(quit);
}

TEST_F(VrMidiTest, AMissingFileShowsTheFileBoxAndPlaysNothing)
{
    EXPECT_EQ(midi->play(drive.windows("none.mid").c_str(), 0, 0, 0), 1);
    EXPECT_EQ(midi->isPlaying(), 0);
    EXPECT_EQ(platform::headless::messageBoxes().size(), 1u);
    take();
    EXPECT_TRUE(events.empty());
}

struct BadFile {
    const char* what;
    std::string bytes;
    std::vector<Bytes> shorts;  // the short messages that still play
    std::vector<Bytes> longs = {};
};

std::string noteTrack(int declared, std::vector<std::uint32_t> lengths = {})
{
    SmfTrack t;
    t.noteOn(0, 0, 60).noteOff(10, 0, 60);
    return smfFile(480, {t}, declared, std::move(lengths));
}

std::vector<BadFile> badFiles()
{
    // A note left sounding is silenced by the stop at the end.
    const Bytes on = {0x90, 60, 100}, off = {0x80, 60, 0x40}, silenced = {0x90, 60, 0};
    SmfTrack truncated, hugeMeta, sysex, zeroDivision;
    truncated.noteOn(0, 0, 60).raw(10, {0x90, 62});
    hugeMeta.noteOn(0, 0, 60).raw(0, {0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F}).noteOn(0, 0, 62).end();
    sysex.sysex(0, std::string(4999, '\x10') + '\xF7')
        .sysex(0, "\x7E\x7F\x09\x01\xF7")
        .noteOn(0, 0, 60)
        .end();
    zeroDivision.noteOn(0, 0, 60).noteOn(10, 0, 62).end();
    std::string shortHeader("MThd\0\0\0\x06\0\x01", 10);
    std::string farChunk = noteTrack(1);
    farChunk[7] = '\x7F';  // header length: the first chunk lies beyond the file
    return {
        {"not a MIDI file", "RIFF\x10\0\0\0WAVEfmt ", {}},
        {"header cut short", shortHeader, {}},
        {"first chunk beyond the file", farChunk, {}},
        {"more tracks declared than present", noteTrack(5), {on, off}},
        {"chunk longer than the file, no end event", noteTrack(1, {100000}), {on, off}},
        {"message cut by the chunk end", smfFile(480, {truncated}), {on, silenced}},
        {"meta event longer than the chunk", smfFile(480, {hugeMeta}), {on, silenced}},
        {"system exclusive larger than its buffer", smfFile(480, {sysex}), {on, silenced}, {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}},
        {"division 0", smfFile(0, {zeroDivision}), {}},
    };
}

TEST_F(VrMidiTest, FilesWhoseNumbersLieAreReadOnlyAsFarAsTheyGo)
{
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(c.what);
        platform::audio::takeMidiEvents();
        playToEnd(c.bytes);
        take();
        std::vector<Bytes> shorts, longs;
        for (const MidiEvent& e : events)
            (e.kind == MidiEvent::Kind::Short ? shorts : longs).push_back(e.bytes);
        ASSERT_FALSE(longs.empty());
        EXPECT_TRUE(longs.back().empty()) << "the reset comes last";
        longs.pop_back();
        EXPECT_EQ(shorts, c.shorts);
        EXPECT_EQ(longs, c.longs);
    }
}

TEST_F(VrMidiTest, ASongRenderedByTheSynthesizerIsNotSilent)
{
    if (access(platform::audio::soundFontPath().c_str(), R_OK) != 0)
        GTEST_SKIP() << "no SoundFont at " << platform::audio::soundFontPath();
    midi.reset();
    platform::audio::selectBackend(Backend::Null);
    midi = std::make_unique<VrMidi>();
    platform::audio::startRecording();
    SmfTrack t;
    t.program(0, 0, 0).control(0, 0, 7, 127).noteOn(0, 0, 60, 110).noteOn(0, 0, 64, 110).noteOff(480, 0, 60).noteOff(0, 0, 64).end(240);
    playToEnd(smfFile(480, {t}));
    const auto pcm = platform::audio::takeRecording();
    int peak = 0;
    for (std::int16_t v : pcm)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(pcm.size(), 44100u / 2);
    EXPECT_GT(peak, 1000);
}

} // namespace
