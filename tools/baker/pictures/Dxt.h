#pragma once

#include "baker/pictures/Bitmap.h"

namespace tobrik::baker {

/// Compresses the 4 by 4 texels at `corner` into 8 bytes, without their alpha.
void encodeDxt1(const Bitmap& bitmap, Point corner, uint8_t* block);

/// Compresses the 4 by 4 texels at `corner` into 16 bytes.
void encodeDxt5(const Bitmap& bitmap, Point corner, uint8_t* block);

} // namespace tobrik::baker
