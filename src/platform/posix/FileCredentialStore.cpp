/*
 * Keeps each secret as a string entry in a JSON store, and undoes a change that could not be
 * saved.
 */
#include "platform/posix/FileCredentialStore.h"

#include "platform/LocalStorage.h"

#include <nlohmann/json.hpp>

namespace tobrik::platform {

CredentialStore::Lookup FileCredentialStore::read(const std::string& key) {
    if (!mStore.isReadable()) {
        return {.readable = false, .secret = std::nullopt};
    }
    const auto entry = mStore.data().find(key);
    // An entry of another type counts as no secret.
    if (entry == mStore.data().end() || !entry->is_string()) {
        return {};
    }
    return {.secret = entry->get<std::string>()};
}

bool FileCredentialStore::write(const std::string& key, const std::optional<std::string>& secret) {
    const nlohmann::ordered_json before = mStore.data();
    if (secret) {
        mStore.data()[key] = *secret;
    } else {
        mStore.data().erase(key);
    }
    // Unchanged data needs no flush, so erasing an absent key succeeds.
    if (mStore.data() == before || mStore.flush()) {
        return true;
    }
    // Otherwise read() would find a secret that was never saved.
    mStore.data() = before;
    return false;
}

std::string FileCredentialStore::failure() const {
    return mStore.failure();
}

} // namespace tobrik::platform
