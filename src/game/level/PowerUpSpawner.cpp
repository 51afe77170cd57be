/*
 * Holds a draw for a power-up at most once per `ITEM_CHECK`. The hourly rates become chances per
 * draw in `readConfiguration`, and until that has run they are 0 and nothing wins. The height is
 * chosen first, then the kinds are tried in turn.
 */
#include "game/level/PowerUpSpawner.h"

#include "game/Game.h"
#include "game/entities/powerups/Bulbfly.h"
#include "game/entities/powerups/MTXItem.h"
#include "game/entities/powerups/Tomato.h"
#include "game/profile/ProfileManager.h"
#include "platform/Platform.h"
#include "system/config/ConfigManager.h"
#include "system/utils/Utils.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double MILLISECONDS_PER_HOUR = 3'600'000;
constexpr double EDGE_CLEARANCE = 100; // units, kept by the first try
constexpr int MAX_TESTS = 4;
constexpr double MEDAL_FACTOR = 1.1;

double chance() {
    return Platform::get().random();
}

double chancePerDraw(double perHour) {
    // A rate of 36 per hour gives 1000 * 36 / 3600000 = 0.01.
    return PowerUpSpawner::ITEM_CHECK * perHour / MILLISECONDS_PER_HOUR;
}

double findFreeY(double x, const WalkList<Ref<Entity>>& shown) {
    V3D pos{x, EDGE_CLEARANCE + (Game::GAME_VIEW_HEIGHT - 2 * EDGE_CLEARANCE) * chance()};
    const auto isInTheWay = [&pos](const Ref<Entity>& entity) {
        return entity->isActive() && entity->checkCollision(pos);
    };
    // The test sees each new height, as it holds `pos` by reference. Retries use the full height
    // of the view, and after the fourth the last height stands even if it is taken.
    for (int test = 0; test < MAX_TESTS && std::ranges::any_of(shown, isInTheWay); ++test) {
        pos.y = Game::GAME_VIEW_HEIGHT * chance();
    }
    return pos.y;
}

} // namespace

void PowerUpSpawner::readConfiguration() {
    const Json& config = ConfigManager::data("config");
    ITEM_PER_HOUR = json::integerAt(config, "mph");
    TOMATO_PER_HOUR = json::integerAt(config, "tph");
    BULB_PER_HOUR = json::integerAt(config, "bph");
    MTX_RND_FAC = chancePerDraw(ITEM_PER_HOUR);
    TOMATO_RND_FAC = chancePerDraw(TOMATO_PER_HOUR);
    BULB_RND_FAC = chancePerDraw(BULB_PER_HOUR);
}

void PowerUpSpawner::resetTimer() {
    mMTXTimer = Utils::timer + ITEM_CHECK;
}

Ref<Entity> PowerUpSpawner::draw(double x, const WalkList<Ref<Entity>>& shown) {
    if (mMTXTimer >= Utils::timer) {
        return nullptr;
    }
    // Set before the outcome is known, so a lost draw also waits a full interval.
    resetTimer();
    const double y = findFreeY(x, shown);
    if (chance() < MTX_RND_FAC) {
        return make<MTXItem>(x, y);
    }
    // Reached when the first kind has lost, so the real share is slightly below the configured
    // chance.
    if (chance() < TOMATO_RND_FAC * (ProfileManager::getInstance().getSlot(1) == "medal" ? MEDAL_FACTOR : 1)) {
        return make<Tomato>(x, y);
    }
    if (chance() < BULB_RND_FAC) {
        return make<Bulbfly>(x, y);
    }
    return nullptr;
}

} // namespace tobrik
