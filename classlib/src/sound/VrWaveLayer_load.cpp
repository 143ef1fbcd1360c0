// Loading a sound into a layer: the file's head decides PCM (whole or
// streamed), IMA ADPCM (decoded whole) or MP3 (decoded a block at a time).
#include <cstring>
#include <new>
#include <string>

#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrMp3.h"
#include "vr/VrPathName.h"
#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"
#include "refill_thread.h"

namespace {

// A streamed sound keeps this many blocks in rotation between mixing and the refill thread.
constexpr DWORD kStreamBlocks = 20;
// MP3 input buffer size when streaming; otherwise the buffer takes the whole file.
constexpr DWORD kMp3StreamBuffer = 0x20000;
// Sounds that are not stereo at 44,100 or 22,050 Hz are loaded whole up to
// these sizes even when streaming is asked.
constexpr DWORD kWholeAt44100 = 0xA0000;
constexpr DWORD kWholeOtherwise = 0x50000;
// The bit of FILE_FLAG_SEQUENTIAL_SCAN, set only for streamed files that are not on a network
// path.
constexpr DWORD kSequentialScan = 0x08000000u;

// A heap block freed when it goes out of scope.
struct HeapBlock {
    explicit HeapBlock(void* p) : p(p) {}
    ~HeapBlock() { VrHeap::free(p); }
    HeapBlock(const HeapBlock&) = delete;
    HeapBlock& operator=(const HeapBlock&) = delete;
    void* p;
};

void reportBadFile(const char* name)
{
    // Shown task-modally with the file's name for any head that readSoundHead classes as none of
    // the three handled kinds.
    std::string text = "指定されたファイル";
    text += name;
    text += "は、\nPCM/DVI ADPCM/MP3ファイルではないか、または壊れています。";
    MessageBoxA(nullptr, text.c_str(), "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
}

// A new block owned by `blocks`.
VrWaveLayerBuffer* newBlock(VrObjectList<VrWaveLayerBuffer>& blocks, const char* source)
{
    auto* block = new (std::nothrow) VrWaveLayerBuffer;
    if (!block)
        throw NotEnoughMemoryException(source);
    const LONG before = blocks.count;
    // A count left unchanged is taken as a failed insertion; the block is deleted so it is not
    // leaked.
    blocks.pushBack(block, 1);
    if (blocks.count == before) {
        delete block;
        throw NotEnoughMemoryException(source);
    }
    return block;
}

} // namespace

DWORD VrWaveLayer::sourceBytesLeft() const
{
    if (!source)
        return 0;
    // Data bytes still ahead of the file position, 0 at or past the end: dataStart 44, dataSize
    // 1000 and position 500 leave 544.
    const DWORD end = dataStart + dataSize;
    const DWORD at = source->position();
    return at < end ? end - at : 0;
}

void VrWaveLayer::readyAllBlocks()
{
    // Blocks are queued ready in load order, so playback starts at the first.
    VrListWalker<VrObjectList<VrWaveLayerBuffer>> walker(blocks);
    while (auto* node = walker.next())
        pushReady(node->object);
}

void VrWaveLayer::create(const char* name, DWORD layerFlags, VrAnimationArea* anim, HWND window, int layerNumber)
{
    // Any earlier sound, its feeder thread and its blocks are released first.
    stop();
    // Playing is held back until loading succeeds and at least one block exists.
    const bool playAsked = (layerFlags & kPlaying) != 0;
    flags = layerFlags & ~kPlaying;
    animation = anim;
    notifyWindow = window;
    notifyValue = static_cast<WORD>(layerNumber);

    VrPathName path;
    path.set(name);
    VrFile* file = new (std::nothrow) VrFile;
    if (!file)
        throw NotEnoughMemoryException("VrWaveLayer - create()");
    // Owned by the layer from here, so every way out releases it.
    source = file;
    DWORD openFlags = FILE_ATTRIBUTE_NORMAL;
    if ((flags & kStreamed) && !path.isNetworkPath())
        openFlags |= kSequentialScan;
    file->open(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, openFlags);
    const DWORD fileSize = file->bytesLeft();
    // Only the head bytes and the file size go to readSoundHead.
    HeapBlock head(VrHeap::malloc(vr::sound::kHeadBytes, VrHeap::kThrow));
    const DWORD headBytes = file->read(head.p, vr::sound::kHeadBytes);
    const vr::sound::SoundHead sound = vr::sound::readSoundHead(static_cast<const BYTE*>(head.p), headBytes, fileSize);

    kind = sound.kind;
    channels = sound.channels;
    rate = sound.rate;
    bytesPerSecond = sound.bytesPerSecond;
    blockAlign = sound.blockAlign;
    bitsPerSample = sound.bitsPerSample;
    dataSize = sound.dataSize;
    samplesPerBlock = sound.samplesPerBlock;
    dataStart = sound.dataStart;

    switch (kind) {
    case kPcm:
        loadPcm(*file, fileSize);
        break;
    case kImaAdpcm:
        loadImaAdpcm(*file, fileSize);
        break;
    case kMp3:
        loadMp3(name);
        break;
    default:
        // An unknown kind leaves the layer empty and not playing.
        kind = kNone;
        reportBadFile(name);
        stop();
        return;
    }
    if (blocks.count != 0 && playAsked)
        setPlaying();
}

void VrWaveLayer::loadImaAdpcm(VrFile& file, DWORD)
{
    // IMA ADPCM is decoded whole into memory, so it is never streamed and the file is closed once
    // read.
    flags &= ~kStreamed;
    file.setPosition(dataStart);
    HeapBlock coded(VrHeap::malloc(dataSize ? dataSize : 1, VrHeap::kThrow));
    const DWORD got = file.read(coded.p, dataSize);
    delete source;
    source = nullptr;

    const DWORD frames = vr::sound::imaAdpcmFrames(got, blockAlign, channels);
    // Decoded samples are 16-bit, two bytes per channel per frame: 1000 stereo frames need 4000
    // bytes.
    const DWORD total = frames * channels * 2;
    HeapBlock pcm(VrHeap::malloc(total ? total : 1, VrHeap::kThrow));
    vr::sound::decodeImaAdpcm(static_cast<const BYTE*>(coded.p), got, blockAlign, channels,
                              static_cast<std::int16_t*>(pcm.p));
    const auto* samples = static_cast<const BYTE*>(pcm.p);
    // Cut into blocks of each block's capacity; a block that takes nothing ends the loop.
    for (DWORD pos = 0; pos < total;) {
        VrWaveLayerBuffer* block = newBlock(blocks, "VrWaveLayer-create()");
        block->fillFromMemory(samples + pos, total - pos, rate, 16, channels);
        if (block->used == 0)
            break;
        pos += block->used;
    }
    readyAllBlocks();
}

void VrWaveLayer::loadPcm(VrFile& file, DWORD)
{
    bool streamed = (flags & kStreamed) != 0;
    // Streaming is kept outright only for stereo at 44,100 or 22,050 Hz; other formats stream only
    // above kWholeAt44100 at 44,100 Hz or kWholeOtherwise at other rates. For example, 0x60000
    // bytes of mono at 44,100 Hz load whole.
    if (streamed && !(channels == 2 && (rate == 44100 || rate == 22050)))
        streamed = dataSize > (rate == 44100 ? kWholeAt44100 : kWholeOtherwise);
    file.setPosition(dataStart);
    if (streamed) {
        // A streamed sound cannot be kept after it ends, since its blocks are refilled in place.
        flags &= ~kKeep;
        for (DWORD i = 0; i < kStreamBlocks; ++i)
            newBlock(blocks, "VrWaveLayer-create()")
                ->fillFromFile(file, sourceBytesLeft(), rate, bitsPerSample, channels);
        startFeeder("VrWaveLayer - create(PCM STREAM)");
        readyAllBlocks();
        return;
    }
    flags &= ~kStreamed;
    while (sourceBytesLeft() > 0) {
        VrWaveLayerBuffer* block = newBlock(blocks, "VrWaveLayer-create()");
        block->fillFromFile(file, sourceBytesLeft(), rate, bitsPerSample, channels);
        // An empty last block is removed so mixing never meets it.
        if (block->used == 0) {
            blocks.remove(block);
            break;
        }
    }
    delete source;
    source = nullptr;
    readyAllBlocks();
}

void VrWaveLayer::loadMp3(const char* name)
{
    const bool streamAsked = (flags & kStreamed) != 0;
    // For MP3, dataSize is used as the file's size and becomes the buffer size when streaming was
    // not asked.
    const DWORD fileSize = dataSize;
    dataStart = 0;
    flags &= ~(kKeep | kStreamed);
    delete source;
    source = nullptr;
    decoder = new (std::nothrow) VrMp3;
    if (!decoder)
        throw NotEnoughMemoryException("VrWaveLayer-create(MP3)");
    decoder->create(name, streamAsked ? kMp3StreamBuffer : fileSize);
    for (DWORD i = 0; i < kStreamBlocks; ++i) {
        VrWaveLayerBuffer* block = newBlock(blocks, "VrWaveLayer-create()");
        block->fillFromMp3(*decoder);
        // A short block means the input ran out within the first blocks: the sound is then held
        // whole and the decoder dropped, so no feeder starts. Otherwise the feeder decodes the
        // rest and the sound counts as streamed.
        if (block->used < block->capacity) {
            if (block->used == 0)
                blocks.remove(block);
            delete decoder;
            decoder = nullptr;
            break;
        }
    }
    if (decoder) {
        flags |= kStreamed;
        startFeeder("VrWaveLayer - create(MP3 STREAM)");
    }
    readyAllBlocks();
}

void VrWaveLayer::startFeeder(const char* failureSource)
{
    // Made suspended so its priority is raised before it runs; if it fails to start, feeder stays
    // set with no handle and hasLiveFeeder is false.
    feeder = new (std::nothrow) VrThread;
    if (!feeder)
        throw NotEnoughMemoryException(failureSource);
    refillRunning = 1;
    feeder->start(waveLayerStreamThread, this, CREATE_SUSPENDED);
    if (!feeder->handle)
        return;
    SetThreadPriority(feeder->handle, THREAD_PRIORITY_HIGHEST);
    feeder->resume();
}

void VrWaveLayer::stopNow()
{
    // Clearing playing and calling finish synchronously stops the animation and notifies the
    // window now; the sound is released unless kKeep is set.
    clearPlaying();
    finish(0);
}
