// waveOut over the audio output: order and timing of buffer completion on
// the null back end in virtual time, the exact samples mixed, reset/close
// notices, pause, and the hand-driven test back end.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "platform/vclock.h"
#include "window_support.h"

namespace {

using platform::audio::Backend;

// Every message the device callback received, in order.
struct CallbackLog {
    // Both the callback and take() hold this lock, so an append and a copy never overlap.
    std::mutex m;
    std::vector<std::pair<UINT, DWORD_PTR>> messages;

    // The instance argument is the CallbackLog address given to waveOutOpen. Only the message and
    // its first parameter are kept: the header address for WOM_DONE and 0 for WOM_OPEN, as the
    // expected list in the reset test shows.
    static void CALLBACK callback(HWAVEOUT, UINT msg, DWORD_PTR instance, DWORD_PTR p1, DWORD_PTR)
    {
        auto* log = reinterpret_cast<CallbackLog*>(instance);
        std::lock_guard<std::mutex> lock(log->m);
        log->messages.push_back({msg, p1});
    }
    // Returns a copy taken under the lock, so the caller can compare it while later notices are
    // still being appended.
    std::vector<std::pair<UINT, DWORD_PTR>> take()
    {
        std::lock_guard<std::mutex> lock(m);
        return messages;
    }
};

// Block align and byte rate follow from the other fields. For example, 2 channels of 16 bits at
// 44,100 Hz give nBlockAlign 2 * 16 / 8 = 4 and nAvgBytesPerSec 176,400.
WAVEFORMATEX pcmFormat(WORD channels, DWORD rate, WORD bits)
{
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = bits;
    f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    f.nAvgBytesPerSec = rate * f.nBlockAlign;
    return f;
}

// A prepared buffer of 16-bit stereo frames whose values tell where they came from.
struct Buffer {
    // Interleaved left/right pairs. Frame i holds tag*1000 + i%500 on the left and its negation on
    // the right; for example, tag 2 at frame 503 gives 2003 and -2003. So the ranges of tags 1 and
    // 2 (1000..1499, 2000..2499) never meet.
    std::vector<std::int16_t> samples;
    WAVEHDR header{};
    Buffer(std::size_t frames, int tag)
    {
        for (std::size_t i = 0; i < frames; ++i) {
            samples.push_back(static_cast<std::int16_t>(tag * 1000 + static_cast<int>(i % 500)));
            samples.push_back(static_cast<std::int16_t>(-tag * 1000 - static_cast<int>(i % 500)));
        }
        // The header points into samples, so the vector must not grow after this or lpData would
        // point at freed storage.
        header.lpData = reinterpret_cast<LPSTR>(samples.data());
        // The length is in bytes, 2 per sample: 4410 stereo frames give 4410 * 2 * 2 = 17,640
        // bytes.
        header.dwBufferLength = static_cast<DWORD>(samples.size() * 2);
    }
};

// Resets and closes a device when the object goes, so that one a test
// leaves open (an assertion that failed on the way returns early) neither
// plays on from buffers that are gone nor holds the output for the tests
// after it; one the test closed itself is refused (handles are not reused).
// Made after the buffers and logs the device is given, so it goes first.
class ClosedWaveOut {
public:
    // The handle variable is read only at destruction. The object can therefore be made before
    // waveOutOpen fills the variable in. If the variable is still null, as after a failed open,
    // nothing is done.
    explicit ClosedWaveOut(const HWAVEOUT& device) : device_(device) {}
    ~ClosedWaveOut()
    {
        if (device_) {
            waveOutReset(device_);
            waveOutClose(device_);
        }
    }
    ClosedWaveOut(const ClosedWaveOut&) = delete;
    ClosedWaveOut& operator=(const ClosedWaveOut&) = delete;

private:
    // This refers to the caller's variable rather than holding a copy of its value at
    // construction.
    const HWAVEOUT& device_;
};

class WaveOutTest : public testing::Test {
protected:
    // Taking the recording here means a recording one test started never carries into the next.
    void TearDown() override { platform::audio::takeRecording(); }
    // Each test selects the back end it plays on.
    vrtest::AudioBackendScope audio;
};

TEST_F(WaveOutTest, BuffersCompleteInOrderInVirtualTimeAndExactSamplesAreMixed)
{
    platform::VirtualClockScope clock(1000);
    platform::audio::selectBackend(Backend::Null);
    platform::audio::startRecording();
    const WAVEFORMATEX f = pcmFormat(2, 44100, 16);
    Buffer a(4410, 1), b(8820, 2);  // 100 ms, then 200 ms
    HWAVEOUT wo = nullptr;
    const ClosedWaveOut closed(wo);
    // A thread takes messages once it has a queue; the notices are the
    // first in it.
    vrtest::drainMessages();
    MSG msg;
    // CALLBACK_THREAD posts MM_WOM_* to this thread's queue, with the device in wParam and the
    // header in lParam, as the checks below read them.
    ASSERT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &f, GetCurrentThreadId(), 0, CALLBACK_THREAD), MMSYSERR_NOERROR);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, MM_WOM_OPEN);

    for (Buffer* x : {&a, &b}) {
        ASSERT_EQ(waveOutPrepareHeader(wo, &x->header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
        ASSERT_EQ(waveOutWrite(wo, &x->header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }
    // Times are measured from after both writes: a ends at 100 ms and b at 100 + 200 = 300 ms,
    // each within 10 ms.
    const DWORD start = GetTickCount();
    std::vector<std::pair<LPARAM, DWORD>> done;
    // The queue was drained before opening, so any message other than the two DONE notices fails
    // the test here.
    while (done.size() < 2) {
        ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
        ASSERT_EQ(msg.message, MM_WOM_DONE);
        EXPECT_EQ(reinterpret_cast<HWAVEOUT>(msg.wParam), wo);
        done.push_back({msg.lParam, GetTickCount() - start});
    }
    EXPECT_EQ(done[0].first, reinterpret_cast<LPARAM>(&a.header));
    EXPECT_EQ(done[1].first, reinterpret_cast<LPARAM>(&b.header));
    EXPECT_NEAR(done[0].second, 100, 10);
    EXPECT_NEAR(done[1].second, 300, 10);
    EXPECT_TRUE(a.header.dwFlags & WHDR_DONE);
    EXPECT_FALSE(a.header.dwFlags & WHDR_INQUEUE);

    MMTIME t{};
    t.wType = TIME_SAMPLES;
    ASSERT_EQ(waveOutGetPosition(wo, &t, sizeof t), MMSYSERR_NOERROR);
    // TIME_SAMPLES counts frames: 4410 + 8820 = 13,230 once both buffers have played.
    EXPECT_EQ(t.u.sample, 4410u + 8820u);
    for (Buffer* x : {&a, &b})
        EXPECT_EQ(waveOutUnprepareHeader(wo, &x->header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutClose(wo), MMSYSERR_NOERROR);
    // The close notice is already queued when waveOutClose returns, so a non-blocking peek finds
    // it; the second peek proves nothing follows it.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, MM_WOM_CLOSE);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));

    // The recording must begin with a's samples and then b's, unchanged because the format needs
    // no conversion. Every frame after them must be silence.
    std::vector<std::int16_t> expected = a.samples;
    expected.insert(expected.end(), b.samples.begin(), b.samples.end());
    const std::vector<std::int16_t> rec = platform::audio::takeRecording();
    ASSERT_GE(rec.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rec.begin()));
    for (std::size_t i = expected.size(); i < rec.size(); ++i)
        ASSERT_EQ(rec[i], 0) << "at " << i;
}

// Rate conversion and widening, mixed by hand: each case is one buffer and
// the output frames (left only, both sides are equal) it must become.
struct ConversionCase {
    const char* name;
    WORD channels;
    DWORD rate;
    WORD bits;
    // The raw buffer bytes in the case's format, little-endian for 16-bit samples.
    std::vector<std::uint8_t> bytes;
    // The expected left samples of the output frames; at 44,100 Hz these are the input itself.
    std::vector<std::int16_t> left;
};

TEST_F(WaveOutTest, ConvertsRateAndWidthByLinearInterpolation)
{
    // Splits a sample into its low byte then its high byte: 300 gives {44, 1} and -500 gives {12,
    // 254}.
    auto le = [](std::int16_t v) { return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8)}; };
    std::vector<std::uint8_t> mono16;
    for (std::int16_t v : {100, 300, -500})
        for (auto byte : le(v))
            mono16.push_back(byte);
    // Halving the rate doubles each input and puts the midpoint between neighbours. For 100, 300,
    // -500 that gives 100, 200, 300, -100, -500, and the last value is held. The 8-bit bytes 138,
    // 148, 118 widen to 2560, 5120, -2560, with midpoints 3840 and 1280. At 11,025 the step is a
    // quarter: 0 to 1024 in steps of 256.
    const std::vector<ConversionCase> cases = {
        // 8-bit samples widen as (byte - 128) * 256.
        {"8-bit mono 22,050", 1, 22050, 8, {138, 148, 118}, {2560, 3840, 5120, 1280, -2560, -2560}},
        {"16-bit mono 22,050", 1, 22050, 16, mono16, {100, 200, 300, -100, -500, -500}},
        {"16-bit mono 44,100", 1, 44100, 16, mono16, {100, 300, -500}},
        {"8-bit mono 11,025", 1, 11025, 8, {128, 132}, {0, 256, 512, 768, 1024, 1024, 1024, 1024}},
    };
    // The test back end moves frames only when pullFrames is called, so each case decides exactly
    // how many get mixed.
    platform::audio::selectBackend(Backend::Test);
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WAVEFORMATEX f = pcmFormat(c.channels, c.rate, c.bits);
        HWAVEOUT wo = nullptr;
        ASSERT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
        std::vector<std::uint8_t> data = c.bytes;
        WAVEHDR h{};
        // Made after data and h, so the device is reset and closed before the buffer it was given
        // goes away.
        const ClosedWaveOut closed(wo);
        h.lpData = reinterpret_cast<LPSTR>(data.data());
        h.dwBufferLength = static_cast<DWORD>(data.size());
        waveOutPrepareHeader(wo, &h, sizeof h);
        platform::audio::startRecording();
        waveOutWrite(wo, &h, sizeof h);
        // Four frames more than expected let the buffer run out, so WHDR_DONE is set; only the
        // first c.left.size() frames are compared.
        platform::audio::pullFrames(c.left.size() + 4);
        const auto rec = platform::audio::takeRecording();
        EXPECT_TRUE(h.dwFlags & WHDR_DONE);
        std::vector<std::int16_t> left;
        // The loop is bounded by the recording's size, so a short recording yields a short left
        // vector that EXPECT_EQ reports, rather than a read past the end.
        for (std::size_t i = 0; i < c.left.size() && 2 * i + 1 < rec.size(); ++i) {
            left.push_back(rec[2 * i]);
            EXPECT_EQ(rec[2 * i], rec[2 * i + 1]);
        }
        EXPECT_EQ(left, c.left);
        waveOutUnprepareHeader(wo, &h, sizeof h);
        ASSERT_EQ(waveOutClose(wo), MMSYSERR_NOERROR);
    }
}

TEST_F(WaveOutTest, TwoDevicesAreSummedAndClipped)
{
    platform::audio::selectBackend(Backend::Test);
    const WAVEFORMATEX f = pcmFormat(2, 44100, 16);
    // Each vector is two stereo frames, which is the 8 bytes set below.
    std::vector<std::int16_t> loud = {30000, -30000, 1000, -1000}, quiet = {5000, -5000, 2000, 500};
    WAVEHDR ha{}, hb{};
    HWAVEOUT a = nullptr, b = nullptr;
    const ClosedWaveOut closedA(a), closedB(b);
    ASSERT_EQ(waveOutOpen(&a, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutOpen(&b, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    ha.lpData = reinterpret_cast<LPSTR>(loud.data());
    hb.lpData = reinterpret_cast<LPSTR>(quiet.data());
    ha.dwBufferLength = hb.dwBufferLength = 8;
    waveOutPrepareHeader(a, &ha, sizeof ha);
    waveOutPrepareHeader(b, &hb, sizeof hb);
    waveOutWrite(a, &ha, sizeof ha);
    waveOutWrite(b, &hb, sizeof hb);
    // Recording starts after both writes, so the two pulled frames are the whole capture.
    platform::audio::startRecording();
    platform::audio::pullFrames(2);
    // The devices' samples are added and then clipped: 30000 + 5000 = 35000 becomes 32767, -35000
    // becomes -32768, 1000 + 2000 = 3000, and -1000 + 500 = -500.
    EXPECT_EQ(platform::audio::takeRecording(), (std::vector<std::int16_t>{32767, -32768, 3000, -500}));
    EXPECT_EQ(waveOutClose(a), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(b), MMSYSERR_NOERROR);
}

TEST_F(WaveOutTest, ResetDeliversEveryDoneBeforeReturningAndNothingFollowsClose)
{
    platform::VirtualClockScope clock;
    platform::audio::selectBackend(Backend::Null);
    CallbackLog log;
    const WAVEFORMATEX f = pcmFormat(2, 44100, 16);
    HWAVEOUT wo = nullptr;
    ASSERT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(&CallbackLog::callback),
                          reinterpret_cast<DWORD_PTR>(&log), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    Buffer a(44100, 1), b(44100, 2), c(44100, 3);  // a second each
    const ClosedWaveOut closed(wo);
    for (Buffer* x : {&a, &b, &c}) {
        waveOutPrepareHeader(wo, &x->header, sizeof(WAVEHDR));
        waveOutWrite(wo, &x->header, sizeof(WAVEHDR));
    }
    Sleep(1500);  // a is done, b is half played
    // Close is refused while b and c are still queued.
    EXPECT_EQ(waveOutClose(wo), WAVERR_STILLPLAYING);
    // By the time reset returns, the callback has already had DONE for b and c, in queue order
    // after a.
    ASSERT_EQ(waveOutReset(wo), MMSYSERR_NOERROR);
    const auto afterReset = log.take();
    const std::vector<std::pair<UINT, DWORD_PTR>> expected = {
        {WOM_OPEN, 0},
        {WOM_DONE, reinterpret_cast<DWORD_PTR>(&a.header)},
        {WOM_DONE, reinterpret_cast<DWORD_PTR>(&b.header)},
        {WOM_DONE, reinterpret_cast<DWORD_PTR>(&c.header)},
    };
    EXPECT_EQ(afterReset, expected);
    for (Buffer* x : {&a, &b, &c}) {
        // After reset every header is done and out of the queue, so unprepare succeeds.
        EXPECT_EQ(x->header.dwFlags & (WHDR_DONE | WHDR_INQUEUE), WHDR_DONE);
        EXPECT_EQ(waveOutUnprepareHeader(wo, &x->header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }
    MMTIME t{};
    t.wType = TIME_BYTES;
    waveOutGetPosition(wo, &t, sizeof t);
    // Reset sets the byte position back to 0.
    EXPECT_EQ(t.u.cb, 0u);

    ASSERT_EQ(waveOutClose(wo), MMSYSERR_NOERROR);
    // Three seconds is past all of the queued audio. Any notice delivered late would show here,
    // but only WOM_CLOSE may follow.
    Sleep(3000);
    auto all = log.take();
    ASSERT_EQ(all.size(), expected.size() + 1);
    EXPECT_EQ(all.back().first, static_cast<UINT>(WOM_CLOSE));
    EXPECT_EQ(waveOutWrite(wo, &a.header, sizeof(WAVEHDR)), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutClose(wo), MMSYSERR_INVALHANDLE);
}

TEST_F(WaveOutTest, PauseHoldsThePositionAndRestartGoesOn)
{
    platform::audio::selectBackend(Backend::Test);
    const WAVEFORMATEX f = pcmFormat(2, 44100, 16);
    Buffer a(1000, 1);
    HWAVEOUT wo = nullptr;
    const ClosedWaveOut closed(wo);
    ASSERT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    waveOutPrepareHeader(wo, &a.header, sizeof(WAVEHDR));
    // Paused before the write, the buffer is queued but no frame of it advances.
    ASSERT_EQ(waveOutPause(wo), MMSYSERR_NOERROR);
    waveOutWrite(wo, &a.header, sizeof(WAVEHDR));
    auto position = [&] {
        MMTIME t{};
        t.wType = TIME_SAMPLES;
        waveOutGetPosition(wo, &t, sizeof t);
        return t.u.sample;
    };
    platform::audio::pullFrames(300);
    EXPECT_EQ(position(), 0u);
    ASSERT_EQ(waveOutRestart(wo), MMSYSERR_NOERROR);
    platform::audio::pullFrames(300);
    // Position counts this device's frames played: 300 after the restart, and still 300 after the
    // next pause.
    EXPECT_EQ(position(), 300u);
    waveOutPause(wo);
    platform::audio::pullFrames(300);
    EXPECT_EQ(position(), 300u);
    EXPECT_FALSE(a.header.dwFlags & WHDR_DONE);
    waveOutRestart(wo);
    // 300 of the 1000 frames are already played, so 700 more finish the buffer exactly, giving
    // DONE and position 1000.
    platform::audio::pullFrames(700);
    EXPECT_TRUE(a.header.dwFlags & WHDR_DONE);
    EXPECT_EQ(position(), 1000u);
    EXPECT_EQ(waveOutClose(wo), MMSYSERR_NOERROR);
}

TEST_F(WaveOutTest, TestDeviceReleasesBuffersByHandOldestFirst)
{
    platform::audio::selectBackend(Backend::Test);
    CallbackLog logA, logB;
    const WAVEFORMATEX f = pcmFormat(2, 44100, 16);
    Buffer a1(10, 1), b1(10, 2), a2(10, 3);
    HWAVEOUT a = nullptr, b = nullptr;
    const ClosedWaveOut closedA(a), closedB(b);
    ASSERT_EQ(waveOutOpen(&a, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(&CallbackLog::callback),
                          reinterpret_cast<DWORD_PTR>(&logA), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutOpen(&b, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(&CallbackLog::callback),
                          reinterpret_cast<DWORD_PTR>(&logB), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    // The writes alternate a, b, a. The shared queue keeps them in write order across devices, as
    // the checks of queued below show.
    for (auto [dev, buf] : {std::pair{a, &a1}, std::pair{b, &b1}, std::pair{a, &a2}}) {
        waveOutPrepareHeader(dev, &buf->header, sizeof(WAVEHDR));
        waveOutWrite(dev, &buf->header, sizeof(WAVEHDR));
    }
    auto queued = platform::audio::queuedWaveBuffers();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].header, &a1.header);
    EXPECT_EQ(queued[1].header, &b1.header);
    EXPECT_EQ(queued[1].device, b);
    EXPECT_EQ(queued[2].header, &a2.header);
    // The queued entry carries the buffer's bytes, which must equal a2's samples.
    EXPECT_EQ(0, std::memcmp(queued[2].bytes.data(), a2.samples.data(), queued[2].bytes.size()));

    // Passing a device releases that device's oldest buffer only and notifies its callback. A
    // second call fails because b has nothing else queued.
    ASSERT_TRUE(platform::audio::releaseWaveBuffer(b));
    EXPECT_EQ(logB.take().back(), (std::pair<UINT, DWORD_PTR>{WOM_DONE, reinterpret_cast<DWORD_PTR>(&b1.header)}));
    EXPECT_FALSE(platform::audio::releaseWaveBuffer(b));
    // With no device, the oldest buffer overall goes: first a1, then a2, and a third call finds
    // none.
    ASSERT_TRUE(platform::audio::releaseWaveBuffer());
    ASSERT_TRUE(platform::audio::releaseWaveBuffer());
    EXPECT_FALSE(platform::audio::releaseWaveBuffer());
    const auto la = logA.take();
    // a's log holds the open notice plus two DONE notices, in release order.
    ASSERT_EQ(la.size(), 3u);
    EXPECT_EQ(la[1].second, reinterpret_cast<DWORD_PTR>(&a1.header));
    EXPECT_EQ(la[2].second, reinterpret_cast<DWORD_PTR>(&a2.header));
    EXPECT_EQ(waveOutClose(a), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(b), MMSYSERR_NOERROR);
}

TEST_F(WaveOutTest, RefusesWhatItCannotPlay)
{
    platform::audio::selectBackend(Backend::Test);
    HWAVEOUT wo = nullptr;
    WAVEFORMATEX bad = pcmFormat(2, 44100, 16);
    // A format tag other than WAVE_FORMAT_PCM is refused.
    bad.wFormatTag = 2;
    EXPECT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &bad, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    // The same format with 6 channels instead of 2 is refused.
    bad = pcmFormat(6, 44100, 16);
    EXPECT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &bad, 0, 0, CALLBACK_NULL), WAVERR_BADFORMAT);
    const WAVEFORMATEX f = pcmFormat(2, 22050, 16);
    // WAVE_FORMAT_QUERY only checks the format, so a null handle pointer is accepted.
    EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &f, 0, 0, WAVE_FORMAT_QUERY), MMSYSERR_NOERROR);
    // Device id 7 is refused as a bad id, while WAVE_MAPPER opens.
    EXPECT_EQ(waveOutOpen(&wo, 7, &f, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
    ASSERT_EQ(waveOutOpen(&wo, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    Buffer a(4, 1);
    // A header must be prepared before it can be written.
    EXPECT_EQ(waveOutWrite(wo, &a.header, sizeof(WAVEHDR)), WAVERR_UNPREPARED);
    waveOutPrepareHeader(wo, &a.header, sizeof(WAVEHDR));
    waveOutWrite(wo, &a.header, sizeof(WAVEHDR));
    // A queued header cannot be unprepared; the reset returns it so that close succeeds.
    EXPECT_EQ(waveOutUnprepareHeader(wo, &a.header, sizeof(WAVEHDR)), WAVERR_STILLPLAYING);
    waveOutReset(wo);
    EXPECT_EQ(waveOutClose(wo), MMSYSERR_NOERROR);

    WAVEOUTCAPSA caps{};
    EXPECT_EQ(waveOutGetDevCapsA(WAVE_MAPPER, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wChannels, 2);
    char text[MAXERRORLENGTH];
    EXPECT_EQ(waveOutGetErrorTextA(WAVERR_BADFORMAT, text, sizeof text), MMSYSERR_NOERROR);
    EXPECT_GT(std::strlen(text), 0u);
    // An unknown error number gets no text.
    EXPECT_EQ(waveOutGetErrorTextA(12345, text, sizeof text), MMSYSERR_BADERRNUM);
}

} // namespace
