/*
 * Keeps the configuration as one JSON object, in which setData adds or replaces a whole entry and
 * getData looks one up.
 */
#include "system/config/ConfigManager.h"

#include <nlohmann/json.hpp>

namespace tobrik {

ConfigManager::ConfigManager() : mData(std::make_unique<Json>(Json::object())) {}

ConfigManager::~ConfigManager() = default;

void ConfigManager::setData(std::string_view key, Json value) {
    (*mData)[std::string(key)] = std::move(value);
}

const Json& ConfigManager::getData(std::string_view key) const {
    return json::member(*mData, key);
}

} // namespace tobrik
