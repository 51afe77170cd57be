/*
 * Holds the longer operations of FastMem, which build on its typed reads and writes at an offset.
 */
#include "system/utils/FastMem.h"

#include <algorithm>

namespace tobrik {

// The new buffer stays selected until endByteArray. The caller must hold on to the result
// meanwhile, since the selection does not own it.
Ref<ByteArray> FastMem::beginWithNewByteArray(int len) {
    auto buffer = make<ByteArray>(Bytes(std::max(len, MIN_LENGTH)));
    beginByteArray(buffer->bytes);
    return buffer;
}

V3D FastMem::readV3DAt(int offset) {
    return {readFloatAt(offset), readFloatAt(offset + 4), readFloatAt(offset + 8)};
}

void FastMem::writeV3DAt(int offset, const V3D& value) {
    writeFloatAt(offset, value.x);
    writeFloatAt(offset + 4, value.y);
    writeFloatAt(offset + 8, value.z);
}

double FastMem::mulFloatAt(int offset, double value) {
    const double product = readFloatAt(offset) * value;
    writeFloatAt(offset, product);
    return product;
}

// The vector's w is not stored in the buffer, so ret keeps its own.
double FastMem::normalizeV3DAt(int offset, V3D* ret) {
    V3D vector = readV3DAt(offset);
    const double length = vector.length();
    writeV3DAt(offset, vector.normalize());
    if (ret) {
        ret->setTo(vector.x, vector.y, vector.z, ret->w);
    }
    return length;
}

// Shortens the caller's span, so repeated calls continue where the last one stopped. The source
// must hold at least numBytes.
void FastMem::copyByteArray(std::span<const std::uint8_t>& source, int numBytes) {
    std::ranges::copy(source.first(numBytes), at(advance(numBytes), numBytes));
    source = source.subspan(numBytes);
}

} // namespace tobrik
