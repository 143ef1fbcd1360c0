/*
 * Remembers an open file and the position where a picture starts; closed files are ignored.
 */
#include "vr/VrImageReader.h"

#include "vr/VrFile.h"

VrImageReader::VrImageReader() : file(nullptr), start(0) {}

VrImageReader::~VrImageReader() = default;

void VrImageReader::attach(VrFile& f)
{
    if (!f.isOpen())
        return;
    file = &f;
    start = f.position();
}
