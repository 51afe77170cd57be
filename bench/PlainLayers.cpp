/*
 * Draws one textured quad over the whole surface as often as asked, to give the cost of a plain
 * blended layer. The constructor creates and fills the program, texture and buffers once, and
 * drawFrame only binds and draws them.
 */
#include "PlainLayers.h"

#include "platform/gpu/GpuSurface.h"
#include "platform/gpu/QuadIndices.h"
#include "support/Pictures.h"

namespace tobrik::bench {
namespace {

using namespace platform;

// The corners serve twice: as they are for the texture, and stretched from 0..1 to -1..1 for the
// position, so that 0 lands on one edge of the screen and 1 on the other.
constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec2 stream0;
    varying vec2 texCoords;

    void main() {
        gl_Position = vec4(stream0 * 2.0 - 1.0, 0.0, 1.0);
        texCoords = stream0;
    })";

constexpr std::string_view FRAGMENT_SHADER = R"(
    uniform sampler2D texture0;
    varying vec2 texCoords;

    void main() {
        gl_FragColor = texture2D(texture0, texCoords);
    })";

constexpr std::array<float, 8> CORNERS{0, 0, 1, 0, 1, 1, 0, 1};

} // namespace

PlainLayers::PlainLayers(GpuSurface& surface)
    : mSurface(surface),
      mContext(*surface.context()),
      mProgram(mContext.createProgram(VERTEX_SHADER, FRAGMENT_SHADER)),
      mTexture(mContext.createTexture(surface.backBufferWidth(), surface.backBufferHeight())),
      mCorners(mContext.createVertexBuffer(VERTICES_PER_QUAD, 2, BufferUsage::STATIC_DRAW)),
      mIndices(mContext.createIndexBuffer(INDICES_PER_QUAD, BufferUsage::STATIC_DRAW)) {
    // The top byte, 0x80, is the alpha. The masks keep x and y within a byte each, so that neither
    // spills into it: x = 300 becomes 44.
    const auto pattern = [](int x, int y) { return 0x80000000 | (x & 0xFF) << 16 | (y & 0xFF); };
    mTexture->upload(*test::paintBitmap(surface.backBufferWidth(), surface.backBufferHeight(), pattern), 0);
    mCorners->upload(std::as_bytes(std::span(CORNERS)));
    const auto indices = quadIndices(1);
    mIndices->upload(std::as_bytes(std::span(indices)));
}

void PlainLayers::drawFrame(int numLayers) {
    mSurface.clear(0);
    // Set anew in each frame, because the game draws through the same context between the calls.
    mContext.setProgram(mProgram.get());
    mContext.setVertexBufferAt(0, mCorners.get(), 0, VertexFormat::FLOAT_2);
    mContext.setTextureAt(0, mTexture.get(), {.repeat = false});
    mContext.setBlendFactors(BlendFactor::SOURCE_ALPHA, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
    for (int layer = 0; layer < numLayers; ++layer) {
        mContext.drawTriangles(mIndices.get(), 0, TRIANGLES_PER_QUAD);
    }
    mSurface.present();
}

} // namespace tobrik::bench
