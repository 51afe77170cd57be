#pragma once

#include "platform/gpu/GpuContext.h"

#include <bitset>

namespace tobrik::platform {

class GlesContext;

/// The name of an OpenGL object, which means something only while the context that made it lives.
class GlesObject {
public:
    bool isAlive() const { return static_cast<bool>(mContext); }
    unsigned name() const { return mName; }

protected:
    explicit GlesObject(GlesContext& context);
    ~GlesObject() = default;

    Weak<GlesContext> mContext;
    unsigned mName = 0;
};

class GlesTexture final : public GpuTexture, public GlesObject {
public:
    GlesTexture(GlesContext& context, int width, int height);
    ~GlesTexture() override;

    void upload(const Bitmap& picture, int level) override;
    void upload(const AtfFile& file) override;

    /// Binds the texture to the active slot.
    void bind(Sampler sampler);

private:
    void uploadDecoded(const AtfFile& file, int level);

    const int mNumLevelsInChain;
    int mNumLevels = 0;
    std::optional<Sampler> mSampler;
};

/// `Kind` is `GpuVertexBuffer` or `GpuIndexBuffer`.
template <class Kind>
class GlesBuffer final : public Kind, public GlesObject {
public:
    GlesBuffer(GlesContext& context, int numElements, int elementSize, BufferUsage usage);
    ~GlesBuffer() override;

    void upload(std::span<const std::byte> data, std::size_t offset) override;

    void bind() const;
    int numElements() const { return mNumElements; }
    int elementSize() const { return mElementSize; }

private:
    const int mNumElements;
    const int mElementSize; // bytes
};

using GlesVertexBuffer = GlesBuffer<GpuVertexBuffer>;
using GlesIndexBuffer = GlesBuffer<GpuIndexBuffer>;

class GlesProgram final : public GpuProgram, public GlesObject {
public:
    using Registers = std::array<Register, GpuContext::NUM_REGISTERS>;

    GlesProgram(GlesContext& context, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlesProgram() override;

    /// What the compiler and the linker had against the sources; empty if the program can be used.
    const std::string& error() const { return mError; }

    bool readsStream(int stream) const { return mStreams[stream]; }
    bool readsTexture(int slot) const { return mTextures[slot]; }

    void use(const Registers& vertexConstants, const Registers& fragmentConstants) const;

private:
    /// An array of registers, as far as the program uses it.
    struct Constants {
        int location = -1;
        int count = 0;
    };

    void attach(unsigned type, std::string_view source);
    void link();
    void findInputs();
    Constants findConstants(const std::string& name) const;

    std::string mError;
    std::bitset<GpuContext::NUM_STREAMS> mStreams;
    std::bitset<GpuContext::NUM_SAMPLERS> mTextures;
    Constants mVertexConstants;
    Constants mFragmentConstants;
};

} // namespace tobrik::platform
