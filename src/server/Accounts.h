#pragma once

#include "server/Secrets.h"
#include "server/Types.h"

#include <string>
#include <string_view>

namespace tobrik::server {

class Database;

/// Who the users are: names, addresses, passwords and session tokens.
class Accounts final {
public:
    Accounts(Database& database, HashCost cost);

    UserId createGuest(const std::string& password);
    UserId logIn(const std::string& emailOrName, const std::string& password);

    /// Gives a guest a name, an address and a new password.
    void registerUser(UserId user, const std::string& name, const std::string& email, const std::string& password);

    /// Tokens are stored, so they outlast a restart of the server.
    std::string issueToken(UserId user);
    UserId authenticate(std::string_view token);

    Json describe(UserId user);

private:
    /// Names and addresses share one space, since a login may give either. 0 when nobody has it.
    UserId findUser(const std::string& emailOrName);
    std::string freeGuestName();

    Database& mDatabase;
    Secrets mSecrets;
};

} // namespace tobrik::server
