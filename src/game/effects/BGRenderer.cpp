#include "game/effects/BGRenderer.h"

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
    uniform vec4 vertexConstants[1]; // vertical offset, phase, frequency
    varying vec2 texCoords;
    varying float wave;

    void main() {
        gl_Position = vec4(stream0.x, stream0.y + vertexConstants[0].x, 0.0, 1.0);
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

} // namespace

BGRenderer::BGRenderer()
    : mProgram(make<Program>(VertexShader{VERTEX_SHADER}, FragmentShader{FRAGMENT_SHADER})),
      mVertexBuffer(make<VertexBuffer>(platform::VERTICES_PER_QUAD, STRIDE)),
      mIndexBuffer(IndexBuffers::getIB(platform::INDICES_PER_QUAD)) {
    const RenderManager& renderManager = RenderManager::getInstance();
    const double halfHeight = HALF_WIDTH * renderManager.getScreenWidth() / renderManager.getScreenHeight();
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
    drawEffect({.program = *mProgram,
                .texture = *mTex,
                .sampler = {.mipmaps = true},
                .vertices = *mVertexBuffer,
                .indices = *mIndexBuffer,
                .numQuads = 1,
                .blends = false},
               {platform::VertexFormat::FLOAT_3, platform::VertexFormat::FLOAT_2});
}

void BGRenderer::onDispose() {
    mVertexBuffer = kill(mVertexBuffer);
    mProgram = kill(mProgram);
    mTex = kill(mTex);
    RenderObject::onDispose();
}

} // namespace tobrik
