// MP3 through libmpg123's feed interface, always put out at 44,100 Hz
// stereo 16-bit (the library converts rate and channels).
#include <mpg123.h>

#include <mutex>

#include "platform/audio.h"

namespace platform::audio {

namespace {
mpg123_handle* asHandle(void* p) { return static_cast<mpg123_handle*>(p); }
} // namespace

Mp3Decoder::Mp3Decoder()
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h)
        return;
    handle_ = h;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_param(h, MPG123_FORCE_RATE, static_cast<long>(kOutputRate), 0);
    mpg123_format_none(h);
    ok_ = mpg123_format(h, static_cast<long>(kOutputRate), MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
          mpg123_open_feed(h) == MPG123_OK;
}

Mp3Decoder::~Mp3Decoder()
{
    if (handle_)
        mpg123_delete(asHandle(handle_));
}

void Mp3Decoder::feed(const std::uint8_t* data, std::size_t size)
{
    if (ok_ && size > 0 && mpg123_feed(asHandle(handle_), data, size) != MPG123_OK)
        ok_ = false;
}

std::size_t Mp3Decoder::read(std::int16_t* out, std::size_t maxFrames)
{
    if (!ok_)
        return 0;
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    const std::size_t want = maxFrames * 4;
    std::size_t got = 0;
    while (got < want) {
        std::size_t done = 0;
        const int r = mpg123_read(asHandle(handle_), bytes + got, want - got, &done);
        got += done;
        if (r == MPG123_NEW_FORMAT || (r == MPG123_OK && done > 0))
            continue;
        if (r == MPG123_OK || r == MPG123_NEED_MORE || r == MPG123_DONE)
            break;
        ok_ = false;  // a stream error
        break;
    }
    return got / 4;
}

std::optional<std::vector<std::int16_t>> Mp3Decoder::decodeAll(const std::uint8_t* data, std::size_t size)
{
    Mp3Decoder d;
    d.feed(data, size);
    std::vector<std::int16_t> pcm;
    std::int16_t chunk[4096 * 2];
    while (d.ok()) {
        const std::size_t n = d.read(chunk, 4096);
        if (n == 0)
            break;
        pcm.insert(pcm.end(), chunk, chunk + n * 2);
    }
    if (!d.ok() || pcm.empty())
        return std::nullopt;
    return pcm;
}

} // namespace platform::audio
