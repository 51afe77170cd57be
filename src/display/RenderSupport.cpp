#include "display/RenderSupport.h"

#include "display/Texture.h"
#include "display/TexturePage.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/gpu/QuadIndices.h"

namespace tobrik::display {
namespace {

using namespace platform;

constexpr int MAX_QUADS = 16384; // as many as 16-bit indices reach

constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec2 stream0; // position in pixels
    attribute vec2 stream1; // texture coordinates
    attribute vec4 stream2; // colour offset and alpha
    uniform vec4 vertexConstants[1]; // scale and shift from pixels to clip space
    varying vec2 texCoords;
    varying vec4 tint;

    void main() {
        gl_Position = vec4(stream0 * vertexConstants[0].xy + vertexConstants[0].zw, 0.0, 1.0);
        texCoords = stream1;
        tint = stream2;
    })";

constexpr std::string_view FRAGMENT_SHADER = R"(
    uniform sampler2D texture0;
    varying vec2 texCoords;
    varying vec4 tint;

    void main() {
        vec4 texel = texture2D(texture0, texCoords);
        gl_FragColor = vec4(texel.rgb + tint.rgb, texel.a * tint.a);
    })";

// Most batches have no tint at all, and a software renderer pays for one at every pixel.
constexpr std::string_view PLAIN_FRAGMENT_SHADER = R"(
    uniform sampler2D texture0;
    varying vec2 texCoords;

    void main() {
        gl_FragColor = texture2D(texture0, texCoords);
    })";

Rectangle rectangleOf(const Patch& patch) {
    return {patch.left, patch.top, patch.right - patch.left, patch.bottom - patch.top};
}

} // namespace

void RenderSupport::beginFrame(GpuSurface& surface, const Rectangle& view) {
    if (mContext != surface.context()) {
        mContext = surface.context();
        createResources();
    }
    mSurfaceSize.x = surface.backBufferWidth();
    mSurfaceSize.y = surface.backBufferHeight();
    mView = view;
    mTransform = {.tx = view.x, .ty = view.y};
    mContext->setDepthTest(false);
    mContext->setCulling(false);
    mContext->setScissorRectangle(view);
}

void RenderSupport::endFrame() {
    finishQuadBatch();
    mContext->setScissorRectangle({});
}

void RenderSupport::batchQuad(const Texture& texture, const Transform& placement, Tint tint) {
    batchPatch(texture, {}, placement, colorOf(tint));
}

void RenderSupport::batchVisiblePatches(Texture& texture, const Transform& placement, Tint tint) {
    // Where a corner of one patch meets the edge of another, only an upright edge is sure to leave no crack.
    if (placement.b != 0 || placement.c != 0) {
        batchQuad(texture, placement, tint);
    } else if (isInView(placement.boundsOf(rectangleOf({})))) {
        const Color color = colorOf(tint);
        for (const Patch& patch : texture.visiblePatches()) {
            batchPatch(texture, patch, placement, color);
        }
    }
}

void RenderSupport::finishQuadBatch() {
    const int numQuads = static_cast<int>(mQuads.size());
    if (numQuads == 0) {
        return;
    }
    // Batches go round the buffer, so that an upload seldom has to wait for a draw that still reads its place.
    if (mNextQuad + numQuads > MAX_QUADS) {
        mNextQuad = 0;
    }
    mVertexBuffer->upload(std::as_bytes(std::span(mQuads)), mNextQuad * sizeof(mQuads[0]));

    const Register toClipSpace = floats(2 / mSurfaceSize.x, -2 / mSurfaceSize.y, -1, 1);
    GpuContext& context = *mContext;
    context.setProgram(std::exchange(mIsTinted, false) ? mProgram.get() : mPlainProgram.get());
    context.setProgramConstants(ProgramType::VERTEX, 0, {&toClipSpace, 1});
    context.setVertexBufferAt(0, mVertexBuffer.get(), 0, VertexFormat::FLOAT_2);
    context.setVertexBufferAt(1, mVertexBuffer.get(), 2, VertexFormat::FLOAT_2);
    context.setVertexBufferAt(2, mVertexBuffer.get(), 4, VertexFormat::BYTES_4);
    context.setTextureAt(0, mPage->gpuTexture(context), {.repeat = false});
    context.setBlendFactors(BlendFactor::SOURCE_ALPHA, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
    context.drawTriangles(mIndexBuffer.get(), mNextQuad * INDICES_PER_QUAD, numQuads * TRIANGLES_PER_QUAD);

    mNextQuad += numQuads;
    mQuads.clear();
    mPage = nullptr;
}

RenderSupport::Color RenderSupport::colorOf(Tint tint) {
    const auto byte = [](std::uint32_t value) { return static_cast<std::uint8_t>(value); };
    const auto alpha = static_cast<std::uint32_t>(tint.alpha * 255 + 0.5);
    return {byte(tint.colorOffset >> 16), byte(tint.colorOffset >> 8), byte(tint.colorOffset), byte(alpha)};
}

void RenderSupport::createResources() {
    mQuads.reserve(MAX_QUADS);
    mProgram = mContext->createProgram(VERTEX_SHADER, FRAGMENT_SHADER);
    mPlainProgram = mContext->createProgram(VERTEX_SHADER, PLAIN_FRAGMENT_SHADER);
    mVertexBuffer = mContext->createVertexBuffer(MAX_QUADS * VERTICES_PER_QUAD, sizeof(Vertex) / sizeof(float),
                                                 BufferUsage::DYNAMIC_DRAW);
    const auto indices = quadIndices(MAX_QUADS);
    mIndexBuffer = mContext->createIndexBuffer(MAX_QUADS * INDICES_PER_QUAD, BufferUsage::STATIC_DRAW);
    mIndexBuffer->upload(std::as_bytes(std::span(indices)));
}

bool RenderSupport::isInView(const Rectangle& bounds) const {
    return bounds.right() > mView.left() && bounds.left() < mView.right() && bounds.bottom() > mView.top() &&
           bounds.top() < mView.bottom();
}

void RenderSupport::batchPatch(const Texture& texture, const Patch& patch, const Transform& placement, Color color) {
    if (!isInView(placement.boundsOf(rectangleOf(patch)))) {
        return;
    }
    if (mPage != &texture.page() || mQuads.size() == MAX_QUADS) {
        finishQuadBatch();
        mPage = &texture.page();
    }
    mIsTinted = mIsTinted || color != Color{0, 0, 0, 255};
    const Rectangle& texCoords = texture.texCoords();
    const auto vertex = [&](double x, double y) {
        const Point position = placement.apply({x, y});
        return Vertex{static_cast<float>(position.x), static_cast<float>(position.y),
                      static_cast<float>(texCoords.x + x * texCoords.width),
                      static_cast<float>(texCoords.y + y * texCoords.height), color};
    };
    mQuads.push_back({vertex(patch.left, patch.top), vertex(patch.right, patch.top), vertex(patch.right, patch.bottom),
                      vertex(patch.left, patch.bottom)});
}

} // namespace tobrik::display
