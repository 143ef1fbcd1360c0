// midiOut: the recording sink, the device protocol, and a note rendered by
// the synthesizer into the null output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "platform/vclock.h"
#include "test_env.h"

namespace {

using platform::audio::Backend;
using platform::audio::MidiEvent;

// instance carries the log's address, so the log must outlive the device. In each test the
// ClosedMidiOut guards are declared after the log and so are destroyed before it. The mutex guards
// messages in case the callback runs on another thread.
struct CallbackLog {
    std::mutex m;
    std::vector<std::pair<UINT, DWORD_PTR>> messages;
    static void CALLBACK callback(HMIDIOUT, UINT msg, DWORD_PTR instance, DWORD_PTR p1, DWORD_PTR)
    {
        auto* log = reinterpret_cast<CallbackLog*>(instance);
        std::lock_guard<std::mutex> lock(log->m);
        log->messages.push_back({msg, p1});
    }
};

// Status goes in the low byte, d1 in the next and d2 in the third: shortMsg(0x91, 60, 100) is 0x91
// | 0x3C00 | 0x640000 = 0x643C91.
DWORD shortMsg(BYTE status, BYTE d1, BYTE d2 = 0) { return status | (d1 << 8) | (d2 << 16); }

// Closes the device when the object goes, so that one a test leaves open
// (an assertion that failed on the way returns early) is not held for the
// tests after it, nor calls back into a log that is gone; one the test
// closed itself is refused (handles are not reused).
class ClosedMidiOut {
public:
    // The guard keeps a reference to the caller's handle variable rather than its value. That lets
    // it be built before midiOutOpen fills the variable and still close what was opened.
    explicit ClosedMidiOut(const HMIDIOUT& device) : device_(device) {}
    ~ClosedMidiOut()
    {
        if (device_)
            midiOutClose(device_);
    }
    ClosedMidiOut(const ClosedMidiOut&) = delete;
    ClosedMidiOut& operator=(const ClosedMidiOut&) = delete;

private:
    // A reference, so the handle variable must be declared before the guard in the same scope.
    const HMIDIOUT& device_;
};

class MidiOutTest : public testing::Test {
protected:
    // Recording of events is switched off and any sample recording a test left is taken and
    // dropped, so the next test starts with neither.
    void TearDown() override
    {
        platform::audio::recordMidiEvents(false);
        platform::audio::takeRecording();
    }
    // Tests switch to the null output where they want samples made.
    vrtest::AudioBackendScope audio{Backend::Test};
};

TEST_F(MidiOutTest, RecordsEveryMessageInOrderWithTheClockTime)
{
    // The clock starts at 5000, and each Sleep advances it by exactly its argument. The expected
    // times are therefore 5000, 5050 (after 50) and 5070 (after a further 20).
    platform::VirtualClockScope clock(5000);
    HMIDIOUT mo = nullptr;
    const ClosedMidiOut closed(mo);
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    // Recording starts after the open, so the open itself is not among the expected events.
    platform::audio::recordMidiEvents(true);
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0xC1, 5)), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0x91, 60, 100)), MMSYSERR_NOERROR);
    Sleep(50);
    // 0x40 << 8 | 62 is 0x403E. Its low byte 62 is below 0x80, so no status byte is given and the
    // previous 0x91 is reused; the event is recorded as {0x91, 62, 0x40}.
    EXPECT_EQ(midiOutShortMsg(mo, 0x40 << 8 | 62), MMSYSERR_NOERROR);  // running status
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0xE1, 0x00, 0x40)), MMSYSERR_NOERROR);
    char gmReset[] = {'\xF0', '\x7E', '\x7F', '\x09', '\x01', '\xF7'};
    MIDIHDR h{};
    h.lpData = gmReset;
    h.dwBufferLength = sizeof gmReset;
    // An unprepared header is refused, and the refused send is not recorded: only one Long event
    // is expected.
    EXPECT_EQ(midiOutLongMsg(mo, &h, sizeof h), MIDIERR_UNPREPARED);
    ASSERT_EQ(midiOutPrepareHeader(mo, &h, sizeof h), MMSYSERR_NOERROR);
    Sleep(20);
    EXPECT_EQ(midiOutLongMsg(mo, &h, sizeof h), MMSYSERR_NOERROR);
    // The buffer is marked done by the time midiOutLongMsg returns.
    EXPECT_TRUE(h.dwFlags & MHDR_DONE);
    EXPECT_EQ(midiOutReset(mo), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutUnprepareHeader(mo, &h, sizeof h), MMSYSERR_NOERROR);
    ASSERT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);

    // Returns the events recorded since recordMidiEvents(true), in the order sent.
    const auto events = platform::audio::takeMidiEvents();
    using K = MidiEvent::Kind;
    struct Want {
        K kind;
        DWORD time;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Want> want = {
        {K::Short, 5000, {0xC1, 5}},
        {K::Short, 5000, {0x91, 60, 100}},
        {K::Short, 5050, {0x91, 62, 0x40}},
        {K::Short, 5050, {0xE1, 0x00, 0x40}},
        {K::Long, 5070, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {K::Reset, 5070, {}},
    };
    // Asserted, not merely expected, so the indexing below stays in range.
    ASSERT_EQ(events.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, want[i].kind);
        EXPECT_EQ(events[i].time, want[i].time);
        EXPECT_EQ(events[i].bytes, want[i].bytes);
    }
}

TEST_F(MidiOutTest, OpenAndCloseReachTheCallbackBeforeReturningAndOneOpenAtATime)
{
    CallbackLog log;
    HMIDIOUT mo = nullptr, second = nullptr;
    const ClosedMidiOut closed(mo), closedSecond(second);
    // The callback gets the function address and, as instance, the log's address.
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, reinterpret_cast<DWORD_PTR>(&CallbackLog::callback),
                          reinterpret_cast<DWORD_PTR>(&log), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    EXPECT_EQ(log.messages, (std::vector<std::pair<UINT, DWORD_PTR>>{{MOM_OPEN, 0}}));
    // While the mapper is open another open is refused with MMSYSERR_ALLOCATED, and second stays
    // null.
    EXPECT_EQ(midiOutOpen(&second, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_ALLOCATED);
    char sysex[] = {'\xF0', '\x7F', '\x7F', '\x04', '\x01', '\x00', '\x40', '\xF7'};
    MIDIHDR h{};
    h.lpData = sysex;
    h.dwBufferLength = sizeof sysex;
    // The result is not checked here; an unprepared header would make the assertion on the next
    // line fail.
    midiOutPrepareHeader(mo, &h, sizeof h);
    ASSERT_EQ(midiOutLongMsg(mo, &h, sizeof h), MMSYSERR_NOERROR);
    ASSERT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);
    const std::vector<std::pair<UINT, DWORD_PTR>> want = {
        {MOM_OPEN, 0}, {MOM_DONE, reinterpret_cast<DWORD_PTR>(&h)}, {MOM_CLOSE, 0}};
    EXPECT_EQ(log.messages, want);
    // The closed handle is refused from now on; the guard's close at scope end is refused as well.
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0x90, 60, 1)), MMSYSERR_INVALHANDLE);
    // Once the mapper is closed, device 0 opens by id: the one-at-a-time rule ends with the close.
    ASSERT_EQ(midiOutOpen(&second, 0, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutClose(second), MMSYSERR_NOERROR);

    MIDIOUTCAPSA caps{};
    EXPECT_EQ(midiOutGetDevCapsA(MIDI_MAPPER, &caps, sizeof caps), MMSYSERR_NOERROR);
    // One bit per channel, so 0xFFFF covers all sixteen MIDI channels.
    EXPECT_EQ(caps.wChannelMask, 0xFFFF);
}

TEST_F(MidiOutTest, AMissingSoundFontStillOpensAndTakesMessages)
{
    // The variable points the synthesizer at a file that does not exist; open, note on, note off
    // and close must still succeed.
    const vrtest::EnvironmentScope soundFont("VELMORA_SOUNDFONT", "/nonexistent/none.sf2");
    platform::audio::startRecording();
    HMIDIOUT mo = nullptr;
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0x90, 60, 100)), MMSYSERR_NOERROR);
    // 4410 frames is a tenth of a second at the 44100 rate the other tests use.
    platform::audio::pullFrames(4410);
    EXPECT_EQ(midiOutShortMsg(mo, shortMsg(0x80, 60, 0)), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);
    // The recording taken afterwards holds no samples.
    EXPECT_TRUE(platform::audio::takeRecording().empty());
}

TEST_F(MidiOutTest, AShortNoteRenderedIntoTheNullOutputIsNotSilent)
{
    // Tests that need real synthesis are skipped when the SoundFont cannot be read.
    if (access(platform::audio::soundFontPath().c_str(), R_OK) != 0)
        GTEST_SKIP() << "no SoundFont at " << platform::audio::soundFontPath();
    platform::VirtualClockScope clock;
    platform::audio::selectBackend(Backend::Null);
    platform::audio::startRecording();
    HMIDIOUT mo = nullptr;
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    // Program 0 on channel 0, full channel volume, then middle C (60) at velocity 110.
    midiOutShortMsg(mo, shortMsg(0xC0, 0));
    midiOutShortMsg(mo, shortMsg(0xB0, MIDI_CC_VOLUME, 127));
    midiOutShortMsg(mo, shortMsg(0x90, 60, 110));
    Sleep(300);
    midiOutShortMsg(mo, shortMsg(0x80, 60, 0));
    Sleep(100);
    ASSERT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);
    const auto rec = platform::audio::takeRecording();
    // Two samples per frame: 2 * 44100 * 3 / 10 = 26460 samples, the 300 ms the note was held.
    ASSERT_GE(rec.size(), 2u * 44100 * 3 / 10);
    int peak = 0;
    for (std::int16_t s : rec)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak above 1000 shows actual sound, not just dither.
    EXPECT_GT(peak, 1000);
}

TEST_F(MidiOutTest, TheNullOutputMakesNoSamplesThatNobodyHears)
{
    if (access(platform::audio::soundFontPath().c_str(), R_OK) != 0)
        GTEST_SKIP() << "no SoundFont at " << platform::audio::soundFontPath();
    platform::VirtualClockScope clock;
    platform::audio::selectBackend(Backend::Null);
    HMIDIOUT mo = nullptr;
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    // With nothing recording, the null output renders nothing: the counter must not move through
    // 300 ms of a sounding note.
    const std::uint64_t before = platform::audio::framesRendered();
    midiOutShortMsg(mo, shortMsg(0x90, 60, 110));
    Sleep(300);
    EXPECT_EQ(platform::audio::framesRendered(), before) << "a note nobody hears is not synthesised";
    // Recording is hearing: the same output renders again.
    platform::audio::startRecording();
    midiOutShortMsg(mo, shortMsg(0x90, 64, 110));
    Sleep(300);
    midiOutShortMsg(mo, shortMsg(0x80, 64, 0));
    // At least 44100 * 2 / 10 = 8820 frames, that is 200 ms of the 300 ms slept, leaving a margin
    // for when rendering resumes.
    EXPECT_GE(platform::audio::framesRendered() - before, 44100u * 2 / 10);
    ASSERT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);
    const auto rec = platform::audio::takeRecording();
    int peak = 0;
    for (std::int16_t v : rec)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 1000);
}

// Music nobody hears is not moved on by the null output; the notes it
// started must not wait in the synthesizer for a recording that starts
// later.
TEST_F(MidiOutTest, NotesStartedUnheardAreNotHeardWhenARecordingStarts)
{
    if (access(platform::audio::soundFontPath().c_str(), R_OK) != 0)
        GTEST_SKIP() << "no SoundFont at " << platform::audio::soundFontPath();
    platform::VirtualClockScope clock;
    platform::audio::selectBackend(Backend::Null);
    HMIDIOUT mo = nullptr;
    ASSERT_EQ(midiOutOpen(&mo, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    // The synthesizer lives as long as the program: what an earlier test in
    // this process left in it is heard out first.
    platform::audio::startRecording();
    // Half a second of rendering lets whatever an earlier test left sound out into a recording
    // that is then dropped.
    Sleep(500);
    platform::audio::takeRecording();
    midiOutShortMsg(mo, shortMsg(0xB0, MIDI_CC_VOLUME, 127));
    midiOutShortMsg(mo, shortMsg(0x90, 60, 110));  // held, never released
    // 100 ms pass unheard. The null output does not advance the synthesizer, so the held note must
    // be dropped rather than left waiting.
    Sleep(100);
    // From here the recording must not contain note 60, even though it was never released.
    platform::audio::startRecording();
    Sleep(300);
    std::vector<std::int16_t> rec = platform::audio::takeRecording();
    int peak = 0;
    for (std::int16_t v : rec)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 100) << "a note started while nobody heard sounds in the recording";  // dither aside
    // A note started while recording is heard.
    platform::audio::startRecording();
    // Note 64 is started while recording, so it must be heard.
    midiOutShortMsg(mo, shortMsg(0x90, 64, 110));
    Sleep(300);
    rec = platform::audio::takeRecording();
    peak = 0;
    for (std::int16_t v : rec)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 1000);
    ASSERT_EQ(midiOutClose(mo), MMSYSERR_NOERROR);
}

} // namespace
