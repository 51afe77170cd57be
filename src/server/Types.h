#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace tobrik::server {

using Json = nlohmann::ordered_json;
using UserId = std::int64_t;

/// An amount of the two resources that the server keeps: a holding, a price or a change.
struct Funds {
    /// The most that one change, a gift or a delta, moves a resource. The counters show up to 2³¹ − 1, and a purse
    /// would need thousands of such changes to pass that.
    static constexpr int MAX_CHANGE = 1'000'000;

    std::int64_t tomato = 0;
    std::int64_t mtx = 0;

    Funds operator-() const { return {-tomato, -mtx}; }

    /// Reads a resource bundle. Other resources, and amounts that are not whole numbers, count as nothing.
    static Funds fromBundle(const Json& bundle);
};

} // namespace tobrik::server
