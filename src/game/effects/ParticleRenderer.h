#pragma once

#include "system/gfx/RenderObject.h"

#include <array>

namespace tobrik {

class IndexBuffer;
class Program;
class Texture2D;
class VertexBuffer;

/// What sets one kind of particle field apart. Lengths are in screens and times in milliseconds; all of them hold for
/// the nearest particle, and the farthest is half as large and half as fast.
struct ParticleKind {
    enum class Motion {
        SPIN,    ///< turns, and shows one of the texture's four cells
        SWIRL,   ///< like SPIN, but most particles turn slowly
        FLUTTER, ///< like SPIN, and flips over and over
        FLAP     ///< stays upright and steps through the four cells
    };

    std::string_view textureKey;
    int count; ///< a power of two
    double size;
    double fall;
    double spin;          ///< in radians; each particle turns at a multiple of it
    double minSpinFactor; ///< the multiples run from this to one more
    double wind;
    double orbit; ///< how many sizes a particle may lie off the point that it turns about, in x and in y
    Motion motion;
    bool fadesWithDepth;
};

/// A field of small pictures that fall, sway, drift, spin and wrap around the screen. Their quads are built once; all
/// movement is the vertex shader's, so a frame costs a few constants and one draw call.
class ParticleRenderer : public RenderObject {
public:
    void draw() final;

protected:
    using Tint = std::array<double, 3>;

    /// The kind must outlive the field.
    explicit ParticleRenderer(const ParticleKind& kind, const Tint& tint = {1, 1, 1});
    ~ParticleRenderer() override;

    /// How many particles to draw now, counted from the farthest.
    virtual int numShown() const { return mKind.count; }

    void onDispose() override;

private:
    void init();
    void setConstants() const;

    const ParticleKind& mKind;
    const Tint mTint;
    Ref<Texture2D> mTex;
    Ref<Program> mProgram;
    Ref<VertexBuffer> mVertexBuffer;
    Ref<IndexBuffer> mIndexBuffer;
};

} // namespace tobrik
