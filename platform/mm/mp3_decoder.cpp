// MP3 through libmpg123's feed interface. The library decodes at the
// stream's own rate to stereo 16-bit; the frames reach 44,100 Hz through the
// rate conversion every other sound takes (resample.h). The library's own
// conversion is not used: with it, a stream whose information frame claims a
// length costs set-up time in proportion to the claim, minutes for a damaged
// file of a few hundred bytes.
#include <mpg123.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "platform/audio.h"
#include "resample.h"

namespace platform::audio {

namespace {

// Stream frames asked of the library at a time.
constexpr std::size_t kChunkFrames = 4096;

} // namespace

struct Mp3Decoder::State {
    mpg123_handle* library = nullptr;
    RateStepper stepper;  // at the stream's rate once the library names it
    // Decoded stream frames (stereo) not yet passed by the conversion, which
    // stands at frame `at`; a step over several frames may leave it beyond
    // them, to be taken from the next ones.
    std::vector<std::int16_t> pending;
    std::size_t at = 0;
    std::vector<std::int16_t> chunk = std::vector<std::int16_t>(kChunkFrames * 2);  // what one library read gives

    // Output frames from the pending stream frames, at most `room`. A frame
    // that lies between two stream frames waits until the second has come.
    std::size_t convert(std::int16_t* out, std::size_t room)
    {
        const std::size_t frames = pending.size() / 2;
        std::size_t made = 0;
        while (made < room && at < frames && (at + 1 < frames || stepper.phase == 0)) {
            const std::int16_t* a = &pending[at * 2];
            const std::int16_t* b = at + 1 < frames ? a + 2 : a;
            out[made * 2] = static_cast<std::int16_t>(stepper.interpolate(a[0], b[0]));
            out[made * 2 + 1] = static_cast<std::int16_t>(stepper.interpolate(a[1], b[1]));
            ++made;
            at += stepper.step();
        }
        return made;
    }

    // More stream frames from the library. False when none came: it needs
    // more input or is at the end, or (with `ok` cleared) the stream failed.
    bool decodeMore(bool& ok)
    {
        const std::size_t passed = std::min(at, pending.size() / 2);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(passed * 2));
        at -= passed;
        std::size_t done = 0;
        const int r = mpg123_read(library, reinterpret_cast<unsigned char*>(chunk.data()), kChunkFrames * 4, &done);
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(done / 4 * 2));
        if (r == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            if (mpg123_getformat(library, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
                ok = false;
                return false;
            }
            stepper.rate = static_cast<DWORD>(rate);
            return true;
        }
        if (r == MPG123_OK || r == MPG123_NEED_MORE || r == MPG123_DONE)
            return done > 0;
        ok = false;  // a stream error
        return false;
    }
};

Mp3Decoder::Mp3Decoder() : state_(new (std::nothrow) State)
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    if (!state_)
        return;
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h)
        return;
    state_->library = h;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    // Every rate the library knows, taken as the stream has it.
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    bool formats = count > 0;
    for (std::size_t i = 0; i < count; ++i)
        formats = formats && mpg123_format(h, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK;
    ok_ = formats && mpg123_open_feed(h) == MPG123_OK;
}

Mp3Decoder::~Mp3Decoder()
{
    if (state_ && state_->library)
        mpg123_delete(state_->library);
    delete state_;
}

void Mp3Decoder::feed(const std::uint8_t* data, std::size_t size)
{
    if (ok_ && size > 0 && mpg123_feed(state_->library, data, size) != MPG123_OK)
        ok_ = false;
}

std::size_t Mp3Decoder::read(std::int16_t* out, std::size_t maxFrames)
{
    std::size_t made = 0;
    while (ok_ && made < maxFrames) {
        made += state_->convert(out + made * 2, maxFrames - made);
        if (made == maxFrames || !state_->decodeMore(ok_))
            break;
    }
    return made;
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
