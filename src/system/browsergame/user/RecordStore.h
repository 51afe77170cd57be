#pragma once

#include "system/utils/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

/// Keeps the account record on the device: its credentials in protected storage, the rest in local storage.
///
/// A record that makes way for another account is kept in a copy of local storage. Its credentials go to protected
/// storage as well, under keys of their own that the copy names, so that the copy still works when it is put back.
class RecordStore final {
public:
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* FACEBOOK_TOKEN = "facebookToken";

    /// In a copy: the start of its credentials' keys in protected storage.
    static constexpr const char* CREDENTIALS = "credentials";

    /// Copies everything that is stored into the record, whose other keys keep their values.
    void read(Json& record);

    /// Asks again for the credentials that could not be read, and tells whether the record now has all there are.
    bool completeCredentials(Json& record);

    /// A credential that the record has no key for stays as it is stored; one that is null is removed.
    void write(const Json& record);

    /// Keeps the record in a copy that nothing writes over. `name` sets the copy's credentials apart from those of all
    /// other copies. Returns whether all of it was stored.
    bool setAside(Json& record, std::string_view name);

private:
    struct Credential {
        enum class State { UNKNOWN, UNREADABLE, KNOWN };

        const char* name;
        State state = State::UNKNOWN;
        std::optional<std::string> stored{}; ///< what protected storage holds, if that is known
    };

    void readCredential(Credential& credential, Json& record);
    bool writeCredential(Credential& credential, const Json& value);

    std::array<Credential, 2> mCredentials{{{PASSWORD}, {FACEBOOK_TOKEN}}};
    std::string mReadFrom; // a copy's credential keys, until its credentials are kept as the record's own
};

} // namespace tobrik
