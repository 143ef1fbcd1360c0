// VrMp3: an MP3 file read into a buffer and decoded to 44,100 Hz stereo
// 16-bit PCM, a buffer's worth of input at a time. Declared beside the
// mixer, whose layers own one; implemented in classlib/src/sound/VrMp3.cpp.
#pragma once

#include "platform/api.h"
#include "platform/audio.h"
#include "platform/win32_types.h"

class VrFile;

class VR_API VrMp3 {
public:
    // Results of decode.
    static constexpr int kDecoded = 0;    // output was produced
    static constexpr int kNeedMore = 1;   // the decoder wants more input
    static constexpr int kFailed = -1;    // the stream is broken: no more output

    VrMp3();
    virtual ~VrMp3();
    VrMp3(const VrMp3&) = delete;
    VrMp3& operator=(const VrMp3&) = delete;

    // Opens `name` and reads up to `bufferSize` bytes of it (the file is let
    // go once it is all in the buffer). Size 0 does nothing.
    void create(const char* name, DWORD bufferSize);
    void close();
    // Back to the start of the sound.
    void rewind();
    // Gives `input` (may be null) to the decoder and decodes into
    // `destination`, at most `room` bytes (whole frames).
    int decode(BYTE* destination, DWORD room, const BYTE* input, DWORD inputSize, DWORD* produced);

    VrFile* file;
    int pendingInput;
    BYTE* buffer;
    DWORD bufferSize;
    DWORD bytesInBuffer;
    platform::audio::Mp3Decoder* decoder;
};
