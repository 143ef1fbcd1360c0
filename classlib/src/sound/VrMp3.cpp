// VrMp3: input buffering over the platform's MP3 decoder.
#include "vr/VrMp3.h"

#include <new>

#include "platform/files.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"

using platform::audio::Mp3Decoder;

VrMp3::VrMp3() : file(nullptr), pendingInput(0), buffer(nullptr), bufferSize(0), bytesInBuffer(0), decoder(nullptr)
{
}

VrMp3::~VrMp3() { close(); }

// A size of zero leaves any open sound untouched. Otherwise the buffer holds the smaller of size
// and the file's remaining length, its first fill is read at once and marked pending for the
// decoder, and a file read whole in that fill is closed, so a null file later means no more input.
void VrMp3::create(const char* name, DWORD size)
{
    if (size == 0)
        return;
    close();
    file = new (std::nothrow) VrFile;
    if (!file)
        throw NotEnoughMemoryException("VrMp3 - create()");
    // Read access is all a decoder needs; a sound on a read-only disc opens.
    file->openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    decoder = new (std::nothrow) Mp3Decoder;
    if (!decoder)
        throw NotEnoughMemoryException("VrMp3 - create()");
    pendingInput = 1;
    const DWORD fileSize = file->bytesLeft();
    bufferSize = size < fileSize ? size : fileSize;
    // A one-byte block for an empty file keeps buffer non-null, which rewind takes as a sign that
    // a sound was created.
    buffer = static_cast<BYTE*>(VrHeap::malloc(bufferSize ? bufferSize : 1, VrHeap::kThrow));
    bytesInBuffer = file->read(buffer, bufferSize);
    if (bytesInBuffer >= fileSize) {
        delete file;
        file = nullptr;
    }
}

void VrMp3::close()
{
    delete file;
    file = nullptr;
    VrHeap::free(buffer);
    buffer = nullptr;
    bufferSize = 0;
    bytesInBuffer = 0;
    delete decoder;
    decoder = nullptr;
}

// A fresh decoder restarts decoding; if the file was already closed, the buffer still holds the
// whole sound and is fed again.
void VrMp3::rewind()
{
    if (!buffer)
        return;
    delete decoder;
    decoder = new (std::nothrow) Mp3Decoder;
    pendingInput = 1;
    if (file) {
        file->setPosition(0);
        bytesInBuffer = file->read(buffer, bufferSize);
    }
}

// room is in bytes and each frame is four bytes, two 16-bit samples: room 4096 reads up to 1024
// frames, 4096 bytes. kNeedMore means no frames came but the decoder is still sound.
int VrMp3::decode(BYTE* destination, DWORD room, const BYTE* input, DWORD inputSize, DWORD* produced)
{
    *produced = 0;
    if (!decoder || !decoder->ok())
        return kFailed;
    if (input && inputSize)
        decoder->feed(input, inputSize);
    const std::size_t frames = decoder->read(reinterpret_cast<std::int16_t*>(destination), room / 4);
    *produced = static_cast<DWORD>(frames * 4);
    if (frames > 0)
        return kDecoded;
    return decoder->ok() ? kNeedMore : kFailed;
}
