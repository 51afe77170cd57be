#include "system/config/LocalRecord.h"

#include "platform/LocalStorage.h"
#include "platform/Platform.h"
#include "system/debug/Console.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

bool sIsFailing = false; // and has said so

platform::LocalStore& store() {
    return Platform::get().storage().open(LocalRecord::STORE_NAME, platform::LocalStorage::Scope::SERVER);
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

void LocalRecord::setDamagedAside() {
    store().setDamagedAside();
}

void LocalRecord::reportFailure(std::string_view reason) {
    if (!std::exchange(sIsFailing, true)) {
        Console::log("Playing without saving: " + std::string(reason.empty() ? "the record cannot be saved" : reason));
    }
}

} // namespace tobrik
