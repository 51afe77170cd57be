#include "system/browsergame/user/RecordStore.h"

#include "platform/CredentialStore.h"
#include "platform/Platform.h"
#include "system/config/LocalRecord.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

std::string protectedKey(const char* name) {
    return LocalRecord::sContext + '/' + name;
}

} // namespace

void RecordStore::read(Json& record) {
    const Json stored = LocalRecord::read();
    if (stored.empty()) {
        return;
    }
    record.update(stored);
    for (Credential& credential : mCredentials) {
        if (!json::member(stored, credential.name).is_string()) {
            record.erase(credential.name);
            readCredential(credential, record);
        }
    }
}

bool RecordStore::completeCredentials(Json& record) {
    for (Credential& credential : mCredentials) {
        if (credential.state == Credential::State::UNREADABLE && !record.contains(credential.name)) {
            readCredential(credential, record);
            if (credential.state == Credential::State::UNREADABLE) {
                return false;
            }
        }
    }
    return true;
}

void RecordStore::write(const Json& record) {
    const Json stored = LocalRecord::read();
    Json plain = record;
    for (Credential& credential : mCredentials) {
        if (!record.contains(credential.name)) {
            continue;
        }
        const Json& value = record.at(credential.name);
        const bool isProtected = writeCredential(credential, value);
        // A credential that was found in plain form stays there until it is safe elsewhere; none is ever put there.
        const bool wasPlain = value.is_string() && value == json::member(stored, credential.name);
        if (isProtected || !wasPlain) {
            plain.erase(credential.name);
        }
    }
    LocalRecord::write(plain);
}

void RecordStore::readCredential(Credential& credential, Json& record) {
    const auto lookup = Platform::get().credentials().read(protectedKey(credential.name));
    credential.state = lookup.readable ? Credential::State::KNOWN : Credential::State::UNREADABLE;
    credential.stored = lookup.secret;
    if (lookup.secret) {
        record[credential.name] = *lookup.secret;
    }
}

bool RecordStore::writeCredential(Credential& credential, const Json& value) {
    const auto secret = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    if (credential.state == Credential::State::KNOWN && credential.stored == secret) {
        return true;
    }
    if (!Platform::get().credentials().write(protectedKey(credential.name), secret)) {
        return false;
    }
    credential.state = Credential::State::KNOWN;
    credential.stored = secret;
    return true;
}

} // namespace tobrik
