#pragma once

#include "system/gfx/RenderObject.h"

namespace tobrik {

class IndexBuffer;
class Program;
class Texture2D;
class VertexBuffer;

/// The lava level's backdrop: an opaque square a little wider than the world's view, whose picture ripples sideways
/// like air above heat. It is drawn into the view alone, like the world in front of it. It disposes its texture with
/// itself.
class BGRenderer final : public RenderObject {
public:
    BGRenderer();

    /// Writes the quad, in the view's clip units and texture coordinates, without uploading it.
    void setQuadData(double left, double top, double right, double bottom, double texLeft, double texTop,
                     double texRight, double texBottom);

    void setTexture(Ref<Texture2D> tex) { mTex = std::move(tex); }

    /// In the view's clip units, upward.
    void setY(double y) { mY = y; }

    void draw() override;

private:
    void onDispose() override;

    Ref<Texture2D> mTex;
    double mY = 0;
    Ref<Program> mProgram;
    Ref<VertexBuffer> mVertexBuffer;
    Ref<IndexBuffer> mIndexBuffer;
};

} // namespace tobrik
