// Playback: the start, the timer tick, tempo, fades, the loop back, the
// channel state sent to the device, and the stops.
#include <algorithm>
#include <cstdint>

#include "vr/VrMidi.h"

namespace {

DWORD shortMessage(unsigned status, unsigned data1, unsigned data2 = 0) { return status | (data1 << 8) | (data2 << 16); }

} // namespace

void VrMidi::resetChannels()
{
    for (int c = 0; c < 16; ++c) {
        channels[c].reset(c);
        savedChannels[c].reset(c);
    }
}

void VrMidi::recordLoopPoint()
{
    for (int c = 0; c < 16; ++c)
        savedChannels[c].copyFrom(channels[c]);
    savedTiming = timing;
}

// The fade time must be above 0: it divides the step.
void VrMidi::start(int mode, int fadeTime)
{
    immediateStop();
    // No tick runs now. A stop that an old song's tick asked for may still
    // wait in the queue; the serial lets it pass this song by.
    ++songSerial;
    flags &= ~(kStopRequested | kResendWaiting);
    loadMidi(fileName.text());
    if (!openDevice())
        return;
    lock.enter();
    resetChannels();
    tickIdle.set();
    timing = Timing{};
    snapshotTaken = 0;
    outLock.enter();
    if (mode == kFadeInMode && fadeTime > 0) {
        fadeLevel = 0;
        fadeCounter = 0;
        fadeStep = std::max(1, timerPeriod * 500 / fadeTime);
    } else {
        fadeLevel = 100;
    }
    outLock.leave();
    recordLoopPoint();
    lock.leave();

    timeBeginPeriod(timeCaps.wPeriodMin);
    timerId = timeSetEvent(static_cast<UINT>(timerPeriod), timeCaps.wPeriodMin, &VrMidi::timerCallback,
                           reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC);
    if (!timerId) {
        timeEndPeriod(timeCaps.wPeriodMin);
        outLock.enter();
        fadeLevel = 100;
        fadeStep = 0;
        fadeCounter = 0;
        outLock.leave();
        closeDevice();
    }
}

void VrMidi::handleStop(int mode, int fadeTime)
{
    if (mode == kTickStopMode && fadeTime != songSerial)
        return;
    lock.enter();
    const bool fadeOut = mode == kFadeOutMode && fadeTime > 0 && fadeLevel != 0 && timerId != 0;
    if (fadeOut) {
        fadeCounter = 0;
        fadeStep = std::min(-1, -(timerPeriod * 500 / fadeTime));
    }
    lock.leave();
    if (!fadeOut)
        immediateStop();
    flags &= ~kStopRequested;
}

void VrMidi::handleVolume(int volume)
{
    outLock.enter();
    masterVolume = std::clamp(volume, 0, 100);
    sendVolumes();
    outLock.leave();
}

// Controller 7 with each channel's raw volume; send scales it.
void VrMidi::sendVolumes()
{
    outLock.enter();
    for (int c = 0; c < 16; ++c)
        send(shortMessage(MIDI_CONTROL_CHANGE | c, MIDI_CC_VOLUME, channels[c].volume));
    outLock.leave();
}

void VrMidi::resendChannels()
{
    outLock.enter();
    for (VrMidiChannel& ch : channels) {
        send(shortMessage(MIDI_CONTROL_CHANGE | ch.channel, MIDI_CC_VOLUME, ch.volume));
        for (LONG m : {ch.pitchBend, ch.program, ch.sustain, ch.modulation, ch.pan, ch.expression})
            if (m != VrMidiChannel::kNone)
                send(static_cast<DWORD>(m));
    }
    outLock.leave();
    flags &= ~kResendWaiting;
}

MMRESULT VrMidi::send(DWORD message)
{
    outLock.enter();
    MMRESULT r = MMSYSERR_INVALHANDLE;
    const unsigned status = message & 0xFF;
    if (device && status >= 0x80) {
        if (status < 0xF0) {
            VrMidiChannel& ch = channels[status & 0x0F];
            ch.update(message);
            if ((status & 0xF0) == MIDI_CONTROL_CHANGE && ((message >> 8) & 0x7F) == MIDI_CC_VOLUME) {
                const long scaled = static_cast<long>(masterVolume) * fadeLevel * ch.volume / 10000;
                message = (message & 0xFFFF) | (static_cast<DWORD>(std::clamp(scaled, 0L, 127L)) << 16);
            }
        }
        r = midiOutShortMsg(device, message);
    }
    outLock.leave();
    return r;
}

MMRESULT VrMidi::sendLong(MIDIHDR* header)
{
    outLock.enter();
    MMRESULT r = MMSYSERR_INVALHANDLE;
    if (device) {
        r = midiOutPrepareHeader(device, header, sizeof *header);
        if (r == MMSYSERR_NOERROR)
            r = midiOutLongMsg(device, header, sizeof *header);
    }
    outLock.leave();
    return r;
}

void VrMidi::setTempo(int beatsPerMinute)
{
    lock.enter();
    timing.tickBase += timing.ticksSinceChange;
    timing.tempo = beatsPerMinute;
    timing.ticksSinceChange = 0;
    timing.tempoChangeMs = timing.nowMs = timing.elapsedMs;
    lock.leave();
}

void CALLBACK VrMidi::timerCallback(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR)
{
    reinterpret_cast<VrMidi*>(user)->tick();
}

void VrMidi::tick()
{
    if (flags & kStopRequested)
        return;
    if (tickIdle.wait(0) != WAIT_OBJECT_0)
        return;  // the previous tick still runs
    tickIdle.reset();
    if (!(flags & kResendWaiting)) {
        lock.enter();
        runTick();
        lock.leave();
    }
    tickIdle.set();
}

// Under `lock`.
void VrMidi::runTick()
{
    timing.elapsedMs += static_cast<unsigned>(timerPeriod);
    timing.nowMs += static_cast<unsigned>(timerPeriod);
    // division x ms x beats per minute / 60,000 ms a minute; saturates
    // rather than wrapping on an absurd tempo kept for hours.
    std::uint64_t product;
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(division), timing.nowMs - timing.tempoChangeMs, &product) ||
        __builtin_mul_overflow(product, static_cast<std::uint64_t>(timing.tempo), &product))
        product = UINT64_MAX / 2;
    timing.ticksSinceChange = product / 60000;
    const std::uint64_t current = timing.tickBase + timing.ticksSinceChange;

    if (fadeStep != 0 && fadeStepRun()) {
        stopSelf();
        return;
    }
    if (!snapshotTaken) {
        recordLoopPoint();
        for (int i = 0; i < trackCount; ++i)
            tracks[i].saveLoopPoint();
        snapshotTaken = 1;
    }
    int reported = 0;
    for (int i = 0; i < trackCount; ++i)
        reported |= tracks[i].play(current);
    if (!reported) {
        if (flags & kLoop)
            loopBack();
        else
            stopSelf();
    }
}

// Every fifth tick (80 ms) moves the level by the step and re-sends the
// volumes; reaching 0 or 100 ends the fade. Only a step that brought the
// level to 0 reports it: a fade in starts at 0 and must not stop there.
int VrMidi::fadeStepRun()
{
    ++fadeCounter;
    if (fadeCounter % 5 != 0)
        return 0;
    outLock.enter();
    const int level = fadeLevel + fadeStep;
    if (level <= 0 || level >= 100) {
        fadeLevel = level <= 0 ? 0 : 100;
        fadeStep = 0;
    } else {
        fadeLevel = level;
    }
    sendVolumes();
    outLock.leave();
    return fadeLevel == 0 ? 1 : 0;
}

// Tick side: no further tick runs, the player thread does the stop.
void VrMidi::stopSelf()
{
    flags |= kStopRequested;
    PostThreadMessageA(player.threadId, TM_MIDI_STOP, static_cast<WPARAM>(kTickStopMode), songSerial);
}

// Under `lock`. The channels go back to the loop point; the player thread
// sends their state before the next tick plays on.
void VrMidi::loopBack()
{
    for (int c = 0; c < 16; ++c)
        channels[c].restoreFrom(savedChannels[c]);
    timing = savedTiming;
    outLock.enter();
    fadeLevel = 100;
    outLock.leave();
    for (int i = 0; i < trackCount; ++i)
        tracks[i].restoreLoopPoint();
    flags |= kResendWaiting;
    PostThreadMessageA(player.threadId, TM_MIDI_RESEND, 0, 0);
}

void VrMidi::immediateStop()
{
    if (timerId) {
        timeKillEvent(timerId);
        timeEndPeriod(timeCaps.wPeriodMin);
        timerId = 0;
    }
    tickIdle.wait(INFINITE);
    outLock.enter();
    if (device) {
        for (VrMidiChannel& ch : channels)
            for (unsigned note = 0; note < 128; ++note)
                if (ch.sounding.test(note))
                    send(shortMessage(MIDI_NOTE_ON | ch.channel, note, 0));
        midiOutReset(device);
    }
    outLock.leave();
    for (int i = 0; i < trackCount; ++i)
        tracks[i].releaseBuffer(device);
    outLock.enter();
    fadeLevel = 100;
    fadeCounter = 0;
    fadeStep = 0;
    outLock.leave();
    closeDevice();
}
