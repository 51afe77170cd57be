#include "server/Replies.h"

#include "server/Database.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

#include <algorithm>
#include <chrono>

namespace tobrik::server {
namespace {

constexpr std::size_t MAX_KEY_BYTES = 64;

// Far longer than a client goes on trying one request, whatever else it sends meanwhile; and the time, not a count,
// decides, since a second copy of the game on the same account may send any number of calls in between.
constexpr std::int64_t KEPT_S = 30 * 60;

std::int64_t nowS() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

Replies::Replies(Database& database) : mDatabase(database) {}

bool Replies::isKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_KEY_BYTES &&
           std::ranges::all_of(key, [](unsigned char c) { return c >= ' ' && c < 0x7F; });
}

std::optional<std::string> Replies::find(UserId user, const Request& request) {
    auto kept = mDatabase.select("SELECT function, body_digest, reply FROM kept_replies "
                                 "WHERE user = ? AND request_key = ? AND done_s > ?",
                                 user, std::string(request.key), nowS() - KEPT_S);
    if (!kept.executeStep()) {
        return std::nullopt;
    }
    // Answering it as the first would tell the client that a change was done which was not.
    require(kept.getColumn(0).getString() == request.function &&
                kept.getColumn(1).getString() == Secrets::digest(request.body),
            Errors::WRONG_PARAMS);
    return kept.getColumn(2).getString();
}

void Replies::remember(UserId user, const Request& request, std::string_view reply) {
    const std::int64_t now = nowS();
    mDatabase.change("DELETE FROM kept_replies WHERE done_s <= ?", now - KEPT_S);
    // Replaces a row that the clock, set back meanwhile, let neither the search nor the clean-up see.
    mDatabase.change("INSERT OR REPLACE INTO kept_replies (user, request_key, function, body_digest, reply, done_s) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     user, std::string(request.key), std::string(request.function), Secrets::digest(request.body),
                     std::string(reply), now);
}

} // namespace tobrik::server
