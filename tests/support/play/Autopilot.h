#pragma once

#include "platform/base/Rectangle.h"
#include "platform/base/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tobrik {
class Entity;
}

namespace tobrik::test {

class TestHost;

/// A good player. He sees what is on show, guesses where it is going, and steers with nothing but the space bar: clear
/// of obstacles, round the mobs where he can, and through the power-ups that lie on his way.
class Autopilot final {
public:
    explicit Autopilot(TestHost& host);
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// Lets go of the key.
    ~Autopilot();

    /// Presses or releases the key. Call it before every tick of the usual length.
    void steer();

    /// Steers and ticks until the run has reached this distance. False if play ends before that.
    [[nodiscard]] bool flyTo(double distance);

private:
    // He plans a few seconds ahead, in steps of a few frames, on a grid of heights and vertical speeds.
    static constexpr int STEPS = 30;
    static constexpr int ROWS = 60;
    static constexpr int SPEEDS = 16;

    using Column = std::array<double, ROWS>; // what it costs to be at each height

    /// An entity, and how it was last seen to move. Times are in steps.
    struct Sighting {
        Weak<Entity> entity;
        Point position;
        Point velocity{};
        double accelerationY = 0;
        int looks = 1;
    };

    /// One way to fly. Bit n of `presses` tells whether the key is down in step n.
    struct Flight {
        double y;
        double velocity;
        double cost;
        std::uint32_t presses;
    };

    void look();
    void plan();
    void advance(int step);
    void hold(bool down);

    Column costsAt(int step) const;
    static void addCosts(Column& costs, const Sighting& sighting, int step);

    TestHost& mHost;
    std::vector<Sighting> mSightings;
    std::vector<Flight> mFlights;
    std::vector<Flight> mNextFlights;
    std::uint32_t mPresses = 0;
    int mFrame = 0;
    double mLastY = 0;
    double mVelocity = 0;
    bool mKeyIsDown = false;
};

} // namespace tobrik::test
