// The player object, its requests and the player thread that answers them.
#include "vr/Diagnostic.h"
#include "vr/VrHeap.h"
#include "vr/VrMidi.h"

// Opens no device. It only checks for the MIDI mapper and, if that is found, starts the player
// thread and waits until that thread has a queue. Without a mapper or a thread, deviceAvailable is
// 0, and play, stop and setMasterVolume return 0 at once.
VrMidi::VrMidi()
    : timerPeriod(16), timeCaps{}, timerId(0), deviceAvailable(0), caps{}, device(nullptr), flags(0),
      tracks(nullptr), trackCount(0), fileData(nullptr), fileSize(0), division(0), masterVolume(100),
      fadeLevel(100), fadeStep(0), fadeCounter(0), snapshotTaken(0), songSerial(0)
{
    timeGetDevCaps(&timeCaps, sizeof timeCaps);
    tickIdle.create(TRUE, TRUE);
    deviceEvent.create(TRUE, FALSE);
    quitDone.create(TRUE, FALSE);
    reply.create(TRUE, FALSE);
    resetChannels();
    deviceAvailable = midiOutGetDevCapsA(MIDI_MAPPER, &caps, sizeof caps) == MMSYSERR_NOERROR ? 1 : 0;
    if (!deviceAvailable)
        return;
    // The thread answers once its message queue exists, so that no request
    // is posted to a thread that could not take it (and waited for forever).
    reply.reset();
    player.start(&VrMidi::playerMain, this, 0);
    if (player.handle)
        reply.wait(INFINITE);
    else
        deviceAvailable = 0;
}

VrMidi::~VrMidi()
{
    // The thread must quit before the tracks and file buffer are freed, because its immediateStop
    // still walks the tracks and releases their buffers.
    stop(0, 0);
    if (deviceAvailable) {
        quitDone.reset();
        request(TM_MIDI_QUIT, 0, 0, 0);
        quitDone.wait(INFINITE);
        player.wait(INFINITE);
    }
    freeTracks();
    VrHeap::free(fileData);
    fileData = nullptr;
}

int VrMidi::request(UINT message, WPARAM first, LPARAM second, int wait)
{
    // Reset before posting, so a set left over from an earlier answer cannot release this wait.
    // When the thread is gone or the post fails, it returns 0 without waiting.
    reply.reset();
    if (!player.isAlive() || !PostThreadMessageA(player.threadId, message, first, second))
        return 0;
    if (wait)
        reply.wait(INFINITE);
    return 1;
}

int VrMidi::play(const char* name, int mode, int fadeTime, int loop)
{
    if (!deviceAvailable || !name)
        return 0;
    // Copied into a member because the player thread reads the name in start, after this call has
    // posted.
    fileName.create(VrString::kDefaultBlockSize, name);
    flags = loop ? kLoop : 0;
    return request(TM_MIDI_PLAY, static_cast<WPARAM>(mode), fadeTime, 1);
}

int VrMidi::stop(int mode, int fadeTime)
{
    if (!deviceAvailable)
        return 0;
    return request(TM_MIDI_STOP, static_cast<WPARAM>(mode), fadeTime, 1);
}

int VrMidi::setMasterVolume(int volume)
{
    if (!deviceAvailable)
        return 0;
    return request(TM_MIDI_VOLUME, static_cast<WPARAM>(volume), 0, 1);
}

int VrMidi::isPlaying()
{
    outLock.enter();
    const int playing = device ? 1 : 0;
    outLock.leave();
    return playing;
}

// Polls every 50 ms until the device is closed. It returns 0 when abort is signalled first,
// otherwise WAIT_TIMEOUT, also when there was never a device.
DWORD VrMidi::waitMidiEnd(HANDLE abort)
{
    if (!deviceAvailable)
        return WAIT_TIMEOUT;
    while (isPlaying()) {
        if (abort) {
            if (WaitForSingleObject(abort, 50) == WAIT_OBJECT_0)
                return 0;
        } else {
            Sleep(50);
        }
    }
    return WAIT_TIMEOUT;
}

unsigned VrMidi::playerMain(void* self)
{
    auto* midi = static_cast<VrMidi*>(self);
    MSG msg;
    // Peeking makes the system create this thread's message queue; only then is the constructor
    // released.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    midi->reply.set();
    for (;;) {
        // A WM_QUIT (0) or an error (-1) ends the loop as well.
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0)
            break;
        const int first = static_cast<int>(msg.wParam), second = static_cast<int>(msg.lParam);
        switch (msg.message) {
        // quitDone is set only after immediateStop, so the destructor's wait covers the stop.
        case TM_MIDI_QUIT:
            midi->immediateStop();
            midi->reply.set();
            midi->quitDone.set();
            return 0;
        case TM_MIDI_PLAY:
            try {
                midi->start(first, second);
            } catch (const Diagnostic&) {
                // A file or memory failure ends the start without music.
                midi->closeDevice();
            }
            midi->reply.set();
            break;
        case TM_MIDI_STOP:
            midi->handleStop(first, second);
            midi->reply.set();
            break;
        case TM_MIDI_VOLUME:
            midi->handleVolume(first);
            midi->reply.set();
            break;
        // Posted by loopBack; resendChannels clears kResendWaiting, which lets ticks play again.
        case TM_MIDI_RESEND:
            midi->resendChannels();
            midi->reply.set();
            break;
        default:
            break;
        }
    }
    // Leaving the loop without TM_MIDI_QUIT still stops and sets quitDone, so the destructor's
    // wait ends.
    midi->immediateStop();
    midi->quitDone.set();
    return 0;
}

void CALLBACK VrMidi::deviceCallback(HMIDIOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR)
{
    // instance is the VrMidi passed to midiOutOpen; open and close notices release openDevice and
    // closeDevice.
    if (message == MOM_OPEN || message == MOM_CLOSE)
        reinterpret_cast<VrMidi*>(instance)->deviceEvent.set();
}

bool VrMidi::openDevice()
{
    // Reset first, so the wait below sees only this open's notice.
    deviceEvent.reset();
    HMIDIOUT opened = nullptr;
    if (midiOutOpen(&opened, MIDI_MAPPER, reinterpret_cast<DWORD_PTR>(&VrMidi::deviceCallback),
                    reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) != MMSYSERR_NOERROR)
        return false;
    deviceEvent.wait(INFINITE);
    outLock.enter();
    // Published under outLock only after the open notice, so send and isPlaying never use a handle
    // that is still opening.
    device = opened;
    outLock.leave();
    return true;
}

void VrMidi::closeDevice()
{
    if (!device)
        return;
    deviceEvent.reset();
    // A failed close leaves device set and skips the wait, which would otherwise never be
    // released.
    if (midiOutClose(device) != MMSYSERR_NOERROR)
        return;
    deviceEvent.wait(INFINITE);
    outLock.enter();
    device = nullptr;
    outLock.leave();
}
