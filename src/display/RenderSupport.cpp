#include "display/RenderSupport.h"

#include "display/Texture.h"
#include "display/TexturePage.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/gpu/QuadIndices.h"

#include <algorithm>

namespace tobrik::display {
namespace {

using namespace platform;

constexpr int MAX_QUADS = 16384; // as many as 16-bit indices reach

// Two steps of a 16-bit buffer apart, so that rounding never gives two pictures one depth.
constexpr int LEAST_DEPTH_BITS = 16;
constexpr double DEPTH_STEP = 0x1p-15;
constexpr int MAX_DEPTHS = 32767; // beyond it, pictures share the nearest

constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec3 stream0; // position in pixels, and depth
    attribute vec2 stream1; // texture coordinates
    attribute vec4 stream2; // colour offset and alpha
    uniform vec4 vertexConstants[1]; // scale and shift from pixels to clip space
    varying vec2 texCoords;
    varying vec4 tint;

    void main() {
        gl_Position = vec4(stream0.xy * vertexConstants[0].xy + vertexConstants[0].zw, stream0.z, 1.0);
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

constexpr std::array<std::uint8_t, 4> UNTINTED{0, 0, 0, 255};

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
    if (mPass != Pass::ONLY) {
        mContext->setDepthTest(false);
        mContext->setDepthWrite(true);
        mPass = Pass::ONLY;
    }
    mNumDepths = 0;
    mContext->setScissorRectangle({});
}

bool RenderSupport::beginOpaquePass() {
    if (mContext->depthBits() < LEAST_DEPTH_BITS) {
        return false;
    }
    finishQuadBatch();
    mPass = Pass::OPAQUE;
    mNumDepths = 0;
    mContext->setDepthTest(true);
    mContext->setDepthWrite(true);
    return true;
}

void RenderSupport::beginBlendedPass() {
    finishQuadBatch();
    // A software renderer shades the opaque pass on its threads while this one walks the tree again. More flushes cost
    // more than they gain: each starts the renderer's work on every tile anew.
    mContext->flush();
    mPass = Pass::BLENDED;
    mNumDepths = 0;
    mContext->setDepthWrite(false);
}

bool RenderSupport::beginOwnDraw() {
    const double depth = nextDepth();
    if (mPass == Pass::OPAQUE) {
        return false;
    }
    finishQuadBatch();
    if (mPass == Pass::BLENDED) {
        const double level = (depth + 1) / 2;
        mContext->setDepthRange(level, level);
    }
    return true;
}

void RenderSupport::endOwnDraw() {
    if (mPass == Pass::BLENDED) {
        mContext->setDepthRange(0, 1);
    }
}

void RenderSupport::batchQuad(const Texture& texture, const Transform& placement, Tint tint) {
    const double depth = nextDepth();
    if (mPass != Pass::OPAQUE) {
        batchPatch(texture, {}, placement, colorOf(tint), depth);
    }
}

void RenderSupport::batchVisiblePatches(Texture& texture, const Transform& placement, Tint tint) {
    const double depth = nextDepth();
    // Where a corner of one patch meets the edge of another, only an upright edge is sure to leave no crack. A turned
    // picture is drawn as one patch, which still leaves out the empty margins around it.
    if (placement.b != 0 || placement.c != 0) {
        if (mPass != Pass::OPAQUE) {
            batchPatch(texture, texture.visiblePatches().bounds, placement, colorOf(tint), depth);
        }
        return;
    }
    if (!isInView(placement.boundsOf(rectangleOf({})))) {
        return;
    }
    const Color color = colorOf(tint);
    const Patches& patches = texture.visiblePatches();
    if (mPass == Pass::BLENDED && color == UNTINTED) {
        // The opaque pass has drawn the opaque patches, so only what lies outside them is left.
        for (const Patch& patch : patches.rest) {
            batchPatch(texture, patch, placement, color, depth);
        }
    } else if (mPass != Pass::OPAQUE) {
        for (const Patch& patch : patches.all) {
            batchPatch(texture, patch, placement, color, depth);
        }
    } else if (color == UNTINTED) {
        // A tinted picture waits for the second pass, so that the first needs only one shader, which the scenery has
        // ready from its first frame on: a driver may take a while over a new one.
        for (const Patch& patch : patches.opaque) {
            batchPatch(texture, patch, placement, color, depth);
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
    const bool isOpaque = mPass == Pass::OPAQUE;
    if (isOpaque) {
        std::ranges::reverse(mQuads); // nearest first
    }
    mVertexBuffer->upload(std::as_bytes(std::span(mQuads)), mNextQuad * sizeof(mQuads[0]));

    const Register toClipSpace = floats(2 / mSurfaceSize.x, -2 / mSurfaceSize.y, -1, 1);
    GpuContext& context = *mContext;
    context.setProgram(std::exchange(mIsTinted, false) ? mProgram.get() : mPlainProgram.get());
    context.setProgramConstants(ProgramType::VERTEX, 0, {&toClipSpace, 1});
    context.setVertexBufferAt(0, mVertexBuffer.get(), 0, VertexFormat::FLOAT_3);
    context.setVertexBufferAt(1, mVertexBuffer.get(), 3, VertexFormat::FLOAT_2);
    context.setVertexBufferAt(2, mVertexBuffer.get(), 5, VertexFormat::BYTES_4);
    context.setTextureAt(0, mPage->gpuTexture(context), {.repeat = false});
    if (isOpaque) {
        context.setBlendFactors(BlendFactor::ONE, BlendFactor::ZERO);
    } else {
        context.setBlendFactors(BlendFactor::SOURCE_ALPHA, BlendFactor::ONE_MINUS_SOURCE_ALPHA);
    }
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

// In clip space, from just nearer than the cleared buffer onwards, one step for each picture in the order of drawing.
double RenderSupport::nextDepth() {
    mNumDepths = std::min(mNumDepths + 1, MAX_DEPTHS);
    return 1 - 2 * DEPTH_STEP * mNumDepths;
}

bool RenderSupport::isInView(const Rectangle& bounds) const {
    return bounds.right() > mView.left() && bounds.left() < mView.right() && bounds.bottom() > mView.top() &&
           bounds.top() < mView.bottom();
}

void RenderSupport::batchPatch(const Texture& texture, const Patch& patch, const Transform& placement, Color color,
                               double depth) {
    if (!isInView(placement.boundsOf(rectangleOf(patch)))) {
        return;
    }
    if (mPage != &texture.page() || mQuads.size() == MAX_QUADS) {
        finishQuadBatch();
        mPage = &texture.page();
    }
    mIsTinted = mIsTinted || color != UNTINTED;
    const Rectangle& texCoords = texture.texCoords();
    const auto vertex = [&](double x, double y) {
        const Point position = placement.apply({x, y});
        return Vertex{static_cast<float>(position.x),
                      static_cast<float>(position.y),
                      static_cast<float>(depth),
                      static_cast<float>(texCoords.x + x * texCoords.width),
                      static_cast<float>(texCoords.y + y * texCoords.height),
                      color};
    };
    mQuads.push_back({vertex(patch.left, patch.top), vertex(patch.right, patch.top), vertex(patch.right, patch.bottom),
                      vertex(patch.left, patch.bottom)});
}

} // namespace tobrik::display
