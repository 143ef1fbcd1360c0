/*
 * Presents a folder of trackNN.wav and trackNN.mp3 files as an audio CD. load maps each file to
 * the slot of its number, and tracks are decoded only when asked for. decodeLocked runs with lock_
 * held, through length and pcm; it reads and decodes one file, records its length and keeps only
 * the last decoded track. start and total find positions by summing track lengths.
 */
#include "cd_disc.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio.h"
#include "platform/paths.h"
#include "resample.h"
#include "wave_file.h"

namespace fs = std::filesystem;

namespace platform::audio {

namespace {

// Larger files are not taken for tracks (a CD holds 80 minutes).
constexpr std::uintmax_t kMaxTrackFileBytes = 1u << 30;

// "track07.wav" -> 7 and mp3 = false; 0 for other names.
int trackNumber(const std::string& name, bool& mp3)
{
    // The match ignores case and needs exactly 11 characters: "TRACK12.MP3" gives 12 with mp3
    // true, while "track00.wav" gives 0, which load skips.
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n.size() != 11 || n.compare(0, 5, "track") != 0 || !std::isdigit(static_cast<unsigned char>(n[5])) ||
        !std::isdigit(static_cast<unsigned char>(n[6])))
        return 0;
    const std::string ext = n.substr(7);
    if (ext != ".wav" && ext != ".mp3")
        return 0;
    mp3 = ext == ".mp3";
    return (n[5] - '0') * 10 + (n[6] - '0');
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& out)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxTrackFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The buffer is cut to the bytes actually read, so a file that shrank or would not open leaves
    // a shorter or empty vector and the call still returns true.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

} // namespace

std::shared_ptr<const Pcm> decodeTrackFile(const std::vector<std::uint8_t>& bytes, bool mp3)
{
    if (mp3) {
        auto pcm = Mp3Decoder::decodeAll(bytes.data(), bytes.size());
        return pcm ? std::make_shared<const Pcm>(std::move(*pcm)) : nullptr;
    }
    auto wave = parseWave(bytes.data(), bytes.size());
    // A WAVE file with no frames counts as undecodable, like one that fails to parse.
    if (!wave || wave->frames == 0)
        return nullptr;
    return std::make_shared<const Pcm>(convertToOutput(wave->samples, wave->frames, wave->format));
}

std::string CdDisc::folder()
{
    const char* env = std::getenv("VELMORA_CD_DIR");
    // A non-empty environment value picks the folder; an empty one falls back to the game folder.
    if (env && *env)
        return env;
    return gameFolder() + "/cd";
}

std::shared_ptr<CdDisc> CdDisc::load(const std::string& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return nullptr;
    auto disc = std::shared_ptr<CdDisc>(new CdDisc);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        bool mp3 = false;
        const int t = trackNumber(entry.path().filename().string(), mp3);
        if (t < 1 || !entry.is_regular_file(ec))
            continue;
        // The slots grow to the highest number seen, so with only track01 and track03 the second
        // slot keeps an empty path and isAudio rejects it.
        if (static_cast<int>(disc->files_.size()) < t)
            disc->files_.resize(static_cast<std::size_t>(t));
        TrackFile& f = disc->files_[static_cast<std::size_t>(t - 1)];
        // A WAVE file wins over an MP3 of the same number.
        if (f.path.empty() || (f.mp3 && !mp3)) {
            f.path = entry.path().string();
            f.mp3 = mp3;
        }
    }
    // Null when no regular file in the folder had a usable track name.
    if (disc->files_.empty())
        return nullptr;
    return disc;
}

bool CdDisc::isAudio(int track) const
{
    return track >= 1 && track <= trackCount() && !files_[static_cast<std::size_t>(track - 1)].path.empty();
}

std::shared_ptr<const Pcm> CdDisc::decodeLocked(int track)
{
    if (!isAudio(track))
        return nullptr;
    // A failed decode is cached too, as null for that track, so the file is not read again until
    // another track takes the cache.
    if (cachedTrack_ == track)
        return cached_;
    TrackFile& f = files_[static_cast<std::size_t>(track - 1)];
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const Pcm> pcm;
    if (readFile(f.path, bytes))
        pcm = decodeTrackFile(bytes, f.mp3);
    // The length is recorded even on failure, as 0, so length() does not retry the file.
    f.lengthKnown = true;
    f.length = pcm ? pcm->size() / 2 : 0;
    cachedTrack_ = track;
    cached_ = pcm;
    return pcm;
}

std::uint64_t CdDisc::length(int track)
{
    std::lock_guard<std::mutex> lock(lock_);
    if (!isAudio(track))
        return 0;
    TrackFile& f = files_[static_cast<std::size_t>(track - 1)];
    if (!f.lengthKnown)
        decodeLocked(track);
    return f.length;
}

std::uint64_t CdDisc::start(int track)
{
    std::uint64_t s = 0;
    // Sums the lengths of the earlier tracks: start(3) is length(1) + length(2), and each length
    // not yet known decodes that track and replaces the one-track cache.
    for (int t = 1; t < track && t <= trackCount(); ++t)
        s += length(t);
    return s;
}

std::uint64_t CdDisc::total() { return start(trackCount() + 1); }

std::shared_ptr<const Pcm> CdDisc::pcm(int track)
{
    std::lock_guard<std::mutex> lock(lock_);
    return decodeLocked(track);
}

} // namespace platform::audio
