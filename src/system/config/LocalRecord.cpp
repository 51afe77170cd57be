#include "system/config/LocalRecord.h"

#include "platform/LocalStorage.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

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
    store().data()[key()] = record;
    return store().flush();
}

bool LocalRecord::setAside(const Json& record) {
    Json copy = store().data();
    copy[key()] = record;
    return store().setAside(copy);
}

} // namespace tobrik
