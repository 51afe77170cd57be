#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

#include <cstdint>

namespace tobrik::display {

/// A picture, with its top left corner at its own origin.
class Image final : public DisplayObject {
public:
    /// Takes its natural size from the texture. Without one it has no size and shows nothing.
    explicit Image(Ref<Texture> texture);

    const Ref<Texture>& texture() const { return mTexture; }

    /// The image keeps its natural size, as the frames of an animation need.
    void setTexture(Ref<Texture> texture) { mTexture = std::move(texture); }

    /// 0xRRGGBB, added to the colour of every texel.
    std::uint32_t colorOffset() const { return mColorOffset; }
    void setColorOffset(std::uint32_t offset) { mColorOffset = offset; }

    /// The picture's rectangle in the image's own coordinates.
    const Rectangle& area() const { return mArea; }

    void render(RenderSupport& support, double parentAlpha) override;

private:
    void addContentTo(Bounds& bounds, const Transform& transform) const override;

    Ref<Texture> mTexture;
    Rectangle mArea;
    std::uint32_t mColorOffset = 0;
};

} // namespace tobrik::display
