// The standard MIDI file reader: the header and chunk walk of makeTracks,
// then every track read to its end. The device is never opened, so nothing
// is sent; what is exercised is the bounding of every count by the file.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrHeap.h"
#include "vr/VrMidi.h"

namespace {

VrMidi& player()
{
    fuzzscratch::folder();  // no settings of the user's are read
    static auto* midi = new VrMidi;  // never destroyed: its thread outlives the run
    return *midi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    VrMidi& midi = player();
    midi.freeTracks();
    VrHeap::free(midi.fileData);
    midi.fileData = static_cast<BYTE*>(VrHeap::malloc(size ? size : 1, 0));
    if (!midi.fileData)
        return 0;
    if (size)
        std::memcpy(midi.fileData, data, size);
    midi.fileSize = static_cast<DWORD>(size);
    try {
        midi.makeTracks();
    } catch (const Diagnostic&) {
        return 0;
    }
    for (int i = 0; i < midi.trackCount; ++i) {
        VrMidiTrack& track = midi.tracks[i];
        if (track.chunk < midi.fileData || track.chunkEnd > midi.fileData + midi.fileSize)
            __builtin_trap();
        track.play(UINT64_MAX / 2);
        if (!track.reading.ended || track.reading.cursor < track.chunk || track.reading.cursor > track.chunkEnd)
            __builtin_trap();  // one pass with every event due reads the whole chunk
        track.releaseBuffer(nullptr);
    }
    return 0;
}
