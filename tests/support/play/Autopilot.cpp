#include "support/play/Autopilot.h"

#include "game/Game.h"
#include "game/entities/Hero.h"
#include "game/entities/mobs/FireBird.h"
#include "game/entities/mobs/Mosquito.h"
#include "game/entities/powerups/PowerUp.h"
#include "game/level/graveyard/GraveyardObstacles.h"
#include "game/level/lava/LavaLevel.h"
#include "platform/base/Numbers.h"
#include "support/TestHost.h"

#include <algorithm>
#include <cmath>

namespace tobrik::test {
namespace {

constexpr int FRAMES_PER_STEP = 5;
constexpr int STEPS_PER_PLAN = 2;
constexpr double FRAME_TIME = TestHost::FRAME_TIME / 1000.0; // seconds
constexpr double STEP_TIME = FRAMES_PER_STEP * FRAME_TIME;   // seconds
constexpr double ROW_HEIGHT = 10;                            // units
constexpr double SPEED_BAND = 80;                            // units per second

// How the hero flies with nothing on. Fresh plans make up for what his equipment changes.
constexpr double LIFT = 1400;     // units per second squared
constexpr double GRAVITY = 340;   // units per second squared
constexpr double DAMPING = 0.05;  // of a rise, left after a second
constexpr double HIGHEST = 50;    // units
constexpr double LOWEST = 550;    // units
constexpr double LAVA_HEAT = 490; // units

// What he makes of each thing, for each step spent in it.
constexpr double OBSTACLE_COST = 3000;
constexpr double MOB_COST = 100;
constexpr double HEAT_COST = 40;
constexpr double POWER_UP_COST = -1;
constexpr double OFF_CENTER_COST = 0.1; // at the ceiling or the floor

constexpr double SIDE_MARGIN = 16;      // units
constexpr double REACH = 320;           // units: nothing is wider than twice this
constexpr double NEAR_MISS_SHARE = 0.3; // of a row's cost that the next row takes on

/// Where to ask a lamp, as it hangs now, whether it will be at the point some steps from now.
Point undoSwing(const Entity& lamp, Point point, double now, int step) {
    const double turn = GraveyardLamp::angleAt(now) - GraveyardLamp::angleAt(now + step * STEP_TIME * 1000);
    const double x = point.x - lamp.getPos().x;
    return {lamp.getPos().x + x * std::cos(turn) - point.y * std::sin(turn),
            x * std::sin(turn) + point.y * std::cos(turn)};
}

double costOf(const Ref<Entity>& entity) {
    return entity.as<Obstacle>() ? OBSTACLE_COST : entity.as<PowerUp>() ? POWER_UP_COST : MOB_COST;
}

} // namespace

Autopilot::Autopilot(TestHost& host) : mHost(host), mLastY(Game::tobrik().getPos().y) {}

Autopilot::~Autopilot() {
    hold(false);
}

void Autopilot::steer() {
    const double y = Game::tobrik().getPos().y;
    mVelocity = (y - std::exchange(mLastY, y)) / FRAME_TIME;
    if (mFrame % FRAMES_PER_STEP == 0 && Level::getInstance()) {
        look();
        if (mFrame % (FRAMES_PER_STEP * STEPS_PER_PLAN) == 0) {
            plan();
        }
        // A hero who hovers does not sink until he has risen once.
        const bool hovers = mVelocity == 0 && y > HIGHEST && y < LOWEST;
        hold(hovers || (mPresses & 1));
        mPresses >>= 1;
    }
    ++mFrame;
}

bool Autopilot::flyTo(double distance) {
    while (Game::isMoving() && Game::sGamePos < distance) {
        steer();
        mHost.tick();
    }
    return Game::isMoving();
}

void Autopilot::look() {
    const auto& shown = Level::getInstance()->getEntities();
    std::erase_if(mSightings, [&](const Sighting& sighting) { return !shown.contains(sighting.entity.get()); });
    for (const Ref<Entity>& entity : shown) {
        const Point position{entity->getPos().x, entity->getPos().y};
        const auto seen = std::ranges::find(mSightings, entity.get(), [](auto& each) { return each.entity.get(); });
        if (seen == mSightings.end()) {
            mSightings.push_back({entity, position});
        } else if (!entity.as<Mosquito>()) { // whose dance leads nowhere
            const Point velocity{position.x - seen->position.x, position.y - seen->position.y};
            seen->accelerationY = ++seen->looks > 3 ? velocity.y - seen->velocity.y : 0;
            seen->velocity = velocity;
            seen->position = position;
        }
    }
}

void Autopilot::plan() {
    mFlights.assign({{mLastY, mVelocity, 0, 0}});
    for (int step = 0; step < STEPS; ++step) {
        advance(step);
    }
    mPresses = std::ranges::min(mFlights, {}, &Flight::cost).presses;
}

// Of the flights that end a step at about the same height and speed, only the cheapest goes on.
void Autopilot::advance(int step) {
    static const double damping = std::pow(DAMPING, STEP_TIME);
    const Column costs = costsAt(step + 1);
    std::array<short, ROWS * SPEEDS> places{}; // in the next flights, counted from 1
    mNextFlights.clear();

    for (const Flight& from : mFlights) {
        for (const bool pressed : {false, true}) {
            const double before = pressed && from.velocity > 0 ? 0 : from.velocity;
            double velocity =
                pressed ? before - LIFT * STEP_TIME : (before < 0 ? before * damping : before) + GRAVITY * STEP_TIME;
            double y = from.y + (0.4 * before + 0.6 * velocity) * STEP_TIME;
            if (y < HIGHEST || y > LOWEST) {
                y = std::clamp(y, HIGHEST, LOWEST);
                velocity = 0;
            }
            const int row = static_cast<int>(y / ROW_HEIGHT);
            const int speed = std::clamp(static_cast<int>(velocity / SPEED_BAND + SPEEDS / 2), 0, SPEEDS - 1);
            const Flight to{y, velocity, from.cost + costs[row], from.presses | (pressed ? 1u << step : 0)};

            if (short& place = places[row * SPEEDS + speed]; place == 0) {
                mNextFlights.push_back(to);
                place = static_cast<short>(mNextFlights.size());
            } else if (to.cost < mNextFlights[place - 1].cost) {
                mNextFlights[place - 1] = to;
            }
        }
    }
    std::swap(mFlights, mNextFlights);
}

void Autopilot::hold(bool down) {
    if (std::exchange(mKeyIsDown, down) != down) {
        down ? mHost.input.keyDown(Keyboard::SPACE) : mHost.input.keyUp(Keyboard::SPACE);
    }
}

Autopilot::Column Autopilot::costsAt(int step) const {
    Column costs{};
    const bool isOverLava = Level::getInstance()->getLevelID() == LavaLevel::ID;
    for (int row = 0; row < ROWS; ++row) {
        costs[row] = OFF_CENTER_COST * std::abs(2.0 * row / ROWS - 1);
        costs[row] += isOverLava && row * ROW_HEIGHT >= LAVA_HEAT ? HEAT_COST : 0;
    }
    for (const Sighting& sighting : mSightings) {
        if (sighting.entity->isActive()) {
            addCosts(costs, sighting, step);
        }
    }
    return costs;
}

void Autopilot::addCosts(Column& costs, const Sighting& sighting, int step) {
    const Ref<Entity> entity = sighting.entity.lock();
    const V3D now = entity->getPos();

    // Moving the hero the other way stands in for moving the entity.
    double x =
        Game::tobrik().getPos().x + (Game::getInstance().getGameSpeed() * STEP_TIME - sighting.velocity.x) * step;
    const double drop = (sighting.velocity.y + sighting.accelerationY * (step + 1) / 2) * step;
    if (entity.as<FireBird>() && now.x > x) {
        x = now.x; // its dive leaves no time to dodge
    }
    if (std::abs(x - now.x) > REACH) {
        return;
    }

    const bool swings = entity.as<GraveyardLamp>() != nullptr;
    const double clock = Platform::get().milliseconds();
    const double cost = costOf(entity);
    Column shares{};
    for (int row = 0; row < ROWS; ++row) {
        for (const double side : {0.0, -SIDE_MARGIN, SIDE_MARGIN}) {
            Point point{x + side, (row + 0.5) * ROW_HEIGHT - drop};
            point = swings ? undoSwing(*entity, point, clock, step) : point;
            if (entity->checkCollision({point.x, point.y})) {
                shares[row] = side == 0 ? 1 : NEAR_MISS_SHARE;
                break;
            }
        }
    }
    for (int row = 1; row < ROWS; ++row) {
        shares[row] = std::max(shares[row], shares[row - 1] * NEAR_MISS_SHARE);
    }
    for (int row = ROWS - 1; row-- > 0;) {
        shares[row] = std::max(shares[row], shares[row + 1] * NEAR_MISS_SHARE);
        costs[row] += cost * shares[row];
    }
}

} // namespace tobrik::test
