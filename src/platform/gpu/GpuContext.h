#pragma once

#include "platform/base/Rectangle.h"
#include "platform/gpu/GpuResources.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tobrik::platform {

enum class ProgramType { VERTEX, FRAGMENT };
enum class BlendFactor { ZERO, ONE, SOURCE_ALPHA, ONE_MINUS_SOURCE_ALPHA };

/// `BYTES_4` is four bytes that arrive as numbers from 0 to 1.
enum class VertexFormat { FLOAT_2, FLOAT_3, FLOAT_4, BYTES_4 };

constexpr int numComponents(VertexFormat format) {
    return std::array{2, 3, 4, 4}[static_cast<std::size_t>(format)];
}

/// How a texture is read. The filtering is always linear.
struct Sampler {
    bool repeat = true;   ///< else the edge is held
    bool mipmaps = false; ///< blends between mip levels, if the texture has them all

    bool operator==(const Sampler&) const = default;
};

/// The content of one constant register.
using Register = std::array<float, 4>;

/// Narrows numbers for a register or a vertex.
template <class... Numbers>
constexpr std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    return {static_cast<float>(numbers)...};
}

/// Makes GPU resources and draws with them. A lost context is replaced by a new one, so don't keep it beyond a frame.
///
/// Programs are GLSL ES 1.00, without the version and precision lines. They declare what they use of these names:
///
///     attribute vec2 stream0;              // to stream7, see setVertexBufferAt
///     uniform vec4 vertexConstants[8];     // any length up to NUM_REGISTERS, see setProgramConstants
///     uniform vec4 fragmentConstants[5];
///     uniform sampler2D texture0;          // to texture7, see setTextureAt
class GpuContext : public RefCounted {
public:
    static constexpr int NUM_STREAMS = 8;
    static constexpr int NUM_SAMPLERS = 8;
    static constexpr int NUM_REGISTERS = 16;

    virtual const std::string& driverInfo() const = 0;

    /// While this is on, every draw is checked and the driver's complaints go to the debug output.
    virtual void setErrorChecking(bool on) = 0;

    virtual Ref<GpuTexture> createTexture(int width, int height) = 0;
    virtual Ref<GpuVertexBuffer> createVertexBuffer(int numVertices, int data32PerVertex, BufferUsage usage) = 0;
    virtual Ref<GpuIndexBuffer> createIndexBuffer(int numIndices, BufferUsage usage) = 0;

    /// A source that does not compile ends the game with the compiler's message.
    virtual Ref<GpuProgram> createProgram(std::string_view vertexSource, std::string_view fragmentSource) = 0;

    // Binding keeps nothing alive, and null unbinds.
    virtual void setProgram(GpuProgram* program) = 0;
    virtual void setTextureAt(int slot, GpuTexture* texture, Sampler sampler = {}) = 0;

    /// `offset` counts 32-bit values from the start of a vertex.
    virtual void setVertexBufferAt(int stream, GpuVertexBuffer* buffer, int offset = 0,
                                   VertexFormat format = VertexFormat::FLOAT_4) = 0;

    /// Registers keep their content from program to program.
    virtual void setProgramConstants(ProgramType type, int firstRegister, std::span<const Register> values) = 0;

    virtual void setBlendFactors(BlendFactor source, BlendFactor destination) = 0;

    /// A fragment passes if it is nearer than what the buffer holds. Without a depth buffer every fragment passes.
    virtual void setDepthTest(bool on) = 0;
    virtual void setDepthWrite(bool on) = 0;

    /// Where the depths that a draw tests and writes lie in the buffer's range, 0 nearest and 1 farthest.
    virtual void setDepthRange(double nearest, double farthest) = 0;

    /// 0 if the surface has no depth buffer.
    virtual int depthBits() const = 0;
    virtual void setCulling(bool on) = 0;

    /// In pixels from the top left corner.
    virtual void setScissorRectangle(const std::optional<Rectangle>& rectangle) = 0;

    /// Draws nothing unless a program, and every stream and texture that it reads, are bound.
    virtual void drawTriangles(GpuIndexBuffer* indices, int firstIndex, int numTriangles) = 0;

    /// Hands the draws made so far to the renderer without waiting for them, so that one which draws on threads of its
    /// own works on them while the rest of the frame is being prepared.
    virtual void flush() = 0;
};

} // namespace tobrik::platform
