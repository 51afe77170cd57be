#include "system/config/LocalRecord.h"

#include "platform/CredentialStore.h"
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

/// How much of a login a record holds, in order. A password that cannot be read just now counts as there.
enum class Login { NONE, NAME, NAME_AND_PASSWORD };

Login loginOf(const std::string& key, const Json& data) {
    const Json& record = json::member(data, key);
    if (json::textAt(record, LocalRecord::USER_LOGIN_NAME).empty()) {
        return Login::NONE;
    }
    if (!json::textAt(record, LocalRecord::PASSWORD).empty()) {
        return Login::NAME_AND_PASSWORD; // in plain form, as an older game kept it
    }
    // A record without the member has its credentials under its own key, as an older game kept them.
    const Json& keys = json::member(record, LocalRecord::CREDENTIALS);
    if (record.contains(LocalRecord::CREDENTIALS) && !keys.is_string()) {
        return Login::NAME;
    }
    const auto lookup = Platform::get().credentials().read(
        LocalRecord::credentialKey(keys.is_string() ? keys.get<std::string>() : key, LocalRecord::PASSWORD));
    return !lookup.readable || !lookup.secret.value_or("").empty() ? Login::NAME_AND_PASSWORD : Login::NAME;
}

/// A save never takes away any of a record's login, so a copy that has less of one than the other has lost it.
bool holdsLessOfALogin(const Json& copy, const Json& other) {
    return std::ranges::any_of(
        other.items(), [&](const auto& entry) { return loginOf(entry.key(), copy) < loginOf(entry.key(), other); });
}

platform::LocalStore& store() {
    return Platform::get().storage().open(LocalRecord::STORE_NAME, platform::LocalStorage::Scope::SERVER,
                                          {holdsWholeRecords, holdsLessOfALogin});
}

std::string key() {
    return LocalRecord::sContext.empty() ? "null" : LocalRecord::sContext;
}

} // namespace

Json LocalRecord::read() {
    const Json& record = json::member(store().data(), key());
    return record.is_object() ? record : Json::object();
}

bool LocalRecord::isReadable() {
    return store().isReadable();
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

std::string LocalRecord::credentialKey(std::string_view keys, const char* name) {
    return std::string(keys) + '/' + name;
}

void LocalRecord::reportFailure(std::string_view reason) {
    if (!std::exchange(sIsFailing, true)) {
        Console::log("Playing without saving: " + std::string(reason.empty() ? "the record cannot be saved" : reason));
    }
}

} // namespace tobrik
