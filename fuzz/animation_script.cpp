// Animation sequence scripts: the first byte chooses stop-at-end, the rest is
// the script. Every script must hand out frame numbers or the two marks,
// keep the end pending once reached, and never read past its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vr/VrAnimationSequence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The text ends at its first zero, as a script handed over by a scene does.
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    VrAnimationSequence sequence;
    sequence.setScript(script.c_str(), data[0] & 1);
    bool ended = false;
    for (int tick = 0; tick < 512; ++tick) {
        const int frame = sequence.nextFrame(tick & 1);
        const int pending = sequence.peekToken();
        if (frame < VrAnimationSequence::kEnd || pending < VrAnimationSequence::kEnd) {
            std::abort();
        }
        if (ended && pending != VrAnimationSequence::kEnd) {
            std::abort();
        }
        ended = pending == VrAnimationSequence::kEnd;
        if (tick == 256) {
            sequence.rewind();
            ended = sequence.peekToken() == VrAnimationSequence::kEnd;
        }
    }
    return 0;
}
