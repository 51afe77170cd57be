#include "server/Database.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

#include <stdexcept>

namespace tobrik::server {
namespace {

constexpr int APPLICATION_ID = 0x546F6272; // "Tobr"
constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 3000; // a second copy of the game shares the file

constexpr const char* SCHEMA = R"sql(
    CREATE TABLE users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        name_key TEXT NOT NULL UNIQUE, -- case-folded, like email_key
        email_key TEXT UNIQUE,         -- null for a guest
        password_hash TEXT NOT NULL
    );
    CREATE TABLE tokens (
        id INTEGER PRIMARY KEY,
        digest TEXT NOT NULL UNIQUE,
        user INTEGER NOT NULL REFERENCES users
    );
    CREATE TABLE players (
        user INTEGER PRIMARY KEY REFERENCES users,
        tomato INTEGER NOT NULL CHECK (tomato >= 0),
        mtx INTEGER NOT NULL CHECK (mtx >= 0),
        unlocked_levels INTEGER NOT NULL DEFAULT 1,
        continues INTEGER NOT NULL DEFAULT 0 -- in the current run
    );
    CREATE TABLE items (
        id INTEGER PRIMARY KEY,
        user INTEGER NOT NULL REFERENCES users,
        name TEXT NOT NULL,
        slot INTEGER, -- where it is worn now
        UNIQUE (user, name),
        UNIQUE (user, slot)
    );
    CREATE TABLE scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT, -- of two equal scores the older ranks higher
        user INTEGER NOT NULL REFERENCES users,
        level INTEGER NOT NULL,
        score INTEGER NOT NULL,
        UNIQUE (user, level)
    );
    CREATE INDEX ranking ON scores (level, score DESC, id);
    CREATE TABLE redeemed_codes (
        user INTEGER NOT NULL REFERENCES users,
        code TEXT NOT NULL,
        PRIMARY KEY (user, code)
    );
)sql";

// Added after the first version, so a file of that version gains it when it is opened. It needs no new version, since
// a server that does not know it leaves it alone. The table of an earlier form, whose replies were kept without the
// calls that a repeat must match, is left alone in turn: an older server may still be using the file.
constexpr const char* REPLIES_TABLE = R"sql(
    CREATE TABLE IF NOT EXISTS kept_replies (
        user INTEGER NOT NULL REFERENCES users,
        request_key TEXT NOT NULL, -- that the client gave the request
        function TEXT NOT NULL,
        body_digest TEXT NOT NULL,
        reply TEXT NOT NULL,
        done_s INTEGER NOT NULL, -- since 1970, by the system clock
        PRIMARY KEY (user, request_key)
    );
    CREATE INDEX IF NOT EXISTS kept_replies_by_age ON kept_replies (done_s);
)sql";

} // namespace

Database::Database(const std::filesystem::path& file)
    : mConnection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {
    const bool blank = isBlank();
    if (!blank) {
        checkUsable();
    }
    mConnection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (blank) {
        createTables();
    }
    mConnection.exec(REPLIES_TABLE);
}

bool Database::isBlank() {
    return number("SELECT count(*) FROM sqlite_schema") == 0;
}

void Database::checkUsable() {
    if (number("PRAGMA application_id") != APPLICATION_ID || number("PRAGMA user_version") != SCHEMA_VERSION) {
        throw std::runtime_error("it belongs to another program or version");
    }
    if (mConnection.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
}

void Database::createTables() {
    SQLite::Transaction transaction(mConnection, SQLite::TransactionBehavior::IMMEDIATE);
    // Another process may have been quicker.
    if (isBlank()) {
        mConnection.exec(SCHEMA);
        mConnection.exec(
            fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", APPLICATION_ID, SCHEMA_VERSION));
    }
    transaction.commit();
}

} // namespace tobrik::server
