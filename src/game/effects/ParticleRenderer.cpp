/*
 * Turns random start values and a handful of constants per frame into moving particles. The
 * constructor runs `init`, which fills the vertex buffer from `randomParticle` and builds the
 * program; `draw` then hands the timer, the distance flown and the camera height to the shader
 * through `setConstants`. The shader works out positions afresh from the stored start, so no
 * movement is carried over between frames. Depth ties the parts together: it scales a particle's
 * size, fall and drift, and its fineness decides how far `setConstants` may shorten large values.
 */
#include "game/effects/ParticleRenderer.h"

#include "game/Game.h"
#include "game/effects/EffectPass.h"
#include "game/level/Level.h"
#include "platform/Platform.h"
#include "platform/gpu/QuadIndices.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/buffer/IndexBuffers.h"
#include "system/gfx/buffer/VertexBuffer.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/gfx/shader/Program.h"
#include "system/load/LoadingManager.h"
#include "system/utils/Utils.h"

#include <bit>
#include <numbers>

namespace tobrik {
namespace {

using Motion = ParticleKind::Motion;
using platform::floats;
using platform::VertexFormat;

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CELL = 0.5;         // of the texture's side
constexpr double SWAY = 0.1;         // screens
constexpr double FLAP_RATE = 0.0044; // pairs of cells a millisecond
constexpr double FLAP_PERIOD = 2;    // pairs of cells
constexpr double MAX_FLUTTER_PHASE = 100;
constexpr double MAX_FLAP_PHASE = 1000;
constexpr double FIELD_SIDE = 2.1; // clip units: a little more than the screen, so small particles wrap unseen
constexpr double CAMERA_WITHOUT_HERO = 100;

// Spin factors are whole multiples of one in this many, so after this many turns every particle is as it began. A power
// of two keeps each factor exact in a float.
constexpr int SPIN_STEPS = 256;
static_assert(std::has_single_bit(unsigned{SPIN_STEPS}), "spin factors are exact in a float");

// Field order is the contract with the shader, which reads the first four as stream0 to stream3. A
// vertex is 15 floats, the four unused ones included, and `init` sizes the buffer from that.
struct Vertex {
    std::array<float, 3> position;
    std::array<float, 2> corner;
    std::array<float, 2> texCoords;
    std::array<float, 4> traits; // depth, spin factor, phase
    std::array<float, 4> unused;
};

// The centre is wrapped by `fract` before the corner is added, so a quad jumps between edges whole
// and is not torn apart. A flutter scales the corner's y by a sine, which passes through zero and
// flips the picture. For a flap, time plus phase of 1.25 gives the fractions 0.25 and 0.625, hence
// the cell offset (0, 0.5).
constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec3 stream0; // where the particle starts
    attribute vec2 stream1; // corner
    attribute vec2 stream2; // texture coordinates
    attribute vec4 stream3; // depth, spin factor, phase
    uniform vec4 vertexConstants[7];
    varying vec2 texCoords;
    varying float opacity;

    const float TURN = 6.2831853;

    void main() {
        vec2 size = vertexConstants[4].xy;
        float drift = vertexConstants[4].z;
        float fall = vertexConstants[4].w;
        float swayTurns = vertexConstants[5].x;
        float sway = vertexConstants[5].y;
        float spinTurns = vertexConstants[5].z;
        float flapTime = vertexConstants[5].w;
        float flutters = vertexConstants[6].x;
        float flaps = vertexConstants[6].y;
        float fades = vertexConstants[6].z;
        float depth = stream3.x;
        float phase = stream3.z;

        vec2 travel = vec2(depth * drift + sway * sin(TURN * fract(depth * swayTurns)), -depth * fall);
        vec2 center = fract(stream0.xy + travel);

        vec2 corner = stream1 * vec2(1.0, mix(1.0, sin(TURN * fract(spinTurns) + phase), flutters));
        float angle = TURN * fract(stream3.y * spinTurns);
        vec2 turned = corner * cos(angle) + vec2(corner.y, -corner.x) * sin(angle);

        mat4 toClipSpace = mat4(vertexConstants[0], vertexConstants[1], vertexConstants[2], vertexConstants[3]);
        gl_Position = vec4(center + turned * size * depth, 0.0, 1.0) * toClipSpace;
        texCoords = stream2 + flaps * 0.5 * step(0.5, fract((flapTime + phase) * vec2(1.0, 0.5)));
        opacity = mix(1.0, depth, fades);
    })";

constexpr std::string_view FRAGMENT_SHADER = R"(
    uniform sampler2D texture0; // 2d,linear_TEX_PARAMS
    uniform vec4 fragmentConstants[1]; // tint
    varying vec2 texCoords;
    varying float opacity;

    void main() {
        gl_FragColor = texture2D(texture0, texCoords) * vec4(fragmentConstants[0].rgb, opacity);
    })";

double uniform() {
    return Platform::get().random();
}

// Rounding to a 256th is what lets `setConstants` take off 256 turns at a time. With a minimum of
// 1 and a draw of 0.3, 1.3 * 256 = 332.8 becomes 333 / 256. A swirl multiplies by a second draw,
// which crowds the factors toward zero.
double randomSpinFactor(const ParticleKind& kind) {
    const double factor = kind.minSpinFactor + uniform();
    return std::round((kind.motion == Motion::SWIRL ? factor * uniform() : factor) * SPIN_STEPS) / SPIN_STEPS;
}

std::array<Vertex, 4> randomParticle(const ParticleKind& kind, double depth) {
    const bool flaps = kind.motion == Motion::FLAP;
    // A flapping picture must start in cell (0, 0), because the shader adds a cell offset of its
    // own and another start would run past the texture.
    const auto randomCell = [flaps] { return flaps || uniform() < 0.5 ? 0 : CELL; };
    const Point position{2 * uniform() - 1, 2 * uniform() - 1};
    const Point cell{randomCell(), randomCell()};
    const Point offset{kind.orbit * uniform(), kind.orbit * uniform()};
    const double spinFactor = randomSpinFactor(kind);
    const double phase = (flaps ? MAX_FLAP_PHASE : MAX_FLUTTER_PHASE) * uniform();

    const auto vertex = [&](double x, double y) {
        // Clip space runs upward and the texture downward, which matters only for a picture that does not spin.
        const Point inCell{(x + 1) / 2 * CELL, ((flaps ? -y : y) + 1) / 2 * CELL};
        // The same offset on all four corners moves the quad off the origin that the shader turns
        // it about, so it circles that point.
        return Vertex{floats(position.x, position.y, 0),
                      floats(x + offset.x, y + offset.y),
                      floats(cell.x + inCell.x, cell.y + inCell.y),
                      floats(depth, spinFactor, phase, 0),
                      {}};
    };
    return {vertex(-1, -1), vertex(1, -1), vertex(1, 1), vertex(-1, 1)};
}

/// How far the level has moved up to follow the hero, in screens.
double cameraTerm(double stageHeight) {
    if (!Singleton<Game>::find()) {
        return CAMERA_WITHOUT_HERO;
    }
    return Level::cameraY() * Level::CAMERA_FOLLOW * Game::sScale / stageHeight;
}

} // namespace

ParticleRenderer::ParticleRenderer(const ParticleKind& kind, const Tint& tint)
    : mKind(kind), mTint(tint), mIndexBuffer(IndexBuffers::getIB(kind.count * platform::INDICES_PER_QUAD)) {
    init();
}

ParticleRenderer::~ParticleRenderer() = default;

void ParticleRenderer::draw() {
    const int count = isValid() ? numShown() : 0;
    if (count == 0) {
        return;
    }
    if (!mTex) {
        mTex = LoadingManager::getInstance().getData<Texture2D>(mKind.textureKey);
    }
    if (!mTex) {
        return;
    }
    setConstants();
    // Quads lie in the buffer from farthest to nearest, so blending paints near ones over far ones
    // and a lower count leaves out the nearest. An override of `numShown` must stay within the
    // count that `init` filled.
    drawEffect({.program = *mProgram,
                .texture = *mTex,
                .vertices = *mVertexBuffer,
                .indices = *mIndexBuffer,
                .numQuads = count,
                .blends = true},
               {VertexFormat::FLOAT_3, VertexFormat::FLOAT_2, VertexFormat::FLOAT_2, VertexFormat::FLOAT_4});
}

void ParticleRenderer::onDispose() {
    mVertexBuffer = kill(mVertexBuffer);
    mProgram = kill(mProgram);
    RenderObject::onDispose();
}

void ParticleRenderer::init() {
    // The size comes from the kind's count and not from `numShown`, because a virtual call made
    // during this constructor would not reach a subclass.
    mVertexBuffer = make<VertexBuffer>(mKind.count * platform::VERTICES_PER_QUAD, int{sizeof(Vertex) / sizeof(float)});
    for (int index = 0; index < mKind.count; ++index) {
        // Depth runs from 0.5 to just under 1. A count of 4 gives 0.5, 0.625, 0.75 and 0.875; with
        // a power of two each is exact in a float.
        const auto particle = randomParticle(mKind, 0.5 + 0.5 * index / mKind.count);
        mVertexBuffer->write(index * sizeof(particle), particle);
    }
    mVertexBuffer->upload();
    mProgram = make<Program>(VertexShader{VERTEX_SHADER}, FragmentShader{FRAGMENT_SHADER});
}

void ParticleRenderer::setConstants() const {
    RenderManager& renderManager = RenderManager::getInstance();
    const double width = renderManager.getScreenWidth();
    const double height = renderManager.getScreenHeight();
    const double time = Utils::timer;
    const double fall = mKind.fall * time + cameraTerm(height);
    const double drift = -Game::sGamePos * Game::sScale / width - mKind.wind * time;

    // These values grow without end, and as floats they would soon move in steps. But every depth is a whole multiple
    // of one in twice the count, so a whole period can be taken off them without moving any particle.
    const double period = 2.0 * mKind.count;
    // With a count of 4 the period is 8, which a depth of 0.625 turns into 5 whole screens, and
    // `fract` discards those. The size is a share of the height, so x needs height / width: 0.1 on
    // 1600 by 800 pixels gives 0.05 and 0.1, both 80 pixels.
    RenderManager::setVertexConstants(4, mKind.size * height / width, mKind.size, std::remainder(drift, period),
                                      std::remainder(fall, period));
    // Sway follows the fall, camera included, and not the clock. The shader multiplies by its own
    // TURN what is divided by this one, so the two must agree.
    RenderManager::setVertexConstants(5, std::remainder(fall / TURN, period), SWAY,
                                      std::remainder(mKind.spin * time / TURN, SPIN_STEPS),
                                      std::remainder(FLAP_RATE * time, FLAP_PERIOD));
    // The booleans arrive as 0 or 1 and pick a side in the shader's `mix`, so one program serves
    // every motion.
    RenderManager::setVertexConstants(6, mKind.motion == Motion::FLUTTER, mKind.motion == Motion::FLAP,
                                      mKind.fadesWithDepth, 0);
    RenderManager::setFragmentConstants(0, mTint[0], mTint[1], mTint[2], 1);

    M3D toClipSpace;
    toClipSpace.scale(FIELD_SIDE, FIELD_SIDE, 1);
    toClipSpace.appendTranslation(-FIELD_SIDE / 2, -FIELD_SIDE / 2, 0);
    renderManager.setProgramConstantsFromM3D(platform::ProgramType::VERTEX, 0, toClipSpace);
}

} // namespace tobrik
