#include "system/browsergame/user/RecordStore.h"

#include "platform/CredentialStore.h"
#include "platform/Crypto.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "system/config/LocalRecord.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tobrik {
namespace {

constexpr double KEY_NUMBERS = 0x1p32;
constexpr int FIRST_TRY = 1;

std::string protectedKey(std::string_view keys, const char* name) {
    return LocalRecord::credentialKey(keys, name);
}

/// Where an older game kept the credentials of the record in use, and where all keys of this record begin.
const std::string& ownKeys() {
    return LocalRecord::sContext;
}

std::string copyKeys(std::string_view name) {
    return ownKeys() + "/replaced/" + std::string(name);
}

platform::CredentialStore& credentials() {
    return Platform::get().credentials();
}

std::string keysOf(const Json& pending) {
    return json::textAt(pending, RecordStore::CREDENTIALS);
}

std::optional<std::string> passwordOf(const Json& pending) {
    return credentials().read(protectedKey(keysOf(pending), RecordStore::PASSWORD)).secret;
}

bool isPendingLogin(const Json& pending) {
    return pending.is_object() && json::member(pending, RecordStore::USER_LOGIN_NAME).is_string() &&
           json::member(pending, RecordStore::CREDENTIALS).is_string();
}

/// Leaves the stored record's kept logins that can be tried, the one that an older game kept last. One of another
/// shape could never be tried, and is no reason to give up the record's own login.
void takeKeptLogins(Json& stored) {
    Json kept = Json::array();
    if (const Json& pending = json::member(stored, RecordStore::PENDING_LOGINS); pending.is_array()) {
        std::ranges::copy_if(pending, std::back_inserter(kept), isPendingLogin);
    }
    if (Json older = json::member(stored, RecordStore::PENDING_LOGIN);
        isPendingLogin(older) &&
        std::ranges::none_of(kept, [&](const Json& login) { return keysOf(login) == keysOf(older); })) {
        older[RecordStore::TRIES] = FIRST_TRY;
        kept.push_back(std::move(older));
    }
    stored.erase(RecordStore::PENDING_LOGIN);
    stored.erase(RecordStore::PENDING_LOGINS);
    if (!kept.empty()) {
        stored[RecordStore::PENDING_LOGINS] = std::move(kept);
    }
}

bool isKept(const Json& pending, const RecordStore::Login& login) {
    return json::textAt(pending, RecordStore::USER_LOGIN_NAME) == login.name && passwordOf(pending) == login.password;
}

} // namespace

/// Keys that no record or copy names yet; that of a record that could not be read may hold the only password there is.
std::string RecordStore::newKeys(std::string_view start) const {
    for (;;) {
        std::string keys =
            fmt::format("{}/{:08x}", start, toInt<std::uint32_t>(platform::secureRandom() * KEY_NUMBERS));
        const auto lookup = credentials().read(protectedKey(keys, PASSWORD));
        if (keys != mKeys && std::ranges::find(mPendingKeys, keys) == mPendingKeys.end() && !lookup.secret) {
            return keys;
        }
    }
}

void RecordStore::read(Json& record) {
    mIsReadable = LocalRecord::isReadable();
    Json stored = LocalRecord::read();
    if (stored.empty()) {
        return;
    }
    takeKeptLogins(stored);
    record.update(stored);
    record.erase(CREDENTIALS);
    for (const Json& pending : json::member(stored, PENDING_LOGINS)) {
        mPendingKeys.push_back(keysOf(pending));
    }
    const Json& named = json::member(stored, CREDENTIALS);
    if (!stored.contains(CREDENTIALS)) {
        mKeys = ownKeys();
        mKind = Keys::SHARED;
    } else if (const std::string keys = json::text(named); !keys.empty()) {
        mKeys = keys;
        mKind = keys.starts_with(copyKeys("")) ? Keys::COPY : Keys::OWN;
    }
    for (Credential& credential : mCredentials) {
        if (json::member(stored, credential.name).is_string()) {
            continue; // in plain form, until the next save moves it
        }
        record.erase(credential.name);
        if (mKind == Keys::NONE) {
            credential.state = Credential::State::KNOWN;
        } else {
            readCredential(credential, record);
        }
    }
}

bool RecordStore::completeCredentials(Json& record) {
    if (!mIsReadable) {
        return false;
    }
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

bool RecordStore::write(Json& record) {
    completeCredentials(record);
    std::array<Wanted, 2> values;
    bool areKnown = true;
    bool areInPlace = true;
    for (std::size_t index = 0; index < mCredentials.size(); ++index) {
        Credential& credential = mCredentials[index];
        values[index] = wanted(credential, record);
        areKnown = areKnown && values[index].isKnown;
        areInPlace = areInPlace && values[index].isKnown && isInPlace(credential, values[index].secret);
    }
    Json plain = record;
    plain.erase(CREDENTIALS);
    for (const Credential& credential : mCredentials) {
        plain.erase(credential.name);
    }
    const Json stored = LocalRecord::read();
    const bool keysAreFinal = mKind == Keys::NONE || mKind == Keys::OWN;
    if (!areKnown || (areInPlace && keysAreFinal)) {
        return writeInPlace(std::move(plain), stored, values);
    }

    // New keys first, then the record that names them, and the old keys last.
    const std::string keys = newKeys(ownKeys());
    if (!moveTo(keys, values)) {
        remove(keys);
        return writeInPlace(std::move(plain), stored, values);
    }
    plain[CREDENTIALS] = keys;
    if (!flush(plain)) {
        remove(keys);
        return false;
    }
    if (mKind == Keys::SHARED || mKind == Keys::OWN) {
        remove(mKeys); // nothing names them any more; a copy's stay for the copy
    }
    mKeys = keys;
    mKind = Keys::OWN;
    for (std::size_t index = 0; index < mCredentials.size(); ++index) {
        mCredentials[index].state = Credential::State::KNOWN;
        mCredentials[index].stored = values[index].secret;
    }
    return true;
}

bool RecordStore::setAside(Json& record, std::string_view name) {
    if (!completeCredentials(record)) {
        return false; // the credentials that it lacks would be lost with the record
    }
    const std::string keys = copyKeys(name);
    Json copy = record;
    copy[CREDENTIALS] = keys;
    for (const Credential& credential : mCredentials) {
        const Json& value = json::member(record, credential.name);
        if (value.is_string() && !credentials().write(protectedKey(keys, credential.name), value.get<std::string>())) {
            return false;
        }
        copy.erase(credential.name);
    }
    // The record's keys of a kept login go as soon as a reply settles it, so the copy has keys of its own.
    Json kept = Json::array();
    for (const Json& pending : json::member(record, PENDING_LOGINS)) {
        const auto lookup = credentials().read(protectedKey(keysOf(pending), PASSWORD));
        if (!lookup.readable) {
            return false;
        }
        if (lookup.secret) {
            const std::string own = newKeys(keys);
            if (!credentials().write(protectedKey(own, PASSWORD), *lookup.secret)) {
                return false;
            }
            kept.push_back(pending);
            kept.back()[CREDENTIALS] = own;
        }
    }
    copy.erase(PENDING_LOGINS);
    if (!kept.empty()) {
        copy[PENDING_LOGINS] = std::move(kept);
    }
    return LocalRecord::setAside(copy);
}

bool RecordStore::keepPendingLogin(Json& record, const Login& login) {
    const Json before = json::member(record, PENDING_LOGINS);
    const auto restore = [&] {
        if (before.is_null()) {
            record.erase(PENDING_LOGINS);
        } else {
            record[PENDING_LOGINS] = before;
        }
    };
    Json& pending = record[PENDING_LOGINS];
    if (!pending.is_array()) {
        pending = Json::array();
    }
    std::string keys; // of a login that is new to the record
    if (const auto kept = std::ranges::find_if(pending, [&](const Json& entry) { return isKept(entry, login); });
        kept != pending.end()) {
        (*kept)[TRIES] = json::integerAt(*kept, TRIES, FIRST_TRY) + 1;
    } else {
        keys = newKeys(ownKeys());
        if (!credentials().write(protectedKey(keys, PASSWORD), login.password)) {
            restore();
            return false;
        }
        pending.push_back({{USER_LOGIN_NAME, login.name}, {CREDENTIALS, keys}, {TRIES, FIRST_TRY}});
    }
    if (!write(record)) {
        restore();
        if (!keys.empty()) {
            remove(keys);
        }
        return false;
    }
    return true;
}

bool RecordStore::forgetRefusedLogin(Json& record, const Login& login) const {
    const auto pending = record.find(PENDING_LOGINS);
    if (pending == record.end() || !pending->is_array() || pending->empty()) {
        return false;
    }
    // A refusal settles only the first try of the oldest login: any login kept before it is unsettled, and so is an
    // earlier try of its own.
    const Json& first = pending->front();
    if (json::member(first, TRIES) != FIRST_TRY || !isKept(first, login)) {
        return false;
    }
    pending->erase(0);
    if (pending->empty()) {
        record.erase(pending);
    }
    return true;
}

std::vector<RecordStore::Login> RecordStore::pendingLogins(const Json& record) const {
    std::vector<Login> logins;
    for (const Json& pending : json::member(record, PENDING_LOGINS)) {
        // Only those that the stored record names have their passwords where it says.
        if (std::ranges::find(mPendingKeys, keysOf(pending)) == mPendingKeys.end()) {
            continue;
        }
        if (auto password = passwordOf(pending)) {
            logins.push_back({json::textAt(pending, USER_LOGIN_NAME), std::move(*password)});
        }
    }
    return logins;
}

void RecordStore::readCredential(Credential& credential, Json& record) {
    const auto lookup = credentials().read(protectedKey(mKeys, credential.name));
    if (!lookup.readable) {
        credential.state = Credential::State::UNREADABLE;
        return;
    }
    credential.state = Credential::State::KNOWN;
    credential.stored = lookup.secret;
    if (lookup.secret) {
        record[credential.name] = *lookup.secret;
    }
}

RecordStore::Wanted RecordStore::wanted(const Credential& credential, const Json& record) const {
    if (const Json& value = json::member(record, credential.name); value.is_string()) {
        return {.isKnown = true, .secret = value.get<std::string>()};
    }
    if (record.contains(credential.name)) {
        return {.isKnown = true};
    }
    switch (credential.state) {
    case Credential::State::UNREADABLE: return {};
    case Credential::State::UNKNOWN: return {.isKnown = true}; // there is no stored record
    case Credential::State::KNOWN: return {.isKnown = true, .secret = credential.stored};
    }
    return {};
}

bool RecordStore::isInPlace(const Credential& credential, const std::optional<std::string>& value) const {
    return credential.state == Credential::State::KNOWN ? credential.stored == value : mKind == Keys::NONE && !value;
}

/// Saves the record with the credentials where the stored one has them, which it can only while they are unchanged.
bool RecordStore::writeInPlace(Json plain, const Json& stored, const std::array<Wanted, 2>& values) {
    for (std::size_t index = 0; index < mCredentials.size(); ++index) {
        const Credential& credential = mCredentials[index];
        const Json& old = json::member(stored, credential.name);
        if (old.is_string() && (!values[index].isKnown || values[index].secret == old.get<std::string>())) {
            plain[credential.name] = old; // a credential found in plain form stays there until it is safe elsewhere
        } else if (values[index].isKnown && !isInPlace(credential, values[index].secret)) {
            // Changed credentials cannot go without the record, nor the record without them.
            LocalRecord::reportFailure(credentials().failure());
            return false;
        }
    }
    if (mKind == Keys::NONE) {
        plain[CREDENTIALS] = nullptr; // so that no credentials of an older record are taken for this one's
    } else if (mKind != Keys::SHARED) {
        plain[CREDENTIALS] = mKeys;
    }
    return flush(plain);
}

bool RecordStore::moveTo(const std::string& keys, const std::array<Wanted, 2>& values) {
    for (std::size_t index = 0; index < mCredentials.size(); ++index) {
        const std::optional<std::string>& secret = values[index].secret;
        if (secret && !credentials().write(protectedKey(keys, mCredentials[index].name), secret)) {
            return false;
        }
    }
    return true;
}

/// Writes the plain record, and then removes the passwords of kept logins that it no longer names.
bool RecordStore::flush(const Json& plain) {
    if (!LocalRecord::write(plain)) {
        return false;
    }
    std::vector<std::string> named;
    for (const Json& pending : json::member(plain, PENDING_LOGINS)) {
        named.push_back(keysOf(pending));
    }
    for (const std::string& keys : mPendingKeys) {
        if (std::ranges::find(named, keys) == named.end() && !keys.starts_with(copyKeys(""))) {
            remove(keys); // a copy's stay for the copy
        }
    }
    mPendingKeys = std::move(named);
    return true;
}

void RecordStore::remove(const std::string& keys) {
    for (const Credential& credential : mCredentials) {
        credentials().write(protectedKey(keys, credential.name), std::nullopt);
    }
}

} // namespace tobrik
