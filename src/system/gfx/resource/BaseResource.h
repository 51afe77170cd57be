#pragma once

#include "system/events/XEventDispatcher.h"

#include <string>

namespace tobrik {

/// Something that is loaded onto the GPU, and may have a name.
class BaseResource : public XEventDispatcher {
public:
    /// Sent whenever the data have reached the GPU.
    static constexpr EventType LOADED = "ResourceLoaded";

    explicit BaseResource(std::string_view name = {}) : mName(name) {}

    const std::string& getName() const { return mName; }

protected:
    std::string mName;
};

} // namespace tobrik
