#pragma once

#include "platform/gles/GlesResources.h"

namespace tobrik::platform {

class GlWindow;

/// One OpenGL ES context, from its creation to its loss. Bindings reach OpenGL only at a draw, so neither uploads nor
/// the window's own drawing can disturb them.
class GlesContext final : public GpuContext {
public:
    /// For the context that is current. With `alwaysCompressed` even a software renderer gets DXT blocks as they are.
    GlesContext(GlWindow& window, bool alwaysCompressed);

    const std::string& driverInfo() const override { return mDriverInfo; }
    void setErrorChecking(bool on) override { mChecksErrors = on; }

    Ref<GpuTexture> createTexture(int width, int height) override;
    Ref<GpuVertexBuffer> createVertexBuffer(int numVertices, int data32PerVertex, BufferUsage usage) override;
    Ref<GpuIndexBuffer> createIndexBuffer(int numIndices, BufferUsage usage) override;
    Ref<GpuProgram> createProgram(std::string_view vertexSource, std::string_view fragmentSource) override;

    void setProgram(GpuProgram* program) override;
    void setTextureAt(int slot, GpuTexture* texture, Sampler sampler) override;
    void setVertexBufferAt(int stream, GpuVertexBuffer* buffer, int offset, VertexFormat format) override;
    void setProgramConstants(ProgramType type, int firstRegister, std::span<const Register> values) override;
    void setBlendFactors(BlendFactor source, BlendFactor destination) override;
    void setDepthTest(bool on) override;
    void setDepthWrite(bool on) override;
    void setDepthRange(double nearest, double farthest) override;
    int depthBits() const override { return mDepthBits; }
    void setCulling(bool on) override;
    void setScissorRectangle(const std::optional<Rectangle>& rectangle) override;
    void drawTriangles(GpuIndexBuffer* indices, int firstIndex, int numTriangles) override;
    void flush() override;

    /// Fills a back buffer of the given size, with blending and the scissor switched off.
    void beginFrame(int width, int height, std::uint32_t color);

    int numDrawCalls() const { return mNumDrawCalls; }
    bool keepsTexturesCompressed() const { return mKeepsTexturesCompressed; }
    bool takesBgra() const { return mTakesBgra; }

    /// Whether the driver has reported a reset. It may do so only once, so the answer is remembered.
    bool isLost();

private:
    struct Stream {
        Weak<GlesVertexBuffer> buffer;
        int offset = 0;
        VertexFormat format = VertexFormat::FLOAT_4;
    };

    struct Slot {
        Weak<GlesTexture> texture;
        Sampler sampler;
    };

    bool bindStreams(const GlesProgram& program) const;
    bool bindTextures(const GlesProgram& program) const;

    std::string mDriverInfo;
    bool mKeepsTexturesCompressed = false;
    bool mTakesBgra = false;
    unsigned (*mGetResetStatus)() = nullptr;
    bool mLost = false;
    bool mChecksErrors = false;
    int mDepthBits = 0;

    int mFrameHeight = 0;
    int mNumDrawCalls = 0;
    Weak<GlesProgram> mProgram;
    std::array<Stream, NUM_STREAMS> mStreams;
    std::array<Slot, NUM_SAMPLERS> mSlots;
    GlesProgram::Registers mVertexConstants{};
    GlesProgram::Registers mFragmentConstants{};
};

} // namespace tobrik::platform
