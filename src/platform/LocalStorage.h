#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace tobrik::platform {

/// A named record that survives the program.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// Always a JSON object; an empty one if nothing readable was stored.
    virtual nlohmann::ordered_json& data() = 0;

    /// Writes the record whole or not at all, and returns which.
    virtual bool flush() = 0;

    /// Keeps this data beside the store under a name of its own, which nothing writes over, and returns whether it
    /// reached the disk. Put in place of the store, it would be read like the store.
    virtual bool setAside(const nlohmann::ordered_json& data) = 0;

    /// Why the store cannot be saved, naming its file and the system's reason; empty while it can.
    virtual std::string failure() const = 0;
};

/// The stores of this player.
class LocalStorage {
public:
    enum class Scope {
        DEVICE,
        SERVER, ///< kept apart for each game server, as everything about an account must be
    };

    /// Whether an object is what the store could have saved. A file that holds another is damaged, like one that does
    /// not parse, so that a spare that is whole stands in for it. Null takes any object.
    using WholeCheck = bool (*)(const nlohmann::ordered_json& data);

    virtual ~LocalStorage() = default;

    /// Everybody who opens a store gets the same object, whose copies were read with the check of the first.
    virtual LocalStore& open(std::string_view name, Scope scope, WholeCheck isWhole = nullptr) = 0;
};

} // namespace tobrik::platform
