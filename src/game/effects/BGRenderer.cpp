#include "game/effects/BGRenderer.h"

#include "display/Host.h"
#include "game/effects/EffectPass.h"
#include "platform/gpu/QuadIndices.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/buffer/IndexBuffers.h"
#include "system/gfx/buffer/VertexBuffer.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/gfx/shader/Program.h"
#include "system/utils/Utils.h"

#include <numbers>

namespace tobrik {
namespace {

constexpr int STRIDE = 5;                  // floats: x, y, z, u, v
constexpr double HALF_WIDTH = 1.1;         // clip units
constexpr double RIPPLE_RATE = 0.005;      // radians a millisecond
constexpr double RIPPLE_FREQUENCY = 60;    // radians over the picture's height
constexpr double RIPPLE_AMPLITUDE = 0.005; // of the picture's width

constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec3 stream0; // position
    attribute vec2 stream1; // texture coordinates
    uniform vec4 vertexConstants[2]; // vertical offset, phase, frequency; the view's scale and centre in the window
    varying vec2 texCoords;
    varying float wave;

    void main() {
        vec2 inView = vec2(stream0.x, stream0.y + vertexConstants[0].x);
        gl_Position = vec4(inView * vertexConstants[1].xy + vertexConstants[1].zw, 0.0, 1.0);
        texCoords = stream1;
        wave = vertexConstants[0].z * stream1.y + vertexConstants[0].y;
    })";

constexpr std::string_view FRAGMENT_SHADER = R"(
    uniform sampler2D texture0; // 2d,linear_TEX_PARAMS
    uniform vec4 fragmentConstants[1]; // amplitude
    varying vec2 texCoords;
    varying float wave;

    void main() {
        gl_FragColor = texture2D(texture0, texCoords + vec2(fragmentConstants[0].x * sin(wave), 0.0));
    })";

// Where the world is drawn: a band across the middle of a window narrower than 4:3, else the whole window.
Rectangle worldView() {
    if (const display::Host* const host = display::Host::current()) {
        return host->viewPort();
    }
    const RenderManager& renderManager = RenderManager::getInstance();
    return {0, 0, static_cast<double>(renderManager.getScreenWidth()),
            static_cast<double>(renderManager.getScreenHeight())};
}

} // namespace

BGRenderer::BGRenderer()
    : mProgram(make<Program>(VertexShader{VERTEX_SHADER}, FragmentShader{FRAGMENT_SHADER})),
      mVertexBuffer(make<VertexBuffer>(platform::VERTICES_PER_QUAD, STRIDE)),
      mIndexBuffer(IndexBuffers::getIB(platform::INDICES_PER_QUAD)) {
    const Rectangle view = worldView();
    const double halfHeight = HALF_WIDTH * view.width / view.height;
    setQuadData(-HALF_WIDTH, -halfHeight, HALF_WIDTH, halfHeight, 0, 1, 1, 0);
    mVertexBuffer->upload();
}

void BGRenderer::setQuadData(double left, double top, double right, double bottom, double texLeft, double texTop,
                             double texRight, double texBottom) {
    const auto vertex = [](double x, double y, double u, double v) { return platform::floats(x, y, 0, u, v); };
    mVertexBuffer->write(0, std::array{vertex(left, top, texLeft, texTop), vertex(right, top, texRight, texTop),
                                       vertex(right, bottom, texRight, texBottom),
                                       vertex(left, bottom, texLeft, texBottom)});
}

void BGRenderer::draw() {
    if (!mTex) {
        return;
    }
    // Reduced here, in doubles: after some hours a float would no longer resolve a frame.
    const double phase = std::fmod(RIPPLE_RATE * Utils::timer, 2 * std::numbers::pi);
    RenderManager::setVertexConstants(0, mY, phase, RIPPLE_FREQUENCY, 0);
    RenderManager::setFragmentConstants(0, RIPPLE_AMPLITUDE, 0, 0, 0);

    // The quad is laid out in the view's clip units and placed into the view's part of the window; the scissor cuts off
    // what lies beyond the view, as it cuts the world's layers.
    RenderManager& renderManager = RenderManager::getInstance();
    const double width = renderManager.getScreenWidth();
    const double height = renderManager.getScreenHeight();
    const Rectangle view = worldView();
    RenderManager::setVertexConstants(1, view.width / width, view.height / height,
                                      (view.x + view.width / 2) / width * 2 - 1,
                                      1 - (view.y + view.height / 2) / height * 2);
    renderManager.pushScissorRectangle(view);
    drawEffect({.program = *mProgram,
                .texture = *mTex,
                .sampler = {.mipmaps = true},
                .vertices = *mVertexBuffer,
                .indices = *mIndexBuffer,
                .numQuads = 1,
                .blends = false},
               {platform::VertexFormat::FLOAT_3, platform::VertexFormat::FLOAT_2});
    renderManager.popScissorRectangle();
}

void BGRenderer::onDispose() {
    mVertexBuffer = kill(mVertexBuffer);
    mProgram = kill(mProgram);
    mTex = kill(mTex);
    RenderObject::onDispose();
}

} // namespace tobrik
