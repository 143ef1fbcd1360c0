/*
 * Keeps one MIDI channel's record of what the device has been told. It tracks which of the 128
 * notes sound, the raw volume, and the last message of each kind as a packed short message ready
 * to send again. update feeds this record from each outgoing message, and copyFrom and restoreFrom
 * save and bring back the state around a loop point.
 */
#include <initializer_list>
#include <utility>

#include "vr/VrMidi.h"

namespace {

// Status in the low byte, then data1 and data2, e.g. status S with 60 and 100 gives S | 60 << 8 |
// 100 << 16.
LONG packed(unsigned status, unsigned data1, unsigned data2) { return static_cast<LONG>(status | (data1 << 8) | (data2 << 16)); }

} // namespace

VrMidiChannel::VrMidiChannel()
    : channel(0), volume(100), pitchBend(kNone), program(kNone), sustain(kNone), modulation(kNone), pan(kNone),
      expression(kNone)
{
    sounding.create(128);
    reset(0);
}

VrMidiChannel::~VrMidiChannel() = default;

void VrMidiChannel::reset(int number)
{
    channel = static_cast<BYTE>(number & 0x0F);
    sounding.clearAll();
    volume = 100;
    // Data bytes 0 and 0x40 are the centre of the bend range in standard MIDI.
    pitchBend = packed(MIDI_PITCH_BEND | channel, 0x00, 0x40);
    program = packed(MIDI_CHANNEL_PRESSURE | channel, 0, 0);
    sustain = modulation = pan = expression = kNone;
}

void VrMidiChannel::copyFrom(const VrMidiChannel& other)
{
    // The sounding notes are not copied; they stay as this channel's own.
    channel = other.channel;
    volume = other.volume;
    pitchBend = other.pitchBend;
    program = other.program;
    sustain = other.sustain;
    modulation = other.modulation;
    pan = other.pan;
    expression = other.expression;
}

void VrMidiChannel::restoreFrom(const VrMidiChannel& saved)
{
    // Volume is always taken, but each other field is taken only when the saved one is not kNone,
    // so a value set after the loop point stays. channel and sounding are left alone.
    volume = saved.volume;
    for (auto [mine, theirs] : {std::pair{&pitchBend, saved.pitchBend}, std::pair{&program, saved.program},
                                std::pair{&sustain, saved.sustain}, std::pair{&modulation, saved.modulation},
                                std::pair{&pan, saved.pan}, std::pair{&expression, saved.expression}})
        if (theirs != kNone)
            *mine = theirs;
}

void VrMidiChannel::update(DWORD message)
{
    // Data bytes are masked to 7 bits, as MIDI data bytes carry.
    const unsigned status = message & 0xFF, data1 = (message >> 8) & 0x7F, data2 = (message >> 16) & 0x7F;
    switch (status & 0xF0) {
    case MIDI_NOTE_ON:
        // A note-on with velocity 0 means note-off in MIDI, so it falls through to the clear.
        if (data2 > 0) {
            sounding.set(data1);
            break;
        }
        [[fallthrough]];
    case MIDI_NOTE_OFF:
        sounding.clear(data1);
        break;
    case MIDI_CONTROL_CHANGE:
        switch (data1) {
        case MIDI_CC_MODULATION:
            modulation = static_cast<LONG>(message & 0xFFFFFF);
            break;
        case MIDI_CC_VOLUME:
            // Only the raw value is kept; send scales it when controller 7 goes out.
            volume = static_cast<BYTE>(data2);
            break;
        case MIDI_CC_PAN:
            pan = static_cast<LONG>(message & 0xFFFFFF);
            break;
        case MIDI_CC_EXPRESSION:
            expression = static_cast<LONG>(message & 0xFFFFFF);
            break;
        case MIDI_CC_SUSTAIN:
            sustain = static_cast<LONG>(message & 0xFFFFFF);
            break;
        case MIDI_CC_ALL_SOUND_OFF:
            sounding.clearAll();
            break;
        default:
            break;
        }
        break;
    case MIDI_PROGRAM_CHANGE:
    case MIDI_CHANNEL_PRESSURE:
        // Both are two-byte messages, so 16 bits hold all of them, and one field keeps whichever
        // came last.
        program = static_cast<LONG>(message & 0xFFFF);
        break;
    case MIDI_PITCH_BEND:
        pitchBend = static_cast<LONG>(message & 0xFFFFFF);
        break;
    default:
        break;
    }
}
