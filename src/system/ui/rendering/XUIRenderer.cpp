/*
 * Keeps the quads of one element in a growing vertex buffer and draws them with a shader program
 * that all renderers share. Writing a quad changes only the buffer's own bytes and sets a flag;
 * the next draw that goes through uploads them, binds buffers, texture and program, sets the
 * constants and issues one call. Transform, colour matrix and alpha are read from the render
 * manager at that moment, so they must be in place before draw. GPU state stays set between
 * renderers unless the draw is strict.
 */
#include "system/ui/rendering/XUIRenderer.h"

#include "platform/gpu/QuadIndices.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/buffer/IndexBuffers.h"
#include "system/gfx/buffer/VertexBuffer.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/gfx/shader/Program.h"
#include "system/gfx/shader/TextureReplacers.h"
#include "system/ui/XUIManager.h"
#include "system/ui/XUtils.h"
#include "system/utils/FastMem.h"

#include <array>

namespace tobrik {
namespace {

using platform::BlendFactor;
using platform::ProgramType;
using platform::VertexFormat;
using platform::VERTICES_PER_QUAD;

// The layout is what the GPU reads: nine floats without gaps, four such vertices to a quad. The
// offsets below follow from it, but the formats in bind and the attributes in the vertex shader
// must be changed along with it.
struct Vertex {
    std::array<float, 3> position;
    std::array<float, 4> color;
    std::array<float, 2> texCoords;
};
using Quad = std::array<Vertex, VERTICES_PER_QUAD>;

// These count floats, not bytes: the stride is 9, the colour starts at 3 and the texture
// coordinates at 7.
constexpr int STRIDE = sizeof(Vertex) / sizeof(float);
constexpr int COLOR_OFFSET = offsetof(Vertex, color) / sizeof(float);
constexpr int TEX_COORDS_OFFSET = offsetof(Vertex, texCoords) / sizeof(float);

enum Stream { POSITION_STREAM, COLOR_STREAM, TEX_COORDS_STREAM };

// The registers index the constant arrays of the two shaders below, so both sides must change
// together.
constexpr int STAGE_REGISTER = 0;        // vertex: 1 / stage width, 1 / stage height, UI scale
constexpr int TRANSFORM_REGISTER = 1;    // vertex, four of them
constexpr int COLOR_MATRIX_REGISTER = 0; // fragment, four of them
constexpr int ALPHA_REGISTER = 4;        // fragment

// The vector stands left of the matrix, so each of the four registers holds one row of the
// transform. The result is scaled to stage pixels, divided by the stage size and mapped to clip
// space with y turned over. For example, x 100 at scale 2 on a stage 800 wide gives 0.25, and then
// -0.5.
constexpr std::string_view VERTEX_SOURCE = R"(
attribute vec3 stream0;
attribute vec4 stream1;
attribute vec2 stream2;
uniform vec4 vertexConstants[5];
varying vec4 color;
varying vec2 texCoords;

void main() {
    vec4 stage = vertexConstants[0];
    mat4 transform = mat4(vertexConstants[1], vertexConstants[2], vertexConstants[3], vertexConstants[4]);
    vec4 onCanvas = vec4(stream0, 1.0) * transform;
    vec2 onStage = onCanvas.xy * stage.z * stage.xy;
    gl_Position = vec4((onStage - 0.5) * vec2(2.0, -2.0), onCanvas.z * stage.z, onCanvas.w);
    color = stream1;
    texCoords = stream2;
})";

// The placeholder line becomes either nothing or the matrix product. The matrix therefore acts on
// the texel after the vertex colour, and the overall alpha comes last.
constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D texture0; // 2d,linear_TEX_PARAMS
uniform vec4 fragmentConstants[5];
varying vec4 color;
varying vec2 texCoords;

void main() {
    vec4 texel = texture2D(texture0, texCoords) * color;
    _APPLY_COLOR_MATRIX
    gl_FragColor = vec4(texel.rgb, texel.a * fragmentConstants[4].x);
})";

/// What all renderers share. Most quads, and the largest, have no colour matrix, so they get a variant without one.
struct SharedProgram {
    const TextureReplacers plain{Replacer{{"_APPLY_COLOR_MATRIX", ""}}};
    const TextureReplacers tinted{Replacer{
        {"_APPLY_COLOR_MATRIX",
         "texel *= mat4(fragmentConstants[0], fragmentConstants[1], fragmentConstants[2], fragmentConstants[3]);"}}};
    const Ref<Program> program = make<Program>(VertexShader{VERTEX_SOURCE}, FragmentShader{FRAGMENT_SOURCE});
};

// Asked for on each use rather than kept; a GPU context must exist by then.
platform::GpuContext& context() {
    return *RenderManager::getInstance().getGPUContext();
}

} // namespace

const int XUIRenderer::MAX_QUADS = IndexBuffers::MAX_QUADS;

XUIRenderer::XUIRenderer(Ref<Texture2D> texture) : mTexture(std::move(texture)) {
    increaseSize();
}

// Compares the GPU textures, so two different Texture2D objects can match. A renderer without a
// texture matches none, not even another one without.
bool XUIRenderer::match(const XUIRenderer* other) const {
    return other && mTexture && other->mTexture && mTexture->getGPUTexture() == other->mTexture->getGPUTexture();
}

// The vertex buffer has to grow in step with mNumQuads, and the index buffer is fetched anew to
// cover the new count. On the constructor's call there is no vertex buffer yet, so one is made for
// 128 quads.
void XUIRenderer::increaseSize() {
    if (mNumQuads >= MAX_QUADS) {
        return;
    }
    mNumQuads *= 2;
    if (mVertexBuffer) {
        mVertexBuffer->increaseSize();
    } else {
        mVertexBuffer = make<VertexBuffer>(mNumQuads * VERTICES_PER_QUAD, STRIDE, VertexBuffer::Usage::DYNAMIC_DRAW);
    }
    mIndexBuffer = IndexBuffers::getIB(mNumQuads * platform::INDICES_PER_QUAD);
}

void XUIRenderer::setQuad(int index, const Rectangle& rect, const Rectangle& texCoords, std::uint32_t color,
                          double alpha) {
    setQuadData(index, rect.left(), rect.top(), rect.right(), rect.bottom(), texCoords.left(), texCoords.top(),
                texCoords.right(), texCoords.bottom(), color, alpha);
}

void XUIRenderer::setQuadData(int index, double left, double top, double right, double bottom, double texLeft,
                              double texTop, double texRight, double texBottom, std::uint32_t color, double alpha) {
    if (index < 0 || index >= MAX_QUADS) {
        return;
    }
    mMaxNumQuads = std::max(mMaxNumQuads, index + 1);
    mInvalidateVB = true;
    // Ends because the index is below MAX_QUADS, the one point at which increaseSize stops
    // doubling. Index 200 at a capacity of 128 takes one step, to 256.
    while (index >= mNumQuads) {
        increaseSize();
    }
    const XUtils::Channels tint = XUtils::channelsOf(color);
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{{x, y, 0}, {float(tint.red), float(tint.green), float(tint.blue), float(alpha)}, {u, v}};
    };
    // The offset is in bytes. The corners run from the top left by way of the top right, an order
    // that the shared indices rely on to form two triangles.
    mVertexBuffer->write(index * sizeof(Quad),
                         Quad{corner(left, top, texLeft, texTop), corner(right, top, texRight, texTop),
                              corner(right, bottom, texRight, texBottom), corner(left, bottom, texLeft, texBottom)});
}

// Clamping to the capacity keeps draw inside the buffer. Lowering the count erases nothing: quads
// above it stay in the buffer and show again if the count is raised.
void XUIRenderer::setMaxQuadIndex(int count) {
    mMaxNumQuads = std::clamp(count, 0, mNumQuads);
}

// Zeroes every float of the quad, so its four corners coincide and cover no pixel. The count in
// use stays as it is, and so does mInvalidateVB: the change waits for updateVB or for a draw after
// another quad was written.
void XUIRenderer::hideQuad(int index) {
    if (index < 0 || index >= mNumQuads) {
        return;
    }
    FastMem::beginByteArray(mVertexBuffer->byteArray());
    for (std::size_t offset = 0; offset < sizeof(Quad); offset += sizeof(float)) {
        FastMem::writeFloatAt(static_cast<int>(index * sizeof(Quad) + offset), 0);
    }
    FastMem::endByteArray();
}

void XUIRenderer::updateVB() {
    mVertexBuffer->upload();
}

void XUIRenderer::draw(bool strict) {
    // Leaves before the flag is cleared, so quads written while the texture is still loading are
    // uploaded by the first draw after it is ready.
    if (mMaxNumQuads == 0 || !mTexture || !mTexture->ready()) {
        return;
    }
    if (std::exchange(mInvalidateVB, false)) {
        updateVB();
    }
    bind();
    if (strict) {
        setUpState();
    }
    setConstants();
    // The count is in triangles, two to a quad.
    context().drawTriangles(mIndexBuffer->gpuIndexBuffer(), 0, 2 * mMaxNumQuads);
    if (strict) {
        unbind();
    }
}

void XUIRenderer::setUpState() {
    context().setDepthTest(false);
    context().setCulling(false);
    context().setBlendFactors(BlendFactor::SOURCE_ALPHA, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
}

void XUIRenderer::unbind() {
    context().setProgram(nullptr);
    context().setVertexBufferAt(COLOR_STREAM, nullptr);
    context().setVertexBufferAt(TEX_COORDS_STREAM, nullptr);
}

void XUIRenderer::bind() {
    platform::GpuVertexBuffer* const vertices = mVertexBuffer->gpuVertexBuffer();
    context().setVertexBufferAt(POSITION_STREAM, vertices, 0, VertexFormat::FLOAT_3);
    context().setVertexBufferAt(COLOR_STREAM, vertices, COLOR_OFFSET, VertexFormat::FLOAT_4);
    context().setVertexBufferAt(TEX_COORDS_STREAM, vertices, TEX_COORDS_OFFSET, VertexFormat::FLOAT_2);

    RenderManager& manager = RenderManager::getInstance();
    manager.setTexture(0, mTexture->getGPUTexture());
    const SharedProgram& shared = Singleton<SharedProgram>::get();
    // A colour matrix equal to a default-built one selects the variant that skips the
    // multiplication.
    const TextureReplacers& replacers = manager.getColorMatrix() == M3D() ? shared.plain : shared.tinted;
    shared.program->apply(context(), replacers.forFormat(mTexture->getFormat()));
}

void XUIRenderer::setConstants() const {
    RenderManager& manager = RenderManager::getInstance();
    RenderManager::setVertexConstants(STAGE_REGISTER, 1.0 / manager.getScreenWidth(), 1.0 / manager.getScreenHeight(),
                                      XUIManager::getInstance().scale(), 0);
    manager.setProgramConstantsFromM3D(ProgramType::VERTEX, TRANSFORM_REGISTER, manager.getTranslationMatrix());
    manager.setProgramConstantsFromM3D(ProgramType::FRAGMENT, COLOR_MATRIX_REGISTER, manager.getColorMatrix());
    RenderManager::setFragmentConstants(ALPHA_REGISTER, manager.getAlpha(), 1, 1, 1);
}

// The vertex buffer was made here and is killed; the index buffer came from IndexBuffers, so only
// the reference is dropped. With the count at 0, draw returns before it touches either.
void XUIRenderer::onDispose() {
    mVertexBuffer = kill(mVertexBuffer);
    mIndexBuffer = nullptr;
    mMaxNumQuads = 0;
    BaseObject::onDispose();
}

} // namespace tobrik
