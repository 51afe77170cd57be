#include "system/config/LocalRecord.h"

#include "platform/LocalStorage.h"
#include "platform/Platform.h"
#include "system/debug/Console.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace tobrik {
namespace {

constexpr std::array LOGIN{LocalRecord::USER_LOGIN_NAME, LocalRecord::CREDENTIALS, LocalRecord::PASSWORD,
                           LocalRecord::FACEBOOK_TOKEN};

bool sIsFailing = false; // and has said so

/// Whether the record's login has the types that a save gives it. A record may lack any of it, but one in which it has
/// other types has been damaged, and would be taken for one without a login.
bool isWhole(const Json& record) {
    const auto isText = [&](const char* key) {
        const Json& value = json::member(record, key);
        return value.is_null() || value.is_string();
    };
    return record.is_object() && std::ranges::all_of(LOGIN, isText);
}

/// The batch loader opens the store before the record's key is set, so every record in it is checked. One that is no
/// object at all would read as no record, and the new guest's save would then go over the spare as well.
bool holdsWholeRecords(const Json& data) {
    return std::ranges::all_of(data, isWhole);
}

platform::LocalStore& store() {
    return Platform::get().storage().open(LocalRecord::STORE_NAME, platform::LocalStorage::Scope::SERVER,
                                          holdsWholeRecords);
}

std::string key() {
    return LocalRecord::sContext.empty() ? "null" : LocalRecord::sContext;
}

} // namespace

Json LocalRecord::read() {
    const Json& record = json::member(store().data(), key());
    return record.is_object() ? record : Json::object();
}

bool LocalRecord::write(const Json& record) {
    Json& data = store().data();
    std::optional<Json> before;
    if (const auto entry = data.find(key()); entry != data.end()) {
        before = std::move(*entry);
    }
    data[key()] = record;
    if (store().flush()) {
        sIsFailing = false;
        return true;
    }
    // What a later save of another entry writes must not take this record to the disk after all.
    if (before) {
        data[key()] = std::move(*before);
    } else {
        data.erase(key());
    }
    reportFailure(store().failure());
    return false;
}

bool LocalRecord::setAside(const Json& record) {
    Json copy = store().data();
    copy[key()] = record;
    return store().setAside(copy);
}

void LocalRecord::reportFailure(std::string_view reason) {
    if (!std::exchange(sIsFailing, true)) {
        Console::log("Playing without saving: " + std::string(reason.empty() ? "the record cannot be saved" : reason));
    }
}

} // namespace tobrik
