#pragma once

#include "game/entities/hero/TobrikMode.h"

#include <vector>

namespace tobrik {

/// The dashes that are running, at most one of each type. It keeps the game's extra speed in step with them.
class DashModes final {
public:
    bool empty() const { return mModes.empty(); }
    bool isActive(std::string_view type) const;

    /// Whether any of them protects the hero.
    bool isIndestructible() const;

    void add(const TobrikMode& mode);
    void end(std::string_view type);

    /// Returns whether the time of any had run out.
    bool endExpired();

private:
    void applySpeed() const;

    std::vector<TobrikMode> mModes;
};

} // namespace tobrik
