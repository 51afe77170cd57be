/*
 * Records the program, textures, vertex streams and constants that the renderer sets, and hands
 * them to OpenGL when `drawTriangles` runs. Blending, depth, culling and the scissor go to OpenGL
 * at once. `beginFrame` has to come before the frame's scissor rectangles, because it supplies the
 * height that they are flipped with. The constructor queries the driver, so a context must be
 * current by then. Resources are held weakly, and a draw that lacks one it needs is skipped.
 */
#include "platform/gles/GlesContext.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "platform/gles/GlWindow.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cassert>

namespace tobrik::platform {
namespace {

constexpr int VALUE_SIZE = 4; // bytes

constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};

// `glGetString` returns null on failure, from which no view may be made.
std::string_view glText(GLenum name) {
    const auto* const text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// The spaces around both texts make only whole names match, at the ends of the list too; a longer
// name that merely starts with this one does not count.
bool hasExtension(std::string_view name) {
    return fmt::format(" {} ", glText(GL_EXTENSIONS)).find(fmt::format(" {} ", name)) != std::string::npos;
}

bool isSoftwareRenderer() {
    return std::ranges::any_of(SOFTWARE_RENDERERS,
                               [](const char* name) { return glText(GL_RENDERER).find(name) != std::string::npos; });
}

void setSwitch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// The enumerator's value is the index, so the table must keep the order of `BlendFactor`.
GLenum glFactor(BlendFactor factor) {
    constexpr std::array<GLenum, 4> FACTORS{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<std::size_t>(factor)];
}

// While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* asPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

/// A resource of an earlier context counts as none: its name may by now belong to something else.
template <class Object, class Resource>
Object* living(Resource* resource) {
    auto* const object = static_cast<Object*>(resource);
    return object && object->isAlive() ? object : nullptr;
}

} // namespace

GlesContext::GlesContext(GlWindow& window, bool alwaysCompressed)
    : mDriverInfo(fmt::format("{}, {}", glText(GL_VERSION), glText(GL_RENDERER))),
      // A software renderer would decode the blocks anew for every pixel that it draws.
      mKeepsTexturesCompressed(hasExtension("GL_EXT_texture_compression_s3tc") &&
                               (alwaysCompressed || !isSoftwareRenderer())),
      mTakesBgra(hasExtension("GL_EXT_texture_format_BGRA8888")) {
    // KHR is tried first, and EXT only if that gave no function. With neither, the pointer stays
    // null and `isLost` has nothing to ask.
    for (const std::string suffix : {"KHR", "EXT"}) {
        if (!mGetResetStatus && hasExtension("GL_" + suffix + "_robustness")) {
            const std::string name = "glGetGraphicsResetStatus" + suffix;
            mGetResetStatus = reinterpret_cast<decltype(mGetResetStatus)>(window.getProcAddress(name.c_str()));
        }
    }
    glDisable(GL_DITHER);
    glGetIntegerv(GL_DEPTH_BITS, &mDepthBits);
}

Ref<GpuTexture> GlesContext::createTexture(int width, int height) {
    return make<GlesTexture>(*this, width, height);
}

Ref<GpuVertexBuffer> GlesContext::createVertexBuffer(int numVertices, int data32PerVertex, BufferUsage usage) {
    // The size is passed on in bytes: 5 values per vertex make 20.
    return make<GlesVertexBuffer>(*this, numVertices, data32PerVertex * VALUE_SIZE, usage);
}

Ref<GpuIndexBuffer> GlesContext::createIndexBuffer(int numIndices, BufferUsage usage) {
    return make<GlesIndexBuffer>(*this, numIndices, int{sizeof(std::uint16_t)}, usage);
}

Ref<GpuProgram> GlesContext::createProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    auto program = make<GlesProgram>(*this, vertexSource, fragmentSource);
    // On a lost context a shader can fail through no fault of its own, so only a failure on a
    // living one ends the game. The program is returned either way, and `drawTriangles` passes
    // over one with an error.
    if (!program->error().empty() && !isLost()) {
        Platform::get().application().fail("The graphics driver rejected a shader:\n" + program->error());
    }
    return program;
}

void GlesContext::setProgram(GpuProgram* program) {
    mProgram = living<GlesProgram>(program);
}

void GlesContext::setTextureAt(int slot, GpuTexture* texture, Sampler sampler) {
    mSlots[slot] = {living<GlesTexture>(texture), sampler};
}

void GlesContext::setVertexBufferAt(int stream, GpuVertexBuffer* buffer, int offset, VertexFormat format) {
    mStreams[stream] = {living<GlesVertexBuffer>(buffer), offset, format};
}

void GlesContext::setProgramConstants(ProgramType type, int firstRegister, std::span<const Register> values) {
    auto& registers = type == ProgramType::VERTEX ? mVertexConstants : mFragmentConstants;
    // Registers outside the given span keep their earlier values, since constants last from draw
    // to draw.
    assert(firstRegister >= 0 && firstRegister + values.size() <= registers.size());
    std::ranges::copy(values, registers.begin() + firstRegister);
}

void GlesContext::setBlendFactors(BlendFactor source, BlendFactor destination) {
    // ONE and ZERO just replace what is there, which is the same as no blending.
    setSwitch(GL_BLEND, source != BlendFactor::ONE || destination != BlendFactor::ZERO);
    glBlendFunc(glFactor(source), glFactor(destination));
}

void GlesContext::setDepthTest(bool on) {
    setSwitch(GL_DEPTH_TEST, on);
}

void GlesContext::setDepthWrite(bool on) {
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlesContext::setDepthRange(double nearest, double farthest) {
    glDepthRangef(static_cast<float>(nearest), static_cast<float>(farthest));
}

void GlesContext::setCulling(bool on) {
    setSwitch(GL_CULL_FACE, on);
}

void GlesContext::setScissorRectangle(const std::optional<Rectangle>& rectangle) {
    setSwitch(GL_SCISSOR_TEST, rectangle.has_value());
    if (rectangle) {
        // The edges are rounded, not the size, so rectangles that share an edge still meet. OpenGL
        // counts rows from the bottom: in a frame 720 high, top 10 and bottom 60 become y 660 and
        // height 50. A negative size would be an OpenGL error, hence the zero.
        const auto pixel = [](double edge) { return int{toInt<std::int16_t>(roundHalfUp(edge))}; };
        const int left = pixel(rectangle->left());
        const int bottom = pixel(rectangle->bottom());
        glScissor(left, mFrameHeight - bottom, std::max(pixel(rectangle->right()) - left, 0),
                  std::max(bottom - pixel(rectangle->top()), 0));
    }
}

void GlesContext::drawTriangles(GpuIndexBuffer* indices, int firstIndex, int numTriangles) {
    const auto* const buffer = living<GlesIndexBuffer>(indices);
    // The bind calls come last because they already change OpenGL's state. A skipped draw is not
    // counted in `mNumDrawCalls`.
    if (!buffer || !mProgram || !mProgram->error().empty() || !bindStreams(*mProgram) || !bindTextures(*mProgram)) {
        return;
    }
    assert(firstIndex + numTriangles * 3 <= buffer->numElements());
    mProgram->use(mVertexConstants, mFragmentConstants);
    buffer->bind();
    glDrawElements(GL_TRIANGLES, numTriangles * 3, GL_UNSIGNED_SHORT, asPointer(firstIndex * sizeof(std::uint16_t)));
    ++mNumDrawCalls;

    // Asking for errors can make the driver wait, so it is done on request. The error may stem
    // from a call before this draw.
    if (const GLenum error = mChecksErrors ? glGetError() : GL_NO_ERROR; error != GL_NO_ERROR) {
        Platform::get().application().trace(fmt::format("OpenGL error {:#06x}", error));
    }
}

void GlesContext::flush() {
    glFlush();
}

void GlesContext::beginFrame(int width, int height, std::uint32_t color) {
    mFrameHeight = height;
    mNumDrawCalls = 0;
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor, so one left from the last frame would spare part of the buffer.
    setScissorRectangle({});
    setBlendFactors(BlendFactor::ONE, BlendFactor::ZERO);
    // Red is in bits 16 to 23: 0xFF8000 gives 1, about 0.5 and 0.
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
    glClearColor(channel(16), channel(8), channel(0), 1);
    glDepthMask(GL_TRUE); // else the depth would not be cleared
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GlesContext::isLost() {
    // Once the loss is known, the driver is not asked again.
    mLost = mLost || (mGetResetStatus && mGetResetStatus() != GL_NO_ERROR);
    return mLost;
}

bool GlesContext::bindStreams(const GlesProgram& program) const {
    for (int index = 0; index < NUM_STREAMS; ++index) {
        const auto& [buffer, offset, format] = mStreams[index];
        // A stream that the program does not read is switched off, so that no stale pointer takes
        // part in the draw.
        if (!program.readsStream(index)) {
            glDisableVertexAttribArray(index);
        } else if (buffer) {
            // Bytes are normalised, so 255 reaches the shader as 1; floats pass unchanged.
            const bool isBytes = format == VertexFormat::BYTES_4;
            // `glVertexAttribPointer` records the buffer bound at that moment, so this must come
            // first. The offset counts 32-bit values: 3 means 12 bytes.
            buffer->bind();
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, numComponents(format), isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                                  buffer->elementSize(), asPointer(offset * VALUE_SIZE));
        } else {
            return false;
        }
    }
    return true;
}

bool GlesContext::bindTextures(const GlesProgram& program) const {
    for (int index = 0; index < NUM_SAMPLERS; ++index) {
        if (program.readsTexture(index)) {
            const auto& [texture, sampler] = mSlots[index];
            if (!texture) {
                return false;
            }
            // The unit has to be chosen first, as a texture is bound to the active one.
            glActiveTexture(GL_TEXTURE0 + index);
            texture->bind(sampler);
        }
    }
    return true;
}

} // namespace tobrik::platform
