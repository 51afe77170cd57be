#pragma once

#include "platform/base/Rectangle.h"
#include "system/basic/BaseObject.h"

#include <cstdint>

namespace tobrik {

class IndexBuffer;
class Texture2D;
class VertexBuffer;

/// Draws the quads of one element in one call. They are given in the element's own UI units; the transform, the colour
/// matrix and the alpha come from the render manager's stacks.
class XUIRenderer final : public BaseObject {
public:
    /// Quads beyond this many are dropped.
    static const int MAX_QUADS;

    explicit XUIRenderer(Ref<Texture2D> texture);

    const Ref<Texture2D>& getTexture() const { return mTexture; }
    void setTexture(Ref<Texture2D> texture) { mTexture = std::move(texture); }

    /// Whether both draw from the same texture on the GPU.
    bool match(const XUIRenderer* other) const;

    /// Doubles the capacity. Writing a quad does so as needed.
    void increaseSize();
    int capacity() const { return mNumQuads; }

    /// The colour is 0xRRGGBB.
    void setQuad(int index, const Rectangle& rect, const Rectangle& texCoords, std::uint32_t color, double alpha);
    void setQuadData(int index, double left, double top, double right, double bottom, double texLeft, double texTop,
                     double texRight, double texBottom, std::uint32_t color, double alpha);

    /// One more than the highest index that has been written since `setMaxQuadIndex`.
    int numQuadsInUse() const { return mMaxNumQuads; }
    void setMaxQuadIndex(int count);

    /// Collapses a quad, from the next upload on.
    void hideQuad(int index);

    /// Uploads all vertices.
    void updateVB();

    /// Unless it is strict, this leaves `setUpState` and `unbind` to the caller, who draws many renderers in a row.
    void draw(bool strict = false);

    /// Switches the depth test and culling off, and blends by the source's alpha.
    static void setUpState();

    /// Unbinds the program, the colours and the texture coordinates.
    static void unbind();

private:
    void bind();
    void setConstants() const;
    void onDispose() override;

    Ref<Texture2D> mTexture;
    Ref<VertexBuffer> mVertexBuffer;
    Ref<IndexBuffer> mIndexBuffer;
    int mNumQuads = 64; // the constructor doubles it
    int mMaxNumQuads = 0;
    bool mInvalidateVB = false;
};

} // namespace tobrik
