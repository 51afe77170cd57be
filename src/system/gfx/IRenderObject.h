#pragma once

namespace tobrik {

/// Anything that draws on the GPU as part of a frame. It sets the GPU state that it needs itself.
class IRenderObject {
public:
    virtual ~IRenderObject() = default;

    virtual void draw() = 0;
};

} // namespace tobrik
