#pragma once

#include "server/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace tobrik::server {

class Database;

/// The replies to each player's changes of the last half hour, by the key that the client gave the request, with what
/// the request was. A client that lost a reply sends the request again with the same key, and gets the first reply
/// instead of a second change.
class Replies final {
public:
    /// A change as the client sent it.
    struct Request {
        std::string_view key;
        std::string_view function;
        std::string_view body;
    };

    explicit Replies(Database& database);

    /// Whether a client's key can be kept: a request without one is simply done.
    static bool isKey(std::string_view key);

    /// The reply to the request, if it was done. Refuses one whose key was given to another request.
    std::optional<std::string> find(UserId user, const Request& request);

    /// Also forgets the replies, of every player, that were kept long enough.
    void remember(UserId user, const Request& request, std::string_view reply);

private:
    Database& mDatabase;
};

} // namespace tobrik::server
