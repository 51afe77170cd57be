#include "system/browsergame/user/RecordStore.h"

#include "platform/CredentialStore.h"
#include "platform/Platform.h"
#include "system/config/LocalRecord.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

std::string protectedKey(std::string_view keys, const char* name) {
    return std::string(keys) + '/' + name;
}

/// Where the credentials of the record in use are kept.
const std::string& ownKeys() {
    return LocalRecord::sContext;
}

} // namespace

void RecordStore::read(Json& record) {
    const Json stored = LocalRecord::read();
    if (stored.empty()) {
        return;
    }
    record.update(stored);
    // A copy that has been put in place of the record names where its credentials are.
    mReadFrom = json::textAt(stored, CREDENTIALS);
    record.erase(CREDENTIALS);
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
    bool areOwn = true; // all credentials are kept under the record's own keys
    for (Credential& credential : mCredentials) {
        if (!record.contains(credential.name)) {
            areOwn = areOwn && credential.state != Credential::State::UNREADABLE;
            continue;
        }
        const Json& value = record.at(credential.name);
        const bool isProtected = writeCredential(credential, value);
        areOwn = areOwn && isProtected;
        // A credential that was found in plain form stays there until it is safe elsewhere; none is ever put there.
        const bool wasPlain = value.is_string() && value == json::member(stored, credential.name);
        if (isProtected || !wasPlain) {
            plain.erase(credential.name);
        }
    }
    if (areOwn) {
        mReadFrom.clear();
    } else if (!mReadFrom.empty()) {
        plain[CREDENTIALS] = mReadFrom;
    }
    LocalRecord::write(plain);
}

bool RecordStore::setAside(Json& record, std::string_view name) {
    if (!completeCredentials(record)) {
        return false; // the credentials that it lacks would be lost with the record
    }
    const std::string keys = ownKeys() + "/replaced/" + std::string(name);
    Json copy = record;
    copy[CREDENTIALS] = keys;
    for (const Credential& credential : mCredentials) {
        const Json& value = json::member(record, credential.name);
        if (value.is_string() &&
            !Platform::get().credentials().write(protectedKey(keys, credential.name), value.get<std::string>())) {
            return false;
        }
        copy.erase(credential.name);
    }
    return LocalRecord::setAside(copy);
}

void RecordStore::readCredential(Credential& credential, Json& record) {
    const auto lookup =
        Platform::get().credentials().read(protectedKey(mReadFrom.empty() ? ownKeys() : mReadFrom, credential.name));
    if (!lookup.readable) {
        credential.state = Credential::State::UNREADABLE;
    } else if (mReadFrom.empty()) {
        credential.state = Credential::State::KNOWN;
        credential.stored = lookup.secret;
    } else {
        credential.state = Credential::State::UNKNOWN; // so that the next save keeps it under the record's own key
    }
    if (lookup.secret) {
        record[credential.name] = *lookup.secret;
    }
}

bool RecordStore::writeCredential(Credential& credential, const Json& value) {
    const auto secret = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    if (credential.state == Credential::State::KNOWN && credential.stored == secret) {
        return true;
    }
    if (!Platform::get().credentials().write(protectedKey(ownKeys(), credential.name), secret)) {
        return false;
    }
    credential.state = Credential::State::KNOWN;
    credential.stored = secret;
    return true;
}

} // namespace tobrik
