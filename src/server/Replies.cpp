#include "server/Replies.h"

#include "server/Database.h"

#include <algorithm>

namespace tobrik::server {
namespace {

constexpr std::size_t MAX_ID_BYTES = 64;

// Far more than a client has in flight at once, and few enough that a player's rows stay small.
constexpr int KEPT_REPLIES = 64; // for each player

} // namespace

Replies::Replies(Database& database) : mDatabase(database) {}

bool Replies::isRequestId(std::string_view id) {
    return !id.empty() && id.size() <= MAX_ID_BYTES &&
           std::ranges::all_of(id, [](unsigned char c) { return c >= ' ' && c < 0x7F; });
}

std::optional<std::string> Replies::find(UserId user, std::string_view id) {
    auto reply = mDatabase.select("SELECT reply FROM replies WHERE user = ? AND request = ?", user, std::string(id));
    return reply.executeStep() ? std::optional(reply.getColumn(0).getString()) : std::nullopt;
}

void Replies::remember(UserId user, std::string_view id, std::string_view reply) {
    mDatabase.change("INSERT INTO replies (user, request, reply) VALUES (?, ?, ?)", user, std::string(id),
                     std::string(reply));
    mDatabase.change("DELETE FROM replies WHERE user = ? AND id NOT IN "
                     "(SELECT id FROM replies WHERE user = ? ORDER BY id DESC LIMIT ?)",
                     user, user, KEPT_REPLIES);
}

} // namespace tobrik::server
