#pragma once

#include "display/Host.h"
#include "system/gfx/IRenderObject.h"

namespace tobrik {

/// Gives a display list its place in the render list.
class BaseDisplayListRenderer : public display::Host, public IRenderObject {
public:
    using Host::Host;

    void draw() override { nextFrame(); }
};

} // namespace tobrik
