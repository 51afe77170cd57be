#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tobrik::test {

/// Random choices that a seed repeats, with whichever standard library.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : mEngine(seed) {}

    int below(std::size_t limit) { return static_cast<int>(mEngine() % limit); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int cases) { return below(cases) == 0; }

    template <class List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 mEngine;
};

} // namespace tobrik::test
