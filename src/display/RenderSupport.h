#pragma once

#include "display/Transform.h"
#include "platform/base/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tobrik::platform {
class GpuContext;
class GpuIndexBuffer;
class GpuProgram;
class GpuSurface;
class GpuVertexBuffer;
} // namespace tobrik::platform

namespace tobrik::display {

class Texture;
class TexturePage;
struct Patch;

/// What display objects draw with. It drops the quads that lie outside the view, and collects the others into one draw
/// call for as long as they show the same texture page.
///
/// Where the surface has a depth buffer, the tree is drawn twice. The first pass draws only what is opaque, nearest
/// first, and the second the rest, farthest first; each picture keeps one depth in both. A software renderer then
/// spends next to nothing on whatever lies behind an opaque picture, and the frame looks as if drawn in one pass.
class RenderSupport final {
public:
    struct Tint {
        std::uint32_t colorOffset; ///< 0xRRGGBB
        double alpha;
    };

    /// `view` is the part of the surface to draw into, in pixels. The surface must have its context.
    void beginFrame(platform::GpuSurface& surface, const Rectangle& view);
    void endFrame();

    /// Returns whether the opaque pass is to be drawn; if so, the tree is drawn, and then `beginBlendedPass` follows.
    bool beginOpaquePass();
    void beginBlendedPass();

    /// Around a draw that an object makes with GPU calls of its own. The draw takes its place in the order, and is made
    /// only if this returns true.
    bool beginOwnDraw();
    void endOwnDraw();

    /// From the coordinates of the object being drawn to pixels of the surface.
    const Transform& transform() const { return mTransform; }
    void setTransform(const Transform& transform) { mTransform = transform; }

    /// `placement` takes the unit square to the picture's place on the surface.
    void batchQuad(const Texture& texture, const Transform& placement, Tint tint);

    /// The same picture as `batchQuad` gives, without the cost of its transparent parts.
    void batchVisiblePatches(Texture& texture, const Transform& placement, Tint tint);

    /// Draws what has been collected.
    void finishQuadBatch();

private:
    using Color = std::array<std::uint8_t, 4>;

    enum class Pass { ONLY, OPAQUE, BLENDED };

    struct Vertex {
        float x;
        float y;
        float z;
        float u;
        float v;
        Color color;
    };

    static Color colorOf(Tint tint);

    void createResources();
    bool isInView(const Rectangle& bounds) const;
    double nextDepth();
    void batchPatch(const Texture& texture, const Patch& patch, const Transform& placement, Color color, double depth);

    Weak<platform::GpuContext> mContext;
    Ref<platform::GpuProgram> mProgram;
    Ref<platform::GpuProgram> mPlainProgram;
    bool mIsTinted = false; // of any quad in the batch
    Ref<platform::GpuVertexBuffer> mVertexBuffer;
    Ref<platform::GpuIndexBuffer> mIndexBuffer;
    int mNextQuad = 0; // in the vertex buffer
    Pass mPass = Pass::ONLY;
    int mNumDepths = 0; // taken in this pass

    Point mSurfaceSize;
    Rectangle mView;
    Transform mTransform;
    Ref<TexturePage> mPage;
    std::vector<std::array<Vertex, 4>> mQuads;
};

} // namespace tobrik::display
