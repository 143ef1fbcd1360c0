// Reading a track chunk event by event. The chunk is untrusted: every count
// read from it (times, lengths) is checked against the bytes that are left,
// and an event that does not fit ends the track where it stands.
#include <cstring>

#include "vr/VrHeap.h"
#include "vr/VrMidi.h"

VrMidiTrack::VrMidiTrack() : owner(nullptr), chunk(nullptr), chunkEnd(nullptr), header{} {}

VrMidiTrack::~VrMidiTrack() { releaseBuffer(nullptr); }

void VrMidiTrack::setChunk(VrMidi* midi, const BYTE* data, std::uint64_t size)
{
    owner = midi;
    chunk = data;
    chunkEnd = data + size;
    reading = ReadingState{};
    reading.cursor = reading.eventStart = data;
    loopPoint = reading;
}

bool VrMidiTrack::has(std::uint64_t bytes) const
{
    return reading.cursor <= chunkEnd && bytes <= static_cast<std::uint64_t>(chunkEnd - reading.cursor);
}

// A variable-length quantity: 7 bits a byte, high bit = more follow.
bool VrMidiTrack::readNumber(DWORD& value)
{
    value = 0;
    for (;;) {
        if (!has(1))
            return false;
        const BYTE b = *reading.cursor++;
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
}

int VrMidiTrack::play(std::uint64_t t)
{
    if (reading.ended)
        return 0;
    for (;;) {
        reading.eventStart = reading.cursor;
        DWORD delta;
        if (!readNumber(delta)) {
            reading.ended = 1;  // the chunk ends without an end-of-track event
            break;
        }
        if (reading.total + delta > t) {
            reading.cursor = reading.eventStart;  // not due yet
            break;
        }
        if (dispatch() == MIDIERR_NOTREADY) {
            reading.cursor = reading.eventStart;  // sent again at the next tick
            break;
        }
        reading.total += delta;
        if (reading.ended)
            break;
    }
    return 1;
}

MMRESULT VrMidiTrack::dispatch()
{
    if (!has(1)) {
        reading.ended = 1;
        return MMSYSERR_NOERROR;
    }
    if (*reading.cursor & 0x80)
        reading.runningStatus = *reading.cursor++;
    const BYTE status = reading.runningStatus;
    if (status < 0x80)
        return MMSYSERR_NOERROR;  // data with no status yet: not a message

    auto shortMessage = [&](int dataBytes) -> MMRESULT {
        if (!has(static_cast<std::uint64_t>(dataBytes))) {
            reading.ended = 1;
            return MMSYSERR_NOERROR;
        }
        DWORD message = status;
        for (int i = 0; i < dataBytes; ++i)
            message |= static_cast<DWORD>(*reading.cursor++) << (8 * (i + 1));
        return owner->send(message);
    };

    if (status < 0xF0)
        return shortMessage((status & 0xF0) == MIDI_PROGRAM_CHANGE || (status & 0xF0) == MIDI_CHANNEL_PRESSURE ? 1 : 2);

    switch (status) {
    case MIDI_SYSEX:
    case MIDI_SYSEX_END: {
        DWORD length;
        if (!readNumber(length) || !has(length)) {
            reading.ended = 1;
            return MMSYSERR_NOERROR;
        }
        return sendSysex(status == MIDI_SYSEX, length);
    }
    case 0xF1:
    case 0xF3:
        return shortMessage(1);
    case 0xF2:
        return shortMessage(2);
    case 0xF6:
        return shortMessage(0);
    case MIDI_META: {
        if (!has(1)) {
            reading.ended = 1;
            return MMSYSERR_NOERROR;
        }
        const BYTE type = *reading.cursor++;
        DWORD length;
        if (!readNumber(length) || !has(length)) {
            reading.ended = 1;
            return MMSYSERR_NOERROR;
        }
        const BYTE* data = reading.cursor;
        reading.cursor += length;
        if (type == MIDI_META_END_OF_TRACK) {
            reading.ended = 1;
        } else if (type == MIDI_META_TEMPO && length >= 3) {
            const DWORD microseconds = (static_cast<DWORD>(data[0]) << 16) | (data[1] << 8) | data[2];
            if (microseconds != 0)  // 0 would divide by zero; such an event changes nothing
                owner->setTempo(static_cast<int>(60000000u / microseconds));
        }
        return MMSYSERR_NOERROR;
    }
    default:
        return MMSYSERR_NOERROR;  // 0xF4, 0xF5, 0xF8 to 0xFE carry no data
    }
}

// A message that would not fit the buffer with its leading 0xF0 is skipped.
MMRESULT VrMidiTrack::sendSysex(bool leadingF0, DWORD length)
{
    const BYTE* bytes = reading.cursor;
    reading.cursor += length;
    const DWORD total = length + (leadingF0 ? 1 : 0);
    if (total > kSysexBufferSize || total == 0)
        return MMSYSERR_NOERROR;
    if (!header.lpData) {
        header.lpData = static_cast<LPSTR>(VrHeap::malloc(kSysexBufferSize, 0));
        if (!header.lpData)
            return MMSYSERR_NOERROR;
    }
    BYTE* out = reinterpret_cast<BYTE*>(header.lpData);
    if (leadingF0)
        *out++ = MIDI_SYSEX;
    std::memcpy(out, bytes, length);
    header.dwBufferLength = total;
    header.dwBytesRecorded = total;
    const MMRESULT r = owner->sendLong(&header);
    if (r == MIDIERR_NOTREADY)
        reading.cursor = bytes;  // the caller puts the cursor back to the event's start
    return r;
}

void VrMidiTrack::releaseBuffer(HMIDIOUT device)
{
    if (!header.lpData)
        return;
    if (device && (header.dwFlags & MHDR_PREPARED)) {
        // A buffer still being sent cannot be taken back; a device that never
        // lets go is given up on after about five seconds.
        for (int i = 0; i < 500 && midiOutUnprepareHeader(device, &header, sizeof header) == MIDIERR_STILLPLAYING; ++i)
            Sleep(10);
    }
    VrHeap::free(header.lpData);
    header = MIDIHDR{};
}
