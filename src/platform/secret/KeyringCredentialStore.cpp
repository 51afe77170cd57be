/*
 * Keeps a secret's value in the file or the keyring, with a note in the file naming the owner of a
 * keyring entry. `read` turns to the keyring only if the file has a note but no value.
 */
#include "platform/secret/KeyringCredentialStore.h"

namespace tobrik::platform {
namespace {

/// The note holds the owner at the time of writing, so a folder that has been moved still finds its secrets.
std::string noteFor(const std::string& key) {
    return "keyring:" + key;
}

} // namespace

CredentialStore::Lookup KeyringCredentialStore::read(const std::string& key) {
    Lookup lookup = mFile.read(key);
    const std::optional<std::string> owner = mFile.read(noteFor(key)).secret;
    if (lookup.secret || !owner) {
        return lookup;
    }
    lookup = mKeyring.read({*owner, key});
    // A secret found under another owner is not remembered, so the next `write` stores it under
    // the present one.
    if (lookup.secret && owner == mOwner) {
        mKnownInKeyring[key] = *lookup.secret;
    }
    return lookup;
}

bool KeyringCredentialStore::write(const std::string& key, const std::optional<std::string>& secret) {
    if (const auto known = mKnownInKeyring.find(key); known != mKnownInKeyring.end() && known->second == secret) {
        return true;
    }
    mKnownInKeyring.erase(key);
    if (secret && mKeyring.store({mOwner, key}, *secret)) {
        // The note is written before the file's copy goes, so a failure in between loses nothing.
        if (!mFile.write(noteFor(key), mOwner) || !mFile.write(key, std::nullopt)) {
            return false;
        }
        mKnownInKeyring[key] = *secret;
        return true;
    }
    if (!mFile.write(key, secret)) {
        return false;
    }
    if (mFile.read(noteFor(key)).secret == mOwner) {
        mKeyring.remove({mOwner, key});
    }
    return mFile.write(noteFor(key), std::nullopt);
}

} // namespace tobrik::platform
