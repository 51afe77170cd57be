#pragma once

#include "system/gfx/RenderObject.h"

namespace tobrik {

/// The place of a 3D scene on the stage. The game has none, so it is no more than a size in pixels.
struct View3D {
    int width = 0;
    int height = 0;
};

/// Stands for the 3D view in the render list. With nothing in the view, it draws only its children.
class Base3DViewRenderer final : public RenderObject {};

} // namespace tobrik
