/*
 * Turns a whole block of PCM into stereo 16-bit output-rate samples by interpolating linearly
 * between each input frame and the next.
 */
#include "resample.h"

namespace platform::audio {

std::vector<std::int16_t> convertToOutput(const std::uint8_t* data, std::size_t frames, const PcmFormat& format)
{
    std::vector<std::int16_t> out;
    if (frames == 0 || format.rate == 0)
        return out;
    out.reserve(static_cast<std::size_t>(convertedFrames(frames, format.rate)) * 2);
    const std::size_t fb = format.frameBytes();
    RateStepper stepper{format.rate};
    std::size_t i = 0;
    while (i < frames) {
        std::int32_t al, ar, bl, br;
        readFrame(data + i * fb, format, al, ar);
        if (i + 1 < frames)
            readFrame(data + (i + 1) * fb, format, bl, br);
        else
            bl = al, br = ar;
        out.push_back(clip16(stepper.interpolate(al, bl)));
        out.push_back(clip16(stepper.interpolate(ar, br)));
        // Moves on by the input frames one output frame covers; at 22,050 Hz this alternates 0 and
        // 1, so each input frame yields two outputs.
        i += stepper.step();
    }
    return out;
}

} // namespace platform::audio
