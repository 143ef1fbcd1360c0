// Internal to platform/gdi: a packed DIB (header, colour table, pixels in
// one block, as bitmap resources hold them) turned into a bitmap. Bounded by
// the block's size: a block that does not hold what its header describes
// gives null.
#pragma once

#include <cstddef>
#include <memory>

#include "objects.h"

namespace platform::gdi {

// 1, 4 and 8-bit pictures become 8-bit bitmaps with their table; 24 and 32
// become 32-bit ones. Only uncompressed pictures (BI_RGB, or BI_BITFIELDS
// with 32 bits and the standard masks).
std::shared_ptr<Bitmap> bitmapFromPackedDib(const void* data, std::size_t size);

} // namespace platform::gdi
