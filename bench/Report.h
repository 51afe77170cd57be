#pragma once

#include <string_view>

namespace tobrik::bench {

/// Prints each figure beside its target as it comes in, and counts the misses.
class Report final {
public:
    /// The target is the most that the figure may be. `detail` tells what it was worked out from.
    void add(std::string_view name, double figure, double target, std::string_view unit, std::string_view detail = {});

    int numMisses() const { return mNumMisses; }

private:
    int mNumMisses = 0;
};

} // namespace tobrik::bench
