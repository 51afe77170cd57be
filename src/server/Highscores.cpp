/*
 * Keeps at most one row per player and level, overwritten only by a higher score, and works out
 * places from those rows on demand. The page and the place both rank by score and then by lower
 * row id, so the two queries must change together.
 */
#include "server/Highscores.h"

#include "server/Database.h"

#include <nlohmann/json.hpp>

namespace tobrik::server {

Highscores::Highscores(Database& database) : mDatabase(database) {}

bool Highscores::submit(UserId user, int level, int score) {
    // A missing row also reads as 0, so a first score gets past this, even a score of 0. An equal
    // score stops here and keeps its older row.
    if (mDatabase.number("SELECT score >= ? FROM scores WHERE user = ? AND level = ?", score, user, level) != 0) {
        return false;
    }
    // REPLACE deletes the old row and inserts one with a new, higher id, so the new best ranks
    // below equal scores already there.
    return mDatabase.change("REPLACE INTO scores (user, level, score) VALUES (?, ?, ?)", user, level, score);
}

std::int64_t Highscores::placeOf(UserId user, int level) {
    // Counts the rows ahead: for an own 70 with a later id than another 70, and a 90 above both,
    // the place is 2. Without an own row the join yields nulls and every row of the level counts.
    return mDatabase.number(R"sql(
        SELECT count(*) FROM scores other LEFT JOIN scores own ON own.user = ?1 AND own.level = ?2
        WHERE other.level = ?2
          AND (own.id IS NULL OR other.score > own.score OR (other.score = own.score AND other.id < own.id)))sql",
                            user, level);
}

Json Highscores::list(UserId user, const Page& page) {
    auto row = mDatabase.select(R"sql(
        SELECT user, name, score FROM scores JOIN users ON users.id = user
        WHERE level = ? AND (NOT ? OR user = ?) ORDER BY score DESC, scores.id LIMIT ? OFFSET ?)sql",
                                page.level, page.friendsOnly, user, page.to - page.from, page.from);
    Json scores = Json::array();
    while (row.executeStep()) {
        scores.push_back({{"userId", row.getColumn(0).getString()},
                          {"name", row.getColumn(1).getString()},
                          {"score", row.getColumn(2).getInt()},
                          {"fbId", ""}});
    }
    const std::int64_t all = mDatabase.number("SELECT count(*) FROM scores WHERE level = ? AND (NOT ? OR user = ?)",
                                              page.level, page.friendsOnly, user);
    return {{"all", all}, {"pos", page.friendsOnly ? 0 : placeOf(user, page.level)}, {"scores", scores}};
}

} // namespace tobrik::server
