#pragma once

#include "server/Types.h"

#include <optional>
#include <string>

namespace tobrik::server {

class Database;

/// The replies to each player's latest changes, by the id that the client gave the request. A client that lost a reply
/// sends the request again with the same id, and gets the first reply instead of a second change.
class Replies final {
public:
    explicit Replies(Database& database);

    /// Whether a client's id can be kept: a request without one is simply done.
    static bool isRequestId(std::string_view id);

    std::optional<std::string> find(UserId user, std::string_view id);

    /// Forgets the oldest replies of the player beyond a few.
    void remember(UserId user, std::string_view id, std::string_view reply);

private:
    Database& mDatabase;
};

} // namespace tobrik::server
