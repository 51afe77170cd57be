#pragma once

#include "platform/base/JsonText.h"
#include "platform/base/Ref.h"

#include <functional>

namespace tobrik {

/// One stretch of a course, from one obstacle to the next. A theme decides what stands in it.
///
/// The gaps and everything else that is drawn here come from the shared generator, so the order of the calls is part
/// of every course's layout.
struct Round {
    double middle() const { return (previous + x) / 2; }

    /// Whether an obstacle fits between the two at the ends.
    bool isWide() const;

    /// A draw that is true with the given probability.
    static bool chance(double probability);

    /// A spider or lava drop at a drawn place inside the gap. The farther along the course, the wider it swings.
    template <class Kind>
    Ref<Kind> hangingMob() const {
        const int place = drawPlace();
        return make<Kind>(place, Kind::DEFAULT_POWER + place / POWER_DISTANCE);
    }

    double previous;
    double gap;
    double x;

private:
    static constexpr double POWER_DISTANCE = 1000; // units of the course for each unit of swing

    int drawPlace() const;
};

/// Lays out the rounds of a course, ever closer together, from a level's `obstacles` configuration.
void buildCourse(const Json& obstacles, const std::function<void(const Round&)>& placeRound);

} // namespace tobrik
