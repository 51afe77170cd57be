#pragma once

#include "system/config/LocalRecord.h"
#include "system/utils/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

/// Keeps the account record on the device: its credentials in protected storage, the rest in local storage.
///
/// The record names the keys of its credentials, and a change of credentials goes to new keys, which the record names
/// only once they are written; the old ones go only after that. So a record on disk always has its own credentials,
/// whenever a save stops. The logins that registrations were sent with are kept the same way. A record that makes way
/// for another account is kept in a copy of local storage, whose credentials, those of its kept logins included, have
/// keys of their own as well, which nothing removes.
class RecordStore final {
public:
    static constexpr const char* USER_LOGIN_NAME = LocalRecord::USER_LOGIN_NAME;
    static constexpr const char* PASSWORD = LocalRecord::PASSWORD;
    static constexpr const char* FACEBOOK_TOKEN = LocalRecord::FACEBOOK_TOKEN;

    /// In a stored record or a copy: the start of its credentials' keys in protected storage. A record that lacks it
    /// was written before the keys were kept apart, and has its credentials under the record's own key.
    static constexpr const char* CREDENTIALS = LocalRecord::CREDENTIALS;

    /// In the record: the logins that registrations were sent with, oldest first, each of which the server may have
    /// taken up before the record could be saved. Each has its `USER_LOGIN_NAME`, the start of its password's keys
    /// under `CREDENTIALS`, and under `TRIES` the number of registrations that were sent with it.
    static constexpr const char* PENDING_LOGINS = "pendingLogins";
    static constexpr const char* TRIES = "tries";

    /// Where an older game kept its one such login, which reads as the newest of them, sent once.
    static constexpr const char* PENDING_LOGIN = "pendingLogin";

    struct Login {
        std::string name;
        std::string password;
    };

    /// Copies everything that is stored into the record, whose other keys keep their values.
    void read(Json& record);

    /// Asks again for the credentials that could not be read, and tells whether the record now has all there are. A
    /// stored record that could not be read at all has none.
    bool completeCredentials(Json& record);

    /// A credential that the record has no key for stays as it is stored; one that is null is removed. Credentials that
    /// could not be read are asked for again first. A save that fails leaves what was stored, and is said once. Returns
    /// whether the record reached the disk.
    bool write(Json& record);

    /// Keeps the record in a copy that nothing writes over. `name` sets the copy's credentials apart from those of all
    /// other copies. Returns whether all of it was stored.
    bool setAside(Json& record, std::string_view name);

    /// Saves the record with a login that a registration is about to send, so that a start after a kill or a lost reply
    /// can still log in. A login that is kept already counts one more try. Returns whether it reached the disk; if not,
    /// the record stays as it was.
    bool keepPendingLogin(Json& record, const Login& login);

    /// Forgets, in the record in memory, a kept login that the server has refused, unless a try before that refusal, of
    /// this login or of one kept before it, may have reached the server: once it has taken one, the server refuses all
    /// others. Returns whether it did.
    bool forgetRefusedLogin(Json& record, const Login& login) const;

    /// Whether a record is on the disk, whose login a change of the account on the server could leave behind.
    bool isStored() const { return mKind != Keys::NONE || !mIsReadable; }

    /// The logins that the stored record keeps and that can be read, oldest first.
    std::vector<Login> pendingLogins(const Json& record) const;

private:
    /// What a save is to leave where a credential is kept.
    struct Wanted {
        bool isKnown = false;                ///< if not, the stored one cannot be read just now, and stays as it is
        std::optional<std::string> secret{}; ///< nothing if the credential is to go
    };

    struct Credential {
        enum class State { UNKNOWN, UNREADABLE, KNOWN };

        const char* name;
        State state = State::UNKNOWN;
        std::optional<std::string> stored{}; ///< what the stored record's keys hold, if that is known
    };

    /// Where the stored record's credentials are.
    enum class Keys {
        NONE,   ///< nowhere: there is no stored record
        SHARED, ///< under the record's own key, as an older game kept them
        COPY,   ///< those of the copy that was put in the record's place
        OWN,    ///< keys that this store made for the record
    };

    std::string newKeys(std::string_view start) const;
    void readCredential(Credential& credential, Json& record);
    Wanted wanted(const Credential& credential, const Json& record) const;
    bool isInPlace(const Credential& credential, const std::optional<std::string>& value) const;
    bool writeInPlace(Json plain, const Json& stored, const std::array<Wanted, 2>& values);
    bool moveTo(const std::string& keys, const std::array<Wanted, 2>& values);
    void remove(const std::string& keys);
    bool flush(const Json& plain);

    std::array<Credential, 2> mCredentials{{{PASSWORD}, {FACEBOOK_TOKEN}}};
    std::string mKeys; // where the stored record's credentials are
    Keys mKind = Keys::NONE;
    std::vector<std::string> mPendingKeys; // where the stored record's kept logins have their passwords
    bool mIsReadable = true;               // else what is stored is unknown, and may be the only copy of a login
};

} // namespace tobrik
