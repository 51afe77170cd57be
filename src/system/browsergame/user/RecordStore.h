#pragma once

#include "system/utils/Json.h"

#include <array>
#include <optional>
#include <string>

namespace tobrik {

/// Keeps the account record on the device: its credentials in protected storage, the rest in local storage.
class RecordStore final {
public:
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* FACEBOOK_TOKEN = "facebookToken";

    /// Copies everything that is stored into the record, whose other keys keep their values.
    void read(Json& record);

    /// Asks again for the credentials that could not be read, and tells whether the record now has all there are.
    bool completeCredentials(Json& record);

    /// A credential that the record has no key for stays as it is stored; one that is null is removed.
    void write(const Json& record);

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
};

} // namespace tobrik
