#pragma once

namespace tobrik {

/// Something that the frame clock updates once per tick.
class IClockObject {
public:
    virtual ~IClockObject() = default;

    /// `delta` is in seconds.
    virtual void update(double delta) = 0;
};

} // namespace tobrik
