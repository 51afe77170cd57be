/*
 * Copies each top-level section of the built-in balance into the configuration store under its own
 * key.
 */
#include "game/ConfigUtil.h"

#include "balance/Balance.h"
#include "system/config/ConfigManager.h"

#include <nlohmann/json.hpp>

namespace tobrik {

void ConfigUtil::startTask() {
    ConfigManager& config = ConfigManager::getInstance();
    config.init();
    const Json balance = json::parse(embeddedBalance()).value();
    for (const auto& [key, section] : balance.items()) {
        config.setData(key, section);
    }
    // Comes last, so that every section is in place when the task reports its end.
    finishTask();
}

} // namespace tobrik
