#pragma once

#include "system/utils/Json.h"

#include <string>

namespace tobrik {

/// The record that the account layer and the batch loader share in the game's local store.
class LocalRecord final {
public:
    LocalRecord() = delete;

    static constexpr std::string_view STORE_NAME = "Fenwold";

    /// The members of a record that hold its login; a save writes each as a text or null, if at all.
    static constexpr const char* USER_LOGIN_NAME = "userLoginName";
    static constexpr const char* CREDENTIALS = "credentials";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* FACEBOOK_TOKEN = "facebookToken";

    /// The record's key, which the account layer sets. Until it has, the key is "null".
    static inline std::string sContext;

    /// An empty object if no record is stored. The store holds no record whose login has other types, nor one that has
    /// less of a login than the other copy of the store: it takes such a copy for damage, as it takes one that does not
    /// parse.
    static Json read();

    /// False if the store cannot be read just now, as for want of permission: the record is then not missing but
    /// unknown.
    static bool isReadable();

    /// Returns whether the record reached the disk. If not, what is stored stays as it was, and the reason is said.
    static bool write(const Json& record);

    /// Keeps a copy of the store, with this record in place of the current one, that nothing writes over. Returns
    /// whether it reached the disk.
    static bool setAside(const Json& record);

    /// Where a credential of a record is kept in protected storage, under the start of the keys that the record names.
    static std::string credentialKey(std::string_view keys, const char* name);

    /// Says why a save failed, naming the file, unless a failure has been said since the last save that worked.
    static void reportFailure(std::string_view reason);
};

} // namespace tobrik
