// VrWave: the engine's sound output. One wave-out device at 44,100 Hz 16-bit
// stereo, two 32 KB buffers played alternately, and an output thread that
// mixes the sixteen layers (VrWaveLayer) into whichever buffer has just been
// played. A layer holds one sound cut into blocks (VrWaveLayerBuffer) of at
// most one output buffer each.
//
// All of it lives in classlib/src/sound: the playing side (device, output
// thread, mixing) in VrWave*.cpp, VrWaveLayer.cpp and VrWaveLayerBuffer.cpp;
// loading sounds into layers (VrWaveLayer_load.cpp, VrWaveLayerBuffer_fill.cpp),
// the stream refill threads (refill_thread.cpp) and the requests the scenes
// make (start, play, loadLayer, stopChannel: VrWave_requests.cpp).
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/api.h"
#include "platform/mm.h"
#include "platform/win32_types.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrList.h"
#include "vr/VrThread.h"

class VrAnimationArea;
class VrFile;
class VrMp3;

// One block of a sound, in the sound's own format.
class VR_API VrWaveLayerBuffer {
public:
    static constexpr DWORD kSilent = 1;  // `flags` bit: nothing audible, mixing skips it

    VrWaveLayerBuffer();
    virtual ~VrWaveLayerBuffer();
    VrWaveLayerBuffer(const VrWaveLayerBuffer&) = delete;
    VrWaveLayerBuffer& operator=(const VrWaveLayerBuffer&) = delete;

    // Whether the mixer can take samples of this format without running past
    // one output buffer: 1 or 2 channels, 8 or 16 bits, 44,100 Hz or 1,000 to
    // 22,050 Hz (played doubled).
    static bool formatFits(DWORD rate, DWORD bits, DWORD channels);
    // Output bytes one input byte becomes; 0 for a format that does not fit.
    static DWORD factorOf(DWORD rate, DWORD bits, DWORD channels);
    // 8-bit samples all within 126..130, 16-bit ones within -10..10.
    static bool isSilent(const BYTE* samples, DWORD length, DWORD bits);

    // Adds the block to `accumulator` (frames of left, right sums); 1 when
    // mixed, 0 for a silent block, which adds nothing.
    int mix(std::int32_t* accumulator, int volumeLeft, int volumeRight);

    // Filling. `create` throws NotEnoughMemoryException; a format that does
    // not fit is refused by the loader before any block is made.
    BYTE* create(DWORD rate, DWORD bits, DWORD channels);
    void fillFromMemory(const void* samples, DWORD length, DWORD rate, DWORD bits, DWORD channels);
    // Reads at most `available` bytes (the rest of the sound's data).
    void fillFromFile(VrFile& file, DWORD available, DWORD rate, DWORD bits, DWORD channels);
    void readFrom(VrFile& file, DWORD available);
    void readMore(VrFile& file, DWORD available);
    void fillFromMp3(VrMp3& decoder);
    void fillRestFromMp3(VrMp3& decoder);

    BYTE* data;
    DWORD capacity;
    DWORD used;
    DWORD rate;
    DWORD channels;
    DWORD bits;
    DWORD factor;
    DWORD flags;

private:
    void decodeMp3Into(VrMp3& decoder);
};

// One mixer channel.
class VR_API VrWaveLayer {
public:
    static constexpr DWORD kPlaying = 0x10000;
    static constexpr DWORD kLoop = 0x40000;
    static constexpr DWORD kKeep = 0x20000;
    static constexpr DWORD kStreamed = 0x10;
    static constexpr DWORD kBackup = 0x40;

    enum Kind { kNone = -1, kPcm = 0, kImaAdpcm = 1, kMp3 = 2 };

    VrWaveLayer();
    virtual ~VrWaveLayer();
    VrWaveLayer(const VrWaveLayer&) = delete;
    VrWaveLayer& operator=(const VrWaveLayer&) = delete;

    void resetMembers();
    void setPlaying();
    void clearPlaying();
    bool isActive();
    // Ends the refill thread and releases the sound.
    void stop();
    // The sound has ended: the lip-sync animation stops (on a thread of its
    // own when `asynchronous`), the notify window hears of it, and the sound
    // is released unless kept.
    void finish(int asynchronous);
    // Output bytes this layer produced into `accumulator` (0: none).
    DWORD mixInto(std::int32_t* accumulator);

    // Loading (VrWaveLayer_load.cpp).
    void create(const char* name, DWORD layerFlags, VrAnimationArea* animation, HWND notifyWindow, int layerNumber);
    void stopNow();

    VrCriticalSection lock;
    VrFile* source;
    DWORD flags;
    int kind;
    DWORD channels;
    DWORD rate;
    DWORD bytesPerSecond;
    DWORD blockAlign;
    DWORD bitsPerSample;
    DWORD dataSize;
    DWORD samplesPerBlock;
    DWORD dataStart;
    VrThread* feeder;
    VrEvent refillEvent;
    std::atomic<int> refillRunning;
    VrMp3* decoder;
    VrObjectList<VrWaveLayerBuffer> blocks;
    VrObjectList<VrWaveLayerBuffer> consumed;
    VrCriticalSection consumedLock;
    VrObjectList<VrWaveLayerBuffer> ready;
    VrCriticalSection readyLock;
    VrAnimationArea* animation;
    HWND notifyWindow;
    WORD notifyValue;
    int volumeLeft;
    int volumeRight;

    // Refill thread helpers (used by refill_thread.cpp).
    VrWaveLayerBuffer* takeConsumed();
    void pushReady(VrWaveLayerBuffer* block);
    // Bytes of the sound's data between the source's position and its end.
    DWORD sourceBytesLeft() const;

private:
    bool hasLiveFeeder();
    void startFeeder(const char* failureSource);
    void loadPcm(VrFile& file, DWORD fileBytes);
    void loadImaAdpcm(VrFile& file, DWORD fileBytes);
    void loadMp3(const char* name);
    void readyAllBlocks();
};

class VR_API VrWave {
public:
    static constexpr int kLayerCount = 16;
    static constexpr DWORD kBufferBytes = 32768;
    static constexpr DWORD kAccumulatorBytes = 65536;
    // Output thread messages.
    static constexpr UINT kBufferDone = 957;  // WOM_DONE: wParam the header
    static constexpr UINT kStartMessage = 1570;
    static constexpr UINT kStopMessage = 1571;
    static constexpr UINT kQuitMessage = 1572;

    VrWave();
    virtual ~VrWave();
    VrWave(const VrWave&) = delete;
    VrWave& operator=(const VrWave&) = delete;

    void initialise();
    void open();
    void close();
    int output(WAVEHDR* header);
    void reset();
    void post(UINT message, WPARAM wParam, LPARAM lParam);
    // Stops every sound and closes the device; returns when done.
    void stop();
    // Once initialised: sleeps in 100 ms steps while the device is open (the
    // output thread closes it when nothing is left to play). Returns 0.
    int waitSoundIdle();
    // 1 for an error (shown while `reportErrors` is set), 0 for none.
    int reportError(MMRESULT code, const char* caption);
    // Mixes every layer into `header`; the bytes produced.
    DWORD mixBuffer(WAVEHDR* header);

    // Requests of the scenes (VrWave_requests.cpp).
    void start();
    void loadLayer(int layer, const char* name, HWND notifyWindow, VrAnimationArea* animation, DWORD requestFlags);
    void play(int layer, const char* name, HWND notifyWindow, VrAnimationArea* animation, DWORD requestFlags);
    void play(int layer, const char* name, VrAnimationArea* animation, DWORD requestFlags);
    void stopChannel(int layer);
    // The layer flags of request flags (1 play, 2 loop, 4 keep; 0x10, 0x20,
    // 0x40 pass through).
    static DWORD layerFlagsOf(DWORD requestFlags);

    int deviceAvailable;
    int reportErrors;
    std::atomic<int> threadReady;
    HWAVEOUT device;
    WAVEFORMATEX format;
    WAVEOUTCAPSA caps;
    WAVEHDR headers[2];
    VrThread thread;
    VrWaveLayer* layers;
    std::int32_t* accumulator;

private:
    static unsigned outputThread(void* self);
    static void CALLBACK deviceCallback(HWAVEOUT device, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                        DWORD_PTR param2);
    void request(UINT message);
    void startPlaying();
    void bufferDone(WAVEHDR* header);
    void stopPlaying();
    void freeBuffers();
    HANDLE threadStarted;
};
