// The header checks of the tagged surface forms. A form's header is read
// ahead and judged against what the file still holds before the reader
// allocates anything, so a truncated or hostile form is refused whole.
#pragma once

#include "platform/win32_types.h"

class VrFile;

namespace vr::surface_form {

// At the position behind the tag "VrVSurface": a 40-byte header of an
// uncompressed 8-bit picture with a full table, followed in the file by
// its 256 colours and ((width + 3) & ~3) x |height| pixel bytes. The
// position is left anywhere; the caller puts it back.
bool peekHeader8(VrFile& file, SIZE_T& pixelBytes);
// Behind the tag "VrVSurface24": a 32-bit header, followed by width x
// height x 4 pixel bytes.
bool peekHeader32(VrFile& file, SIZE_T& pixelBytes);

}  // namespace vr::surface_form
