#pragma once

#include "system/gfx/buffer/IndexBuffer.h"

namespace tobrik {

/// The index buffers for drawing quads, one for each size, shared by all renderers for the whole run.
class IndexBuffers final {
public:
    static constexpr int MAX_QUADS = 8192;

    /// Ask for six indices a quad, and for a power of two of quads up to `MAX_QUADS`: counts with the same whole
    /// logarithm share the buffer that was asked for first.
    static Ref<IndexBuffer> getIB(int indexCount);
};

} // namespace tobrik
