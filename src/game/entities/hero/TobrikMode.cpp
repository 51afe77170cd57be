/*
 * Copies a dash's duration and effects from the configuration when its type is set, while its
 * costs are looked up on every call. Setting another type does not restart the clock.
 */
#include "game/entities/hero/TobrikMode.h"

#include "system/browsergame/resources/ResourceBundle.h"
#include "system/config/ConfigManager.h"
#include "system/utils/Utils.h"

namespace tobrik {

TobrikMode::TobrikMode(std::string_view type) : mStartTime(Utils::timer) {
    setType(type);
}

void TobrikMode::setType(std::string_view type) {
    mType = type;
    mDuration = json::integerAt(getData(), "duration");
    const Json& effects = json::member(getData(), "effects");
    mEffects = {.speed = json::numberAt(effects, "speed"),
                .pushesUp = json::has(effects, "upSpeed"),
                .pushesDown = json::has(effects, "downSpeed"),
                .indestructible = json::booleanAt(effects, "indestructable")};
}

ResourceBundle TobrikMode::getCosts() const {
    return ResourceBundle(json::member(getData(), "costs"));
}

std::int64_t TobrikMode::getRemaining() const {
    // Widened to a signed type first, so that an overdue dash gives a negative number: a duration
    // of 3000 leaves -200 when 3200 milliseconds have passed.
    return static_cast<std::int64_t>(mDuration) - (Utils::timer - mStartTime);
}

const Json& TobrikMode::getData() const {
    return json::member(ConfigManager::data("tobrikModes"), mType);
}

} // namespace tobrik
