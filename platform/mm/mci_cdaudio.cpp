// MCI with its one device type, "cdaudio": a drive whose disc is a folder of
// track files, played into the audio output beside the wave devices.
//
// Positions inside a track given in TMSF are held to the track's end, so
// that "play to the end of track n" (track n plus its MSF length, rounded up
// to whole CD frames) never plays the first moment of track n + 1.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <strings.h>
#include <vector>

#include "cd_disc.h"
#include "mci_devices.h"
#include "notify.h"
#include "output.h"
#include "platform/kernel.h"
#include "platform/mm.h"

namespace platform::audio {

namespace {

// 44,100 frames a second over 75 CD frames a second gives 588 output frames per CD frame.
constexpr std::uint64_t kFramesPerCdFrame = kOutputRate / 75;  // 588
constexpr std::uint64_t kFramesPerSecond = kOutputRate;

// Each open "cdaudio" device is one mixer Source: play decodes tracks into segments and sets Play,
// mix moves pos towards end, deliver posts the finished play's notice, and stopLocked ends a play
// early.
class CdDevice : public Source {
public:
    // The idle event is manual-reset and starts set, because nothing plays when the device opens.
    CdDevice(MCIDEVICEID id, std::shared_ptr<CdDisc> disc)
        : id(id), disc(std::move(disc)), idle(CreateEventA(nullptr, TRUE, TRUE, nullptr))
    {
    }
    ~CdDevice() override { CloseHandle(idle); }

    const MCIDEVICEID id;
    const std::shared_ptr<CdDisc> disc;  // null: no disc
    const HANDLE idle;                   // set while nothing plays

    // One decoded track placed at its start frame on the disc's timeline; pcm is interleaved
    // stereo, so the segment covers pcm->size() / 2 frames.
    struct Segment {
        std::uint64_t start;
        std::shared_ptr<const Pcm> pcm;
    };
    enum class Mode { Stop, Play, Pause };

    // Guarded by mixerLock().
    DWORD timeFormat = MCI_FORMAT_MSF;
    Mode mode = Mode::Stop;
    // pos and end are disc frames; pos is left where a play stopped, so a later play without
    // MCI_FROM carries on from there.
    std::uint64_t pos = 0;
    std::uint64_t end = 0;
    std::vector<Segment> segments;
    DWORD_PTR notifyTarget = 0;  // of the play under way
    bool ended = false;          // the play reached its end; not yet delivered
    bool closed = false;

    // Pause, close and a play that has reached its end all make the device inactive.
    bool active() const override { return !closed && mode == Mode::Play && pos < end; }

    // Adds the device's frames to the interleaved stereo accumulator, walking segment by segment;
    // each pass copies up to the nearest of the buffer's end, the segment's end and the play's
    // end.
    void mix(std::int32_t* acc, std::size_t frames) override
    {
        std::size_t j = 0;
        while (j < frames && pos < end) {
            const Segment* seg = nullptr;
            // A linear search over the few segments of the play; where two segments match, the
            // later one wins.
            for (const Segment& s : segments)
                if (pos >= s.start && pos < s.start + s.pcm->size() / 2)
                    seg = &s;
            std::uint64_t n;
            if (seg) {
                const std::uint64_t segEnd = seg->start + seg->pcm->size() / 2;
                n = std::min<std::uint64_t>({frames - j, segEnd - pos, end - pos});
                const std::int16_t* src = seg->pcm->data() + (pos - seg->start) * 2;
                for (std::uint64_t k = 0; k < n * 2; ++k)
                    acc[j * 2 + k] += src[k];
            } else {
                n = std::min<std::uint64_t>(frames - j, end - pos);  // a track that could not be read
            }
            pos += n;
            j += static_cast<std::size_t>(n);
        }
        // The notice is left for deliver; here only the mode and the ended flag change.
        if (pos >= end) {
            mode = Mode::Stop;
            ended = true;
        }
    }

    // Takes the target under the lock and signals and posts outside it; when closed, close has
    // already posted ABORTED, so nothing more is sent.
    void deliver() override
    {
        DWORD_PTR target = 0;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            if (!ended || closed)
                return;
            ended = false;
            target = notifyTarget;
            notifyTarget = 0;
        }
        // Releases a caller blocked in play with MCI_WAIT.
        SetEvent(idle);
        postMciNotify(target, MCI_NOTIFY_SUCCESSFUL, id);
    }

    // mixerLock() held: ends a play; returns its notify target.
    DWORD_PTR stopLocked()
    {
        // Clearing ended means a play that finished but was not yet delivered is not also reported
        // as successful; pos is not touched.
        mode = Mode::Stop;
        ended = false;
        segments.clear();
        const DWORD_PTR t = notifyTarget;
        notifyTarget = 0;
        SetEvent(idle);
        return t;
    }
};

// Heap-allocated and never freed, so the lock and map outlive static destructors at exit.
std::mutex& devicesLock()
{
    static auto* m = new std::mutex;
    return *m;
}
std::map<MCIDEVICEID, std::shared_ptr<CdDevice>>& devices()
{
    static auto* d = new std::map<MCIDEVICEID, std::shared_ptr<CdDevice>>;
    return *d;
}

// Returns a shared_ptr copy, so the device stays alive after the lock is released even if it is
// closed meanwhile.
std::shared_ptr<CdDevice> findDevice(MCIDEVICEID id)
{
    std::lock_guard<std::mutex> lock(devicesLock());
    auto it = devices().find(id);
    return it == devices().end() ? nullptr : it->second;
}

// Rounds up to whole CD frames (4500 CD frames a minute): 1 frame gives 0:00:01, and 44,100 frames
// give 75 CD frames, 0:01:00.
DWORD toMsf(std::uint64_t frames)
{
    const std::uint64_t cd = (frames + kFramesPerCdFrame - 1) / kFramesPerCdFrame;
    return MCI_MAKE_MSF(cd / 4500, (cd / 75) % 60, cd % 75);
}

// Rounds down, so 587 frames give 0:00:00 where toMsf gives 0:00:01.
DWORD msfFloor(std::uint64_t frames)
{
    const std::uint64_t cd = frames / kFramesPerCdFrame;
    return MCI_MAKE_MSF(cd / 4500, (cd / 75) % 60, cd % 75);
}

// A position in the device's time format to frames.
MCIERROR toFrames(CdDisc& disc, DWORD format, DWORD value, std::uint64_t& out)
{
    // For example, 1000 ms gives 44,100 frames, and MSF 1:02:30 gives 62 × 44,100 + 30 × 588 =
    // 2,751,840 frames.
    switch (format) {
    case MCI_FORMAT_MILLISECONDS:
        out = static_cast<std::uint64_t>(value) * kFramesPerSecond / 1000;
        break;
    case MCI_FORMAT_MSF: {
        const DWORD m = MCI_MSF_MINUTE(value), s = MCI_MSF_SECOND(value), f = MCI_MSF_FRAME(value);
        if (s >= 60 || f >= 75)
            return MCIERR_OUTOFRANGE;
        out = (m * 60ull + s) * kFramesPerSecond + f * kFramesPerCdFrame;
        break;
    }
    case MCI_FORMAT_TMSF: {
        const int t = MCI_TMSF_TRACK(value);
        const DWORD m = MCI_TMSF_MINUTE(value), s = MCI_TMSF_SECOND(value), f = MCI_TMSF_FRAME(value);
        if (t < 1 || t > disc.trackCount() || s >= 60 || f >= 75)
            return MCIERR_OUTOFRANGE;
        const std::uint64_t offset = (m * 60ull + s) * kFramesPerSecond + f * kFramesPerCdFrame;
        // The offset is held to the track's length, so an over-long TMSF value lands at the
        // track's end.
        out = disc.start(t) + std::min(offset, disc.length(t));
        break;
    }
    default:
        return MCIERR_BAD_TIME_FORMAT;
    }
    // Every format is checked against the disc's total; a position equal to the total is allowed.
    return out > disc.total() ? MCIERR_OUTOFRANGE : 0;
}

DWORD fromFrames(CdDisc& disc, DWORD format, std::uint64_t frames)
{
    switch (format) {
    case MCI_FORMAT_MILLISECONDS:
        return static_cast<DWORD>(frames * 1000 / kFramesPerSecond);
    case MCI_FORMAT_TMSF: {
        int t = 1;
        // Finds the last track whose start is at or before frames, staying on track 1 for frames
        // before track 2.
        while (t < disc.trackCount() && frames >= disc.start(t + 1))
            ++t;
        // The track number takes the low byte and the MSF word, shifted up 8 bits, supplies the
        // minute, second and frame after it.
        return static_cast<DWORD>(t) | (msfFloor(frames - disc.start(t)) << 8);
    }
    default:
        return msfFloor(frames);
    }
}

// A length: milliseconds, else MSF (TMSF lengths come back as MSF).
DWORD lengthIn(DWORD format, std::uint64_t frames)
{
    // Lengths are rounded up to whole CD frames; positions from fromFrames round down.
    return format == MCI_FORMAT_MILLISECONDS ? static_cast<DWORD>(frames * 1000 / kFramesPerSecond) : toMsf(frames);
}

MCIERROR open(DWORD_PTR flags, MCI_OPEN_PARMSA* p)
{
    if (!p)
        return MCIERR_NULL_PARAMETER_BLOCK;
    // With MCI_OPEN_TYPE_ID, the low word of the lpstrDeviceType field carries the type id, not a
    // string.
    if (flags & MCI_OPEN_TYPE_ID) {
        if (LOWORD(reinterpret_cast<DWORD_PTR>(p->lpstrDeviceType)) != MCI_DEVTYPE_CD_AUDIO)
            return MCIERR_INVALID_DEVICE_NAME;
    } else if (flags & MCI_OPEN_TYPE) {
        if (!p->lpstrDeviceType || strcasecmp(p->lpstrDeviceType, "cdaudio") != 0)
            return MCIERR_INVALID_DEVICE_NAME;
    } else {
        return MCIERR_INVALID_DEVICE_NAME;
    }
    std::shared_ptr<CdDevice> dev;
    {
        // The id comes from the table shared with the movie devices; 0 means none is free.
        const MCIDEVICEID id = takeMciDeviceId();
        if (id == 0)
            return MCIERR_OUT_OF_MEMORY;
        std::lock_guard<std::mutex> lock(devicesLock());
        // The disc is read once, at open; with no track file the device still opens, but play and
        // seek answer MCIERR_DEVICE_NOT_READY.
        dev = std::make_shared<CdDevice>(id, CdDisc::load(CdDisc::folder()));
        devices()[dev->id] = dev;
    }
    // Attached only after it is in the map, so mixing starts on a device that commands can already
    // reach.
    attach(dev.get());
    p->wDeviceID = dev->id;
    return 0;
}

MCIERROR close(const std::shared_ptr<CdDevice>& dev)
{
    {
        std::lock_guard<std::mutex> lock(devicesLock());
        // Taken out of the map first, so later commands for this id fail (or go to the movie
        // devices) while it is being torn down.
        devices().erase(dev->id);
    }
    releaseMciDeviceId(dev->id);
    DWORD_PTR aborted;
    {
        DeliveryLock delivery;
        {
            std::lock_guard<std::mutex> lock(mixerLock());
            aborted = dev->stopLocked();
            // With closed set, active() is false and deliver returns early, so ABORTED is the only
            // notice for a play cut short by close.
            dev->closed = true;
        }
        detachLocked(dev.get());
    }
    stopIfIdle();
    postMciNotify(aborted, MCI_NOTIFY_ABORTED, dev->id);
    return 0;
}

MCIERROR play(CdDevice& dev, DWORD_PTR flags, MCI_PLAY_PARMS* p)
{
    if (!dev.disc)
        return MCIERR_DEVICE_NOT_READY;
    if ((flags & (MCI_FROM | MCI_TO | MCI_NOTIFY)) && !p)
        return MCIERR_NULL_PARAMETER_BLOCK;
    CdDisc& disc = *dev.disc;
    DWORD format;
    // Without MCI_FROM the play starts at the current position; without MCI_TO it runs to the end
    // of the disc.
    std::uint64_t from, to = disc.total();
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        format = dev.timeFormat;
        from = dev.pos;
    }
    // Conversion errors return before anything changes, so a bad range leaves a play under way
    // untouched.
    if (flags & MCI_FROM)
        if (MCIERROR e = toFrames(disc, format, p->dwFrom, from))
            return e;
    if (flags & MCI_TO)
        if (MCIERROR e = toFrames(disc, format, p->dwTo, to))
            return e;
    if (from > to)
        return MCIERR_OUTOFRANGE;
    // Decoding happens here, on the caller's thread, never in the mix.
    std::vector<CdDevice::Segment> segments;
    // Only audio tracks that overlap [from, to) are decoded: with track 1 at [0, 1000) and track 2
    // at [1000, 3000), from 1500 to 2000 decodes only track 2.
    for (int t = 1; t <= disc.trackCount(); ++t) {
        const std::uint64_t s = disc.start(t), len = disc.length(t);
        if (len == 0 || s + len <= from || s >= to)
            continue;
        // A track that cannot be decoded gets no segment; mix then plays silence over its span, so
        // timing is kept.
        if (auto pcm = disc.pcm(t))
            segments.push_back({s, pcm});
    }
    DWORD_PTR superseded;
    const DWORD_PTR target = (flags & MCI_NOTIFY) ? p->dwCallback : 0;
    // from > to was rejected above, so nothing means from == to: the position moves and success is
    // posted at once.
    const bool nothing = from >= to;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        superseded = dev.stopLocked();
        dev.pos = from;
        if (!nothing) {
            dev.end = to;
            dev.segments = std::move(segments);
            dev.mode = CdDevice::Mode::Play;
            dev.notifyTarget = target;
            // The event is reset inside the lock, before wake, so an MCI_WAIT caller cannot miss
            // the play's end.
            ResetEvent(dev.idle);
        }
    }
    // The earlier play's target gets SUPERSEDED even when the new play is empty.
    postMciNotify(superseded, MCI_NOTIFY_SUPERSEDED, dev.id);
    if (nothing) {
        postMciNotify(target, MCI_NOTIFY_SUCCESSFUL, dev.id);
        return 0;
    }
    wake();
    if (flags & MCI_WAIT)
        WaitForSingleObject(dev.idle, INFINITE);
    return 0;
}

MCIERROR stop(CdDevice& dev)
{
    DWORD_PTR aborted;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        aborted = dev.stopLocked();
    }
    postMciNotify(aborted, MCI_NOTIFY_ABORTED, dev.id);
    return 0;
}

MCIERROR seek(CdDevice& dev, DWORD_PTR flags, MCI_SEEK_PARMS* p)
{
    if (!dev.disc)
        return MCIERR_DEVICE_NOT_READY;
    // Exactly one of MCI_TO, MCI_SEEK_TO_START and MCI_SEEK_TO_END is needed: none gives a missing
    // parameter, several give incompatible flags.
    const DWORD where = flags & (MCI_TO | MCI_SEEK_TO_START | MCI_SEEK_TO_END);
    if (where != MCI_TO && where != MCI_SEEK_TO_START && where != MCI_SEEK_TO_END)
        return where ? MCIERR_FLAGS_NOT_COMPATIBLE : MCIERR_MISSING_PARAMETER;
    if (where == MCI_TO && !p)
        return MCIERR_NULL_PARAMETER_BLOCK;
    std::uint64_t target = 0;
    if (where == MCI_SEEK_TO_END)
        target = dev.disc->total();
    DWORD format;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        format = dev.timeFormat;
    }
    // The target is converted before stopping, so an out-of-range seek leaves the play going.
    if (where == MCI_TO)
        if (MCIERROR e = toFrames(*dev.disc, format, p->dwTo, target))
            return e;
    // Stopping posts ABORTED to a play under way; the position is set after it.
    stop(dev);
    std::lock_guard<std::mutex> lock(mixerLock());
    dev.pos = target;
    return 0;
}

MCIERROR set(CdDevice& dev, DWORD_PTR flags, MCI_SET_PARMS* p)
{
    // Only the time format is stored; other flags are accepted and ignored.
    if (flags & MCI_SET_TIME_FORMAT) {
        if (!p)
            return MCIERR_NULL_PARAMETER_BLOCK;
        if (p->dwTimeFormat != MCI_FORMAT_MILLISECONDS && p->dwTimeFormat != MCI_FORMAT_MSF &&
            p->dwTimeFormat != MCI_FORMAT_TMSF)
            return MCIERR_BAD_TIME_FORMAT;
        std::lock_guard<std::mutex> lock(mixerLock());
        dev.timeFormat = p->dwTimeFormat;
    }
    // The door and the audio channels have nothing to do.
    return 0;
}

MCIERROR status(CdDevice& dev, DWORD_PTR flags, MCI_STATUS_PARMS* p)
{
    if (!p)
        return MCIERR_NULL_PARAMETER_BLOCK;
    if (!(flags & MCI_STATUS_ITEM))
        return MCIERR_MISSING_PARAMETER;
    DWORD format;
    std::uint64_t pos;
    CdDevice::Mode mode;
    {
        std::lock_guard<std::mutex> lock(mixerLock());
        format = dev.timeFormat;
        pos = dev.pos;
        mode = dev.mode;
    }
    // These items are answered even with no disc in the drive.
    switch (p->dwItem) {
    case MCI_STATUS_MEDIA_PRESENT:
    case MCI_STATUS_READY:
        p->dwReturn = dev.disc ? TRUE : FALSE;
        return 0;
    case MCI_STATUS_TIME_FORMAT:
        p->dwReturn = format;
        return 0;
    case MCI_STATUS_MODE:
        p->dwReturn = !dev.disc ? MCI_MODE_NOT_READY
                      : mode == CdDevice::Mode::Play ? MCI_MODE_PLAY
                      : mode == CdDevice::Mode::Pause ? MCI_MODE_PAUSE
                                                      : MCI_MODE_STOP;
        return 0;
    default:
        break;
    }
    if (!dev.disc)
        return MCIERR_DEVICE_NOT_READY;
    CdDisc& disc = *dev.disc;
    const bool track = (flags & MCI_TRACK) != 0;
    // The track number is checked only when MCI_TRACK is given.
    if (track && (p->dwTrack < 1 || p->dwTrack > static_cast<DWORD>(disc.trackCount())))
        return MCIERR_OUTOFRANGE;
    const int t = static_cast<int>(p->dwTrack);
    switch (p->dwItem) {
    case MCI_STATUS_NUMBER_OF_TRACKS:
        p->dwReturn = static_cast<DWORD_PTR>(disc.trackCount());
        return 0;
    case MCI_STATUS_LENGTH:
        // In TMSF format the length comes back as MSF.
        p->dwReturn = lengthIn(format, track ? disc.length(t) : disc.total());
        return 0;
    case MCI_STATUS_POSITION:
        if (flags & MCI_STATUS_START)
            p->dwReturn = fromFrames(disc, format, 0);
        else
            p->dwReturn = fromFrames(disc, format, track ? disc.start(t) : pos);
        return 0;
    case MCI_STATUS_CURRENT_TRACK:
        // The low byte of the TMSF position is the current track.
        p->dwReturn = MCI_TMSF_TRACK(fromFrames(disc, MCI_FORMAT_TMSF, pos));
        return 0;
    case MCI_CDA_STATUS_TYPE_TRACK:
        if (!track)
            return MCIERR_MISSING_PARAMETER;
        p->dwReturn = disc.isAudio(t) ? MCI_CDA_TRACK_AUDIO : MCI_CDA_TRACK_OTHER;
        return 0;
    default:
        return MCIERR_UNSUPPORTED_FUNCTION;
    }
}

} // namespace

} // namespace platform::audio

using namespace platform::audio;

// Dispatches MCI commands: open makes a CD-audio device, commands for other ids go to the movie
// devices, and MCI_NOTIFY produces a notice posted after the command.
MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR params)
{
    // Handled first, since there is no device id yet; the notice carries the new id.
    if (message == MCI_OPEN) {
        auto* p = reinterpret_cast<MCI_OPEN_PARMSA*>(params);
        const MCIERROR e = open(flags, p);
        if (e == 0 && (flags & MCI_NOTIFY))
            postMciNotify(p->dwCallback, MCI_NOTIFY_SUCCESSFUL, p->wDeviceID);
        return e;
    }
    if (message == MCI_CLOSE && device == MCI_ALL_DEVICE_ID) {
        std::vector<std::shared_ptr<CdDevice>> all;
        {
            std::lock_guard<std::mutex> lock(devicesLock());
            // The devices are copied out first, because close takes devicesLock itself.
            for (auto& [id, d] : devices())
                all.push_back(d);
        }
        for (auto& d : all)
            close(d);
        return 0;
    }
    auto dev = findDevice(device);
    if (!dev) {
        MCIERROR movieResult = 0;
        if (platform::movie::movieMciCommand(device, message, flags, params, movieResult))
            return movieResult;
        return MCIERR_INVALID_DEVICE_ID;
    }
    auto* generic = reinterpret_cast<MCI_GENERIC_PARMS*>(params);
    // The callback window is read from the generic block shared by every parameter structure.
    if ((flags & MCI_NOTIFY) && !generic)
        return MCIERR_NULL_PARAMETER_BLOCK;
    MCIERROR e;
    switch (message) {
    case MCI_CLOSE:
        e = close(dev);
        break;
    case MCI_PLAY:
        // Its notice comes when the play ends.
        return play(*dev, flags, reinterpret_cast<MCI_PLAY_PARMS*>(params));
    case MCI_STOP:
        e = stop(*dev);
        break;
    case MCI_PAUSE:
    case MCI_RESUME: {
        std::lock_guard<std::mutex> lock(mixerLock());
        // Only Play and Pause swap; in any other mode these commands change nothing.
        if (message == MCI_PAUSE && dev->mode == CdDevice::Mode::Play)
            dev->mode = CdDevice::Mode::Pause;
        else if (message == MCI_RESUME && dev->mode == CdDevice::Mode::Pause)
            dev->mode = CdDevice::Mode::Play;
        e = dev->disc ? 0 : MCIERR_DEVICE_NOT_READY;
        break;
    }
    case MCI_SEEK:
        e = seek(*dev, flags, reinterpret_cast<MCI_SEEK_PARMS*>(params));
        break;
    case MCI_SET:
        e = set(*dev, flags, reinterpret_cast<MCI_SET_PARMS*>(params));
        break;
    case MCI_STATUS:
        e = status(*dev, flags, reinterpret_cast<MCI_STATUS_PARMS*>(params));
        break;
    default:
        return MCIERR_UNRECOGNIZED_COMMAND;
    }
    // Resuming makes the device active again, so the mixer is woken.
    if (message == MCI_RESUME && e == 0)
        wake();
    if (flags & MCI_NOTIFY)
        postMciNotify(generic->dwCallback, e == 0 ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE, device);
    return e;
}
