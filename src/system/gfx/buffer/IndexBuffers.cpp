/*
 * Makes a shared quad index buffer on the first request for its size, fills it, and hands the same
 * one out afterwards.
 */
#include "system/gfx/buffer/IndexBuffers.h"

#include "platform/base/Singleton.h"
#include "platform/gpu/QuadIndices.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tobrik {
namespace {

using platform::INDICES_PER_QUAD;

struct Slots {
    std::array<Ref<IndexBuffer>, 16> buffers;
};

} // namespace

Ref<IndexBuffer> IndexBuffers::getIB(int indexCount) {
    indexCount = std::clamp(indexCount, INDICES_PER_QUAD, MAX_QUADS * INDICES_PER_QUAD);
    // The slot is the whole base-2 logarithm: 6 gives 2, 12 gives 3, and the upper clamp of 49152
    // gives 15, the last slot.
    auto& buffer = Singleton<Slots>::get().buffers[std::bit_width(static_cast<unsigned>(indexCount)) - 1];
    if (!buffer) {
        buffer = make<IndexBuffer>(indexCount);
        buffer->write(0, platform::quadIndices(indexCount / INDICES_PER_QUAD));
        buffer->upload();
    }
    return buffer;
}

} // namespace tobrik
