#pragma once

#include "server/Types.h"

namespace tobrik::server {

class Database;

/// Each player's best score in each level. Places count from 0.
class Highscores final {
public:
    /// The places from `from` up to, but not including, `to`.
    struct Page {
        int level;
        int from;
        int to;
        bool friendsOnly; ///< this server knows of no friends, which leaves the player alone
    };

    explicit Highscores(Database& database);

    /// Tells whether the score is the player's new best.
    bool submit(UserId user, int level, int score);

    /// A player without a score comes after everyone else.
    std::int64_t placeOf(UserId user, int level);

    Json list(UserId user, const Page& page);

private:
    Database& mDatabase;
};

} // namespace tobrik::server
