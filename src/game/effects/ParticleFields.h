#pragma once

#include "game/effects/ParticleRenderer.h"

namespace tobrik {

/// A field that can be found again, so that it is made only once.
template <class Field>
class RegisteredParticleRenderer : public ParticleRenderer {
public:
    /// The field of this class that was made last, while it lives; else null.
    static Field* getInstance() { return static_cast<Field*>(sInstance.get()); }

protected:
    explicit RegisteredParticleRenderer(const ParticleKind& kind, const Tint& tint = {1, 1, 1})
        : ParticleRenderer(kind, tint) {
        sInstance = this;
    }

private:
    static inline Weak<ParticleRenderer> sInstance;
};

// Three fields lie over the whole screen, in menus and in play, and show while the hero wears their item.

class FlowerParticleRenderer final : public RegisteredParticleRenderer<FlowerParticleRenderer> {
public:
    FlowerParticleRenderer();

private:
    int numShown() const override;
};

class ConfettiParticleRenderer final : public RegisteredParticleRenderer<ConfettiParticleRenderer> {
public:
    ConfettiParticleRenderer();

private:
    int numShown() const override;
};

/// The hat and the beard each bring half of the snow.
class SnowParticleRenderer final : public RegisteredParticleRenderer<SnowParticleRenderer> {
public:
    SnowParticleRenderer();

private:
    int numShown() const override;
};

// The others belong to a level, where a ParticleRenderHelper gives each its place among the layers.

class DustParticleRenderer final : public RegisteredParticleRenderer<DustParticleRenderer> {
public:
    DustParticleRenderer();
};

class SparkParticleRenderer final : public ParticleRenderer {
public:
    SparkParticleRenderer();
};

class LeafParticleRenderer final : public RegisteredParticleRenderer<LeafParticleRenderer> {
public:
    LeafParticleRenderer();
};

class BatParticleRenderer final : public RegisteredParticleRenderer<BatParticleRenderer> {
public:
    /// The tint is multiplied into the texture's colour.
    explicit BatParticleRenderer(double colR = 1, double colG = 1, double colB = 1);
};

} // namespace tobrik
