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

    /// False if what is stored cannot be read just now, as for want of permission: the data is then not empty but
    /// unknown.
    virtual bool isReadable() const = 0;
};

/// What tells a damaged copy of a store from a whole one, so that a spare that is whole stands in for it.
struct StoreCheck {
    /// Whether an object is what the store could have saved. A file that holds another is damaged, like one that
    /// does not parse. Null takes any object.
    bool (*isWhole)(const nlohmann::ordered_json& data) = nullptr;

    /// Whether one copy holds less than another of what nothing could give back, such as a login. No save takes
    /// that away, so a main copy that holds less than its spare is damaged too. Null: no copy holds less.
    bool (*holdsLess)(const nlohmann::ordered_json& copy, const nlohmann::ordered_json& other) = nullptr;
};

/// The stores of this player.
class LocalStorage {
public:
    enum class Scope {
        DEVICE,
        SERVER, ///< kept apart for each game server, as everything about an account must be
    };

    using Check = StoreCheck;

    virtual ~LocalStorage() = default;

    /// Everybody who opens a store gets the same object, whose copies were read with the check of the first.
    virtual LocalStore& open(std::string_view name, Scope scope, Check check = {}) = 0;
};

} // namespace tobrik::platform
