/*
 * Keeps users and their session tokens in the database. A guest is stored with a name and a
 * password hash but no address, and the missing address is what marks a guest until registration
 * fills it in. Logging in turns a name or address into a user id, issuing turns the id into a
 * token, and authenticating turns the token back into the id.
 */
#include "server/Accounts.h"

#include "server/Database.h"
#include "server/Refusal.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace tobrik::server {
namespace {

constexpr long MIN_NAME_CHARACTERS = 3;
constexpr long MAX_NAME_CHARACTERS = 20;
constexpr std::size_t MAX_EMAIL_BYTES = 254;
constexpr std::uint32_t GUEST_NUMBERS = 1'000'000;
constexpr int GUEST_NAME_TRIES = 100;
constexpr int TOKENS_PER_USER = 16; // every start of the game takes one

/// The form in which names are compared. SQLite's own folding would miss the umlauts.
std::string keyOf(const std::string& text) {
    // GLib allocates the folded copy, so it must be released with g_free. "Ärger" and "ärger" get
    // the same key.
    const std::unique_ptr<char, decltype(&g_free)> folded(g_utf8_casefold(text.c_str(), -1), g_free);
    return folded.get();
}

bool isValidName(const std::string& name) {
    // Counts characters, not bytes: "Jörg" has 4, though UTF-8 takes 5 bytes for it.
    const long characters = g_utf8_strlen(name.c_str(), -1);
    return characters >= MIN_NAME_CHARACTERS && characters <= MAX_NAME_CHARACTERS;
}

bool isValidEmail(const std::string& email) {
    const std::size_t at = email.find('@');
    // Without an '@', at is npos and passes at > 0, but the search for a dot from there finds
    // nothing, so the address is still refused.
    return email.size() <= MAX_EMAIL_BYTES && at > 0 && email.find('.', at) != std::string::npos;
}

} // namespace

Accounts::Accounts(Database& database, HashCost cost) : mDatabase(database), mSecrets(cost) {}

UserId Accounts::createGuest(const std::string& password) {
    require(!password.empty(), Errors::WRONG_PARAMS);
    const std::string name = freeGuestName();
    mDatabase.change("INSERT INTO users (name, name_key, password_hash) VALUES (?, ?, ?)", name, keyOf(name),
                     mSecrets.hashPassword(password));
    return mDatabase.connection().getLastInsertRowid();
}

UserId Accounts::logIn(const std::string& emailOrName, const std::string& password) {
    const UserId user = findUser(emailOrName);
    auto row = mDatabase.select("SELECT password_hash FROM users WHERE id = ?", user);
    // An unknown name gives the id 0 and so no row, which is refused with the same code as a wrong
    // password.
    require(row.executeStep() && mSecrets.matches(password, row.getColumn(0).getString()), Errors::WRONG_CREDENTIALS);
    return user;
}

void Accounts::registerUser(UserId user, const std::string& name, const std::string& email,
                            const std::string& password) {
    require(isValidName(name) && isValidEmail(email) && !password.empty(), Errors::WRONG_PARAMS);
    // A hit on the user's own row is allowed, so a guest may keep the name it has.
    for (const UserId holder : {findUser(name), findUser(email)}) {
        require(holder == 0 || holder == user, Errors::USER_ALREADY_EXISTS);
    }
    // The condition on email_key lets this succeed once per user: a second registration changes no
    // row and is refused.
    const bool wasGuest = mDatabase.change(
        "UPDATE users SET name = ?, name_key = ?, email_key = ?, password_hash = ? WHERE id = ? AND email_key IS NULL",
        name, keyOf(name), keyOf(email), mSecrets.hashPassword(password), user);
    require(wasGuest, Errors::USER_ALREADY_EXISTS);
}

std::string Accounts::issueToken(UserId user) {
    std::string token = mSecrets.newToken();
    mDatabase.change("INSERT INTO tokens (digest, user) VALUES (?, ?)", Secrets::digest(token), user);
    // Drops all but the user's newest 16 tokens, so the 17th pushes out the first. SQLite takes
    // OFFSET only after a LIMIT, and -1 means no limit.
    mDatabase.change(
        "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user, TOKENS_PER_USER);
    return token;
}

UserId Accounts::authenticate(std::string_view token) {
    const UserId user = mDatabase.number("SELECT user FROM tokens WHERE digest = ?", Secrets::digest(token));
    require(user != 0, Errors::UNAUTHORIZED);
    return user;
}

Json Accounts::describe(UserId user) {
    auto row = mDatabase.select("SELECT name, email_key IS NOT NULL FROM users WHERE id = ?", user);
    row.executeStep();
    return {{"_id", std::to_string(user)},
            {"name", row.getColumn(0).getString()},
            {"fbId", nullptr},
            {"isRegistered", row.getColumn(1).getInt() != 0}};
}

UserId Accounts::findUser(const std::string& emailOrName) {
    return mDatabase.number("SELECT id FROM users WHERE name_key = ?1 OR email_key = ?1", keyOf(emailOrName));
}

std::string Accounts::freeGuestName() {
    for (int tries = 0; tries < GUEST_NAME_TRIES; ++tries) {
        // Padded to six digits, so 42 becomes Guest000042.
        std::string name = fmt::format("Guest{:06}", mSecrets.randomBelow(GUEST_NUMBERS));
        if (findUser(name) == 0) {
            return name;
        }
    }
    // Not thrown as a Refusal, so Api reports it as the server's own trouble.
    throw std::runtime_error("No guest name is left");
}

} // namespace tobrik::server
