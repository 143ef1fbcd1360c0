// Internal: the disc in the CD drive, made of track files in a folder
// (track01.wav, track02.mp3, ...). Numbers without a file are data tracks of
// no length. Positions are frames of the audio output (44,100 a second).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::audio {

using Pcm = std::vector<std::int16_t>;  // stereo frames at the output rate

class CdDisc {
public:
    // VELMORA_CD_DIR, else cd/ in the game folder.
    static std::string folder();
    // Nothing when the folder holds no track file (no disc in the drive).
    static std::shared_ptr<CdDisc> load(const std::string& folder);

    int trackCount() const { return static_cast<int>(files_.size()); }
    bool isAudio(int track) const;
    // Frames of a track (0 for a data track or a file that cannot be read).
    std::uint64_t length(int track);
    std::uint64_t start(int track);
    std::uint64_t total();
    // The decoded track; null for a data track or an unreadable file.
    std::shared_ptr<const Pcm> pcm(int track);

private:
    struct TrackFile {
        std::string path;  // empty: data track
        bool mp3 = false;
        bool lengthKnown = false;
        std::uint64_t length = 0;
    };
    std::shared_ptr<const Pcm> decodeLocked(int track);

    std::mutex lock_;
    std::vector<TrackFile> files_;  // index = track - 1
    int cachedTrack_ = 0;           // the one decoded track kept
    std::shared_ptr<const Pcm> cached_;
};

// A track file decoded to output frames; nothing when it cannot be read.
std::shared_ptr<const Pcm> decodeTrackFile(const std::vector<std::uint8_t>& bytes, bool mp3);

} // namespace platform::audio
