#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <span>

namespace tobrik::platform {

class AtfFile;
class Bitmap;

enum class TextureFormat {
    BGRA,            ///< 32 bits a texel
    COMPRESSED,      ///< DXT1, without alpha
    COMPRESSED_ALPHA ///< DXT5
};

enum class BufferUsage { STATIC_DRAW, DYNAMIC_DRAW };

// What a GpuContext hands out. Each is released with its last owner, and may outlive its context or the whole platform:
// from then on it does nothing, and binding it binds nothing.

class GpuTexture : public RefCounted {
public:
    /// Fills one mip level from a picture of that level's size.
    virtual void upload(const Bitmap& picture, int level = 0) = 0;

    /// Fills every level that the file holds.
    virtual void upload(const AtfFile& file) = 0;
};

/// Vertices or indices.
class GpuBuffer : public RefCounted {
public:
    /// Copies bytes to a byte offset, as far as they fit.
    virtual void upload(std::span<const std::byte> data, std::size_t offset = 0) = 0;
};

class GpuVertexBuffer : public GpuBuffer {};

/// Indices have 16 bits.
class GpuIndexBuffer : public GpuBuffer {};

class GpuProgram : public RefCounted {};

} // namespace tobrik::platform
