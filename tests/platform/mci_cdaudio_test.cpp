// The MCI cdaudio device over a folder of track files the test writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio_backend.h"
#include "platform/audio.h"
#include "platform/kernel.h"
#include "platform/mm.h"
#include "platform/vclock.h"
#include "test_env.h"
#include "window_support.h"

namespace {

using platform::audio::Backend;

// Appends v as two little-endian bytes, the order RIFF fields are stored in.
void put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Low 16 bits first, then the high 16.
void put32(std::string& s, unsigned v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A RIFF WAVE file of PCM samples (16-bit values, or 8-bit ones in the low byte).
std::string waveFile(int channels, unsigned rate, int bits, const std::vector<int>& samples)
{
    // Builds the sample bytes: an 8-bit value keeps its low byte, and a 16-bit value is masked to
    // 16 bits, so negatives are stored in two's complement.
    std::string data;
    for (int v : samples) {
        if (bits == 8)
            data += static_cast<char>(v);
        else
            put16(data, static_cast<unsigned>(v) & 0xFFFF);
    }
    std::string s = "RIFF";
    // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk with its
    // header, 8 for the data header, plus the samples, which is 36 + data.
    put32(s, static_cast<unsigned>(36 + data.size()));
    s += "WAVEfmt ";
    // A 16-byte fmt chunk, with format tag 1 for PCM.
    put32(s, 16);
    put16(s, 1);
    put16(s, static_cast<unsigned>(channels));
    put32(s, rate);
    // Byte rate is rate times bytes per frame; e.g. 44100 Hz stereo 16-bit gives 44100 × 4 =
    // 176400.
    put32(s, rate * static_cast<unsigned>(channels * bits / 8));
    put16(s, static_cast<unsigned>(channels * bits / 8));
    put16(s, static_cast<unsigned>(bits));
    s += "data";
    put32(s, static_cast<unsigned>(data.size()));
    return s + data;
}

// Stereo 16-bit at 44,100 Hz: left = i % 1000 + 1, right = -(left).
std::vector<int> ramp(std::size_t frames)
{
    std::vector<int> v;
    for (std::size_t i = 0; i < frames; ++i) {
        // The values run 1 to 1000 and never 0, so the recording can tell played samples from
        // silence.
        v.push_back(static_cast<int>(i % 1000) + 1);
        v.push_back(-(static_cast<int>(i % 1000) + 1));
    }
    return v;
}

// Each test gets the null audio backend, a temporary folder set as the device's CD folder
// variable, and the opened device id, which TearDown closes.
class CdAudioTest : public testing::Test {
protected:
    vrtest::AudioBackendScope audio{Backend::Null};
    vrtest::TempDir dir;
    vrtest::EnvironmentScope cdFolder{"VELMORA_CD_DIR", dir.path()};
    MCIDEVICEID device = 0;

    // The notices come as thread messages: each test reads them from an
    // empty queue.
    void SetUp() override { vrtest::drainMessages(); }
    void TearDown() override
    {
        if (device)
            mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0);
        // Taking the recording stops one a test started, so none carries into the next test.
        platform::audio::takeRecording();
        MSG msg;
        // Any notice still queued is one the test missed; each is reported, not drained quietly.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ADD_FAILURE() << "notice left over: " << msg.message << " " << msg.wParam;
    }

    // Tracks 2 (2 s at 44,100 stereo) and 3 (1 s at 22,050 mono 8-bit);
    // track 1 is the data track.
    void writeDisc()
    {
        // 88200 frames at 44100 Hz is 2 s; the two file names differ in case, and both must still
        // be found as tracks.
        dir.write("track02.wav", waveFile(2, 44100, 16, ramp(88200)));
        // 22050 frames at 22050 Hz is 1 s of constant 8-bit value 200.
        dir.write("TRACK03.WAV", waveFile(1, 22050, 8, std::vector<int>(22050, 200)));
    }

    void open()
    {
        MCI_OPEN_PARMSA p{};
        // Opened by type name; the device id comes back in wDeviceID.
        p.lpstrDeviceType = "cdaudio";
        ASSERT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&p)), 0u);
        device = p.wDeviceID;
        MCI_SET_PARMS s{};
        // TMSF makes positions track, minute, second and frame, as playTrack expects.
        s.dwTimeFormat = MCI_FORMAT_TMSF;
        ASSERT_EQ(mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, reinterpret_cast<DWORD_PTR>(&s)), 0u);
    }

    // Returns the MCI error and writes dwReturn; MCI_TRACK is added only for a nonzero track, so
    // track 0 asks about the whole disc.
    MCIERROR status(DWORD item, DWORD_PTR& out, DWORD track = 0)
    {
        MCI_STATUS_PARMS p{};
        p.dwItem = item;
        p.dwTrack = track;
        const MCIERROR e = mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM | (track ? MCI_TRACK : 0),
                                           reinterpret_cast<DWORD_PTR>(&p));
        out = p.dwReturn;
        return e;
    }
    // For queries expected to succeed: a failure is recorded, and dwReturn is returned as it
    // stands.
    DWORD_PTR status(DWORD item, DWORD track = 0)
    {
        DWORD_PTR v = 0;
        EXPECT_EQ(status(item, v, track), 0u);
        return v;
    }

    MCIERROR playTrack(int track, DWORD flags)
    {
        // A track length comes back in MSF, minute in the low byte, while TMSF has the track there
        // and the minute above it; so len << 8 | track is the track's end, e.g. MSF(0,2,0) for
        // track 2 becomes TMSF(2,0,2,0).
        const DWORD len = static_cast<DWORD>(status(MCI_STATUS_LENGTH, track));
        MCI_PLAY_PARMS p{};
        // dwCallback names this thread, so notices arrive as thread messages to its queue.
        p.dwCallback = GetCurrentThreadId();
        p.dwFrom = MCI_MAKE_TMSF(track, 0, 0, 0);
        p.dwTo = (len << 8) | static_cast<DWORD>(track);
        return mciSendCommandA(device, MCI_PLAY, MCI_FROM | MCI_TO | flags, reinterpret_cast<DWORD_PTR>(&p));
    }
};

TEST_F(CdAudioTest, ReportsTracksAndTheirLengths)
{
    writeDisc();
    dir.write("notes.txt", "not a track");
    open();
    EXPECT_EQ(status(MCI_STATUS_MEDIA_PRESENT), static_cast<DWORD_PTR>(TRUE));
    // Three tracks from two sound files: track 1 is the data track, and notes.txt is not counted.
    EXPECT_EQ(status(MCI_STATUS_NUMBER_OF_TRACKS), 3u);
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 2), MCI_MAKE_MSF(0, 2, 0));
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 3), MCI_MAKE_MSF(0, 1, 0));
    // The data track has no audio length.
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 1), 0u);
    EXPECT_EQ(status(MCI_CDA_STATUS_TYPE_TRACK, 1), static_cast<DWORD_PTR>(MCI_CDA_TRACK_OTHER));
    EXPECT_EQ(status(MCI_CDA_STATUS_TYPE_TRACK, 2), static_cast<DWORD_PTR>(MCI_CDA_TRACK_AUDIO));
    EXPECT_EQ(status(MCI_STATUS_POSITION, 3), MCI_MAKE_TMSF(3, 0, 0, 0));
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    DWORD_PTR v;
    EXPECT_EQ(status(MCI_STATUS_LENGTH, v, 4), MCIERR_OUTOFRANGE);

    MCI_SET_PARMS ms{};
    ms.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    ASSERT_EQ(mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, reinterpret_cast<DWORD_PTR>(&ms)), 0u);
    // In milliseconds the disc is 2000 + 1000 long, with track 1 adding nothing, and track 3
    // starts at 2000, after track 2.
    EXPECT_EQ(status(MCI_STATUS_LENGTH), 3000u);
    EXPECT_EQ(status(MCI_STATUS_POSITION, 3), 2000u);
    // The byte format is refused for this device.
    ms.dwTimeFormat = MCI_FORMAT_BYTES;
    EXPECT_EQ(mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, reinterpret_cast<DWORD_PTR>(&ms)),
              MCIERR_BAD_TIME_FORMAT);
}

TEST_F(CdAudioTest, PlaysATrackFromItsStartToItsEndAndNotifies)
{
    writeDisc();
    platform::VirtualClockScope clock;
    open();
    // Recording starts before the play so the whole track is captured.
    platform::audio::startRecording();
    const DWORD start = GetTickCount();
    ASSERT_EQ(playTrack(2, MCI_NOTIFY), 0u);
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_PLAY));
    EXPECT_EQ(status(MCI_STATUS_CURRENT_TRACK), 2u);
    MSG msg;
    // Waits for the MCI_NOTIFY notice: MM_MCINOTIFY with the outcome in wParam and the device in
    // lParam.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, MM_MCINOTIFY);
    EXPECT_EQ(msg.wParam, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(static_cast<MCIDEVICEID>(msg.lParam), device);
    // The 2 s track ends within 20 ticks of that on the virtual clock.
    EXPECT_NEAR(GetTickCount() - start, 2000, 20);
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    // Playing to the end of track 2 leaves the position at the start of track 3.
    EXPECT_EQ(status(MCI_STATUS_POSITION), MCI_MAKE_TMSF(3, 0, 0, 0));

    // Exactly track 2 was played: nothing of track 3 follows it.
    const auto rec = platform::audio::takeRecording();
    const auto want = ramp(88200);
    ASSERT_GE(rec.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(rec[i], want[i]) << "at " << i;
    // Anything after the ramp must be silence, so no samples of track 3 were played after it.
    for (std::size_t i = want.size(); i < rec.size(); ++i)
        ASSERT_EQ(rec[i], 0) << "at " << i;
}

TEST_F(CdAudioTest, PlayWithWaitReturnsAtTheEndOfTheTrack)
{
    writeDisc();
    platform::VirtualClockScope clock;
    open();
    const DWORD start = GetTickCount();
    // MCI_WAIT makes the call itself return only after the 1 s of track 3.
    ASSERT_EQ(playTrack(3, MCI_WAIT), 0u);
    EXPECT_NEAR(GetTickCount() - start, 1000, 20);
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
}

TEST_F(CdAudioTest, StopEndsThePlayAndAbortsItsNotice)
{
    writeDisc();
    platform::VirtualClockScope clock;
    open();
    ASSERT_EQ(playTrack(2, MCI_NOTIFY), 0u);
    Sleep(500);
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_PLAY));
    ASSERT_EQ(mciSendCommandA(device, MCI_STOP, MCI_WAIT, 0), 0u);
    EXPECT_EQ(status(MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    const DWORD pos = static_cast<DWORD>(status(MCI_STATUS_POSITION));
    EXPECT_EQ(MCI_TMSF_TRACK(pos), 2);
    EXPECT_EQ(MCI_TMSF_SECOND(pos), 0);
    // CD audio has 75 frames a second, so half a second is frame 37 or 38, hence the tolerance.
    EXPECT_NEAR(MCI_TMSF_FRAME(pos), 37, 2);  // half a second
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, MM_MCINOTIFY);
    // Stopping sends the pending play's notice as aborted.
    EXPECT_EQ(msg.wParam, MCI_NOTIFY_ABORTED);
    // Well past track 2's full length, no success notice follows the aborted one.
    Sleep(3000);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(CdAudioTest, WithoutAFolderThereIsNoDisc)
{
    // The folder variable now names a path that does not exist.
    cdFolder.set(dir.path() + "/missing");
    open();
    EXPECT_EQ(status(MCI_STATUS_MEDIA_PRESENT), static_cast<DWORD_PTR>(FALSE));
    DWORD_PTR v;
    const MCIERROR e = status(MCI_STATUS_NUMBER_OF_TRACKS, v);
    EXPECT_EQ(e, MCIERR_DEVICE_NOT_READY);
    char text[256];
    // The error code has a non-empty text.
    EXPECT_TRUE(mciGetErrorStringA(e, text, sizeof text));
    EXPECT_GT(std::strlen(text), 0u);
    MCI_PLAY_PARMS p{};
    EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&p)), MCIERR_DEVICE_NOT_READY);
    // Close still succeeds without a disc; afterwards the id is refused.
    EXPECT_EQ(mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0), 0u);
    EXPECT_EQ(mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&p)),
              MCIERR_INVALID_DEVICE_ID);
    // Cleared so TearDown does not close the device a second time.
    device = 0;
}

TEST_F(CdAudioTest, RefusesOtherDevicesAndBadPositions)
{
    writeDisc();
    MCI_OPEN_PARMSA p{};
    p.lpstrDeviceType = "waveaudio";
    // Only the cdaudio type opens here; another type name is refused.
    EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&p)), MCIERR_INVALID_DEVICE_NAME);
    open();
    MCI_PLAY_PARMS play{};
    // Track 9 is past the last track.
    play.dwFrom = MCI_MAKE_TMSF(9, 0, 0, 0);
    EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_FROM, reinterpret_cast<DWORD_PTR>(&play)), MCIERR_OUTOFRANGE);
    play.dwFrom = MCI_MAKE_TMSF(3, 0, 0, 0);
    // A play from track 3 back to track 2 runs backwards and is refused.
    play.dwTo = MCI_MAKE_TMSF(2, 0, 0, 0);
    EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_FROM | MCI_TO, reinterpret_cast<DWORD_PTR>(&play)), MCIERR_OUTOFRANGE);
    // A command number the device does not know.
    EXPECT_EQ(mciSendCommandA(device, 0x0999, 0, 0), MCIERR_UNRECOGNIZED_COMMAND);
}

TEST_F(CdAudioTest, AnUnreadableTrackHasNoLength)
{
    dir.write("track02.wav", "RIFF\x10\x00\x00\x00WAVEfmt garbage");
    dir.write("track03.mp3", std::string(4000, '\x55'));
    open();
    // Files that exist but cannot be read as audio still count as tracks, each with length 0.
    EXPECT_EQ(status(MCI_STATUS_NUMBER_OF_TRACKS), 3u);
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 2), 0u);
    EXPECT_EQ(status(MCI_STATUS_LENGTH, 3), 0u);
}

TEST_F(CdAudioTest, PlaysAnMp3Track)
{
    // The test needs the lame encoder to make the MP3 and is skipped when the shell cannot find
    // it.
    if (std::system("command -v lame >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "lame is not installed";
    std::vector<int> tone;
    for (int i = 0; i < 44100; ++i) {
        // One second of a 440 Hz tone at amplitude 8000, the same on both channels.
        const int v = static_cast<int>(8000 * std::sin(i * 2 * M_PI * 440 / 44100));
        tone.push_back(v);
        tone.push_back(v);
    }
    const std::string wav = dir.write("tone.wav", waveFile(2, 44100, 16, tone));
    // Both paths are single-quoted for the shell.
    const std::string cmd = "lame --quiet -b 128 '" + wav + "' '" + dir.file("track02.mp3") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    platform::VirtualClockScope clock;
    open();
    const DWORD len = static_cast<DWORD>(status(MCI_STATUS_LENGTH, 2));
    // MSF to CD frames: 60 × 75 = 4500 per minute and 75 per second, so one second is 75.
    const int cdFrames = MCI_MSF_MINUTE(len) * 4500 + MCI_MSF_SECOND(len) * 75 + MCI_MSF_FRAME(len);
    EXPECT_NEAR(cdFrames, 75, 8);  // the encoder adds a little padding
    platform::audio::startRecording();
    ASSERT_EQ(playTrack(2, MCI_WAIT), 0u);
    const auto rec = platform::audio::takeRecording();
    int peak = 0;
    for (std::int16_t s : rec)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak above 6000 shows the decoded tone, of amplitude 8000, was played, not silence.
    EXPECT_GT(peak, 6000);
}

} // namespace
