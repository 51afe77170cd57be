#pragma once

#include "platform/base/Singleton.h"
#include "system/events/XEventDispatcher.h"
#include "system/utils/Json.h"

#include <memory>

namespace tobrik {

/// The game-balance configuration, by section. The server's configuration replaces entries while the game runs, so
/// look a value up again or copy it; never keep a reference.
class ConfigManager final : public XEventDispatcher {
public:
    /// The entry that holds the path prefix of compressed textures.
    static constexpr std::string_view ATF_QUALITY = "ATF_QUALITY";

    static ConfigManager& getInstance() { return Singleton<ConfigManager>::get(); }
    static const Json& data(std::string_view key) { return getInstance().getData(key); }

    ConfigManager();
    ~ConfigManager() override;

    /// Called before the store is filled.
    void init() {}

    void setData(std::string_view key, Json value);

    /// Null if there is no such section.
    const Json& getData(std::string_view key) const;

private:
    std::unique_ptr<Json> mData;
};

} // namespace tobrik
