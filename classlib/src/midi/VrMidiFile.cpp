// The standard MIDI file: read whole, then one track per chunk. The header's
// numbers are untrusted: the track count is cut to the chunks that begin
// inside the file, a chunk is cut at the end of the file, and a division of
// 0 leaves the song without tracks.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrMidi.h"

namespace {

constexpr std::uint64_t kHeaderBytes = 14;  // "MThd", length, format, tracks, division
constexpr std::uint64_t kChunkHead = 8;

DWORD be32(const BYTE* p) { return (static_cast<DWORD>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
unsigned be16(const BYTE* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }

} // namespace

void VrMidi::freeTracks()
{
    delete[] tracks;
    tracks = nullptr;
    trackCount = 0;
}

void VrMidi::loadMidi(const char* name)
{
    freeTracks();
    VrHeap::free(fileData);
    fileData = nullptr;
    fileSize = 0;
    VrFile file;
    file.openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    const DWORD size = file.bytesLeft();
    fileData = static_cast<BYTE*>(VrHeap::malloc(size ? size : 1, VrHeap::kThrow));
    fileSize = file.read(fileData, size);
    makeTracks();
}

void VrMidi::makeTracks()
{
    freeTracks();
    if (!fileData || fileSize < kHeaderBytes || std::memcmp(fileData, "MThd", 4) != 0)
        return;
    const unsigned declared = be16(fileData + 10);
    division = be16(fileData + 12);
    // With no ticks per beat time would never move and the song never end.
    if (division == 0)
        return;
    const std::uint64_t first = kChunkHead + be32(fileData + 4);

    int count = 0;
    for (std::uint64_t at = first; count < static_cast<int>(declared) && at + kChunkHead <= fileSize; ++count)
        at += kChunkHead + be32(fileData + at + 4);
    if (count == 0)
        return;
    tracks = new (std::nothrow) VrMidiTrack[static_cast<std::size_t>(count)];
    if (!tracks)
        throw NotEnoughMemoryException("VrMidi - loadMidi");
    trackCount = count;
    std::uint64_t at = first;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t length = be32(fileData + at + 4);
        const std::uint64_t data = at + kChunkHead;
        tracks[i].setChunk(this, fileData + data, std::min<std::uint64_t>(length, fileSize - data));
        at = data + length;
    }
}
