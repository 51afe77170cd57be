/*
 * Answers the game's calls by name. Within one transaction, run() finds the function, checks token
 * and version where a player is needed, and has runOnce() call the handler with the parsed body.
 * Handlers read the parameters and leave the work to members that share one database, so a call's
 * writes are committed or undone together. Trouble travels as exceptions: a Refusal becomes its
 * own error code, while another std::exception is reported and answered as NO_CONNECTION.
 */
#include "server/Api.h"

#include "enums/Resources.h"
#include "server/Params.h"
#include "server/Refusal.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <iostream>

namespace tobrik::server {
namespace {

constexpr int MAX_PAGE_ROWS = 100;

Database openDatabase(const std::filesystem::path& file) {
    try {
        return Database(file);
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot open the database " + file.string() + ": " + error.what());
    }
}

} // namespace

// Members are built in the order of the header, whatever the order here: mReport comes before
// mBonusCodes, which may report faulty entries while it is built, and mDatabase and mCatalogue
// come before the members that are given them.
Api::Api(const ServerOptions& options)
    : mReport(options.report ? options.report : [](const std::string& message) { std::cerr << message << '\n'; }),
      mBonusCodes(options.codes, mReport),
      mMinVersion(parseVersion(options.minVersion)),
      mDatabase(openDatabase(options.database)),
      mAccounts(mDatabase, options.hashCost),
      mPlayers(mDatabase, mCatalogue),
      mHighscores(mDatabase),
      mReplies(mDatabase) {}

std::string Api::answer(const Call& call) {
    try {
        // IMMEDIATE takes SQLite's write lock at once, not at the first write. Leaving the block
        // without commit(), by a refusal or another exception, rolls everything back before a
        // handler below builds its reply.
        SQLite::Transaction transaction(mDatabase.connection(), SQLite::TransactionBehavior::IMMEDIATE);
        std::string reply = run(call);
        transaction.commit();
        return reply;
    } catch (const Refusal& refusal) {
        return errorReply(refusal.code());
    } catch (const std::exception& error) {
        // Our own trouble, such as a full disk. This is the code on which the game keeps its account and plays on.
        mReport(std::string("Server: a request failed: ") + error.what());
        return errorReply(Errors::NO_CONNECTION);
    }
}

std::string Api::errorReply(int code) {
    return Json{{"error", {{"code", code}}}}.dump();
}

const Api::Function& Api::findFunction(std::string_view name) {
    // Only a player's calls are kept. Of those that need no token, the game sends the logins, the new guest and the
    // configuration again freely, as a second try merely opens another session or makes a guest whom nobody uses.
    static constexpr Function FUNCTIONS[] = {
        {"user/create", Access::ANYONE, &Api::createUser, Effect::READ},
        {"user/login", Access::ANYONE, &Api::logIn, Effect::READ},
        {"user/register", Access::PLAYER, &Api::registerUser},
        {"user/facebook/login", Access::ANYONE, &Api::refuseSocialToken, Effect::READ},
        {"user/facebook/register", Access::ANYONE, &Api::refuseSocialToken},
        {"config/data", Access::ANYONE, &Api::configuration, Effect::READ},
        {"games/player", Access::PLAYER, &Api::player, Effect::READ},
        {"games/delta", Access::PLAYER, &Api::delta},
        {"games/start", Access::PLAYER, &Api::startRun},
        {"games/crashed", Access::PLAYER, &Api::crashed},
        {"games/continue", Access::PLAYER, &Api::continueRun},
        {"games/unlock", Access::PLAYER, &Api::unlock},
        {"scores/list", Access::PLAYER, &Api::listScores, Effect::READ},
        {"shop/code", Access::PLAYER, &Api::redeemCode},
        {"shop/equip", Access::PLAYER, &Api::equip},
        {"shop/items", Access::PLAYER, &Api::listItems, Effect::READ},
        {"shop/buy", Access::PLAYER, &Api::buy},
    };
    const auto* const found = std::ranges::find(FUNCTIONS, name, &Function::name);
    require(found != std::end(FUNCTIONS), Errors::ENTITY_NOT_FOUND);
    return *found;
}

std::string Api::run(const Call& call) {
    const Function& function = findFunction(call.function);
    if (function.access == Access::ANYONE) {
        // No user is known here, so 0 is passed, and neither token nor version is checked: even an
        // outdated game can log in and fetch the configuration.
        return runOnce(function, 0, call);
    }
    const UserId user = mAccounts.authenticate(call.token);
    // An empty minimum lets every version pass, since an empty optional compares below any value.
    require(parseVersion(call.version) >= mMinVersion, Errors::VERSION_TOO_OLD);
    // A read is answered afresh, since the account may have changed since its first try, and costs no write.
    if (function.effect == Effect::READ || !Replies::isKey(call.key)) {
        return runOnce(function, user, call);
    }
    // A repeat of a change whose reply was lost: it was done, and is answered as it was then. A refusal is not kept,
    // since it changed nothing and may be done again.
    const Replies::Request request{.key = call.key, .function = function.name, .body = call.body};
    if (std::optional<std::string> earlier = mReplies.find(user, request)) {
        return std::move(*earlier);
    }
    std::string reply = runOnce(function, user, call);
    // Stored in the same transaction as the change, so neither can be kept without the other.
    mReplies.remember(user, request, reply);
    return reply;
}

std::string Api::runOnce(const Function& function, UserId user, const Call& call) {
    // The handler's result becomes the value of data, so an empty object is sent as {"data":{}}.
    return Json{{"data", (this->*function.run)(user, Params(call.body))}}.dump();
}

// The token is new on each call, and issuing it may drop the user's oldest one.
Json Api::openSession(UserId user) {
    Json session = mAccounts.describe(user);
    session["token"] = mAccounts.issueToken(user);
    return session;
}

int Api::playedLevel(const Params& params) const {
    // Levels count from 0: with 10 levels the range is 0 to 9.
    return params.integer("level", 0, mCatalogue.levelCount() - 1);
}

Json Api::createUser(UserId, const Params& params) {
    const UserId user = mAccounts.createGuest(params.text("password"));
    // The account must come first, as the player is created under its id.
    mPlayers.create(user);
    return openSession(user);
}

Json Api::logIn(UserId, const Params& params) {
    return openSession(mAccounts.logIn(params.text("emailOrName"), params.text("password")));
}

Json Api::registerUser(UserId user, const Params& params) {
    mAccounts.registerUser(user, params.text("username"), params.text("email"), params.text("password"));
    // No new token is issued: the one that came with this call stays valid.
    return mAccounts.describe(user);
}

Json Api::refuseSocialToken(UserId, const Params&) {
    // Only the social network could tell a good token from a forged one.
    throw Refusal(Errors::INVALID_FB_TOKEN);
}

Json Api::configuration(UserId, const Params&) {
    return mCatalogue.balance();
}

Json Api::player(UserId user, const Params&) {
    return mPlayers.describe(user);
}

Json Api::delta(UserId user, const Params& params) {
    // Either amount may be negative, so one call can take one resource and give the other.
    mPlayers.changeFunds(user, {.tomato = params.integer(Resources::TOMATO, -Funds::MAX_CHANGE, Funds::MAX_CHANGE),
                                .mtx = params.integer(Resources::MTX, -Funds::MAX_CHANGE, Funds::MAX_CHANGE)});
    return Json::object();
}

Json Api::startRun(UserId user, const Params&) {
    mPlayers.startRun(user);
    return Json::object();
}

Json Api::crashed(UserId user, const Params& params) {
    const int level = playedLevel(params);
    // Submitted before the place is looked up, so that the place can take this score into account.
    const bool isRecord = mHighscores.submit(user, level, params.integer("score"));
    return {
        {"position", mHighscores.placeOf(user, level)}, {"isRecord", isRecord}, {"cost", mPlayers.continuePrice(user)}};
}

Json Api::continueRun(UserId user, const Params&) {
    mPlayers.continueRun(user);
    return Json::object();
}

Json Api::unlock(UserId user, const Params& params) {
    mPlayers.unlockLevel(user, params.integer("level"));
    return Json::object();
}

Json Api::listScores(UserId user, const Params& params) {
    const int from = params.integer("from");
    const int to = params.integer("to", from);
    // The largest span is 100: from 1 to 101 passes, from 1 to 102 is refused.
    require(to - from <= MAX_PAGE_ROWS, Errors::WRONG_PARAMS);
    return mHighscores.list(
        user, {.level = playedLevel(params), .from = from, .to = to, .friendsOnly = params.flag("friends")});
}

Json Api::redeemCode(UserId user, const Params& params) {
    const std::string code = params.text("code");
    // If the file of codes cannot be read just now, this throws and the player gets NO_CONNECTION,
    // so a good code is not called invalid.
    const std::optional<Funds> gift = mBonusCodes.find(code);
    require(gift.has_value(), Errors::INVALID_BONUS_CODE);
    mPlayers.redeem(user, code, *gift);
    return Json::object();
}

Json Api::equip(UserId user, const Params& params) {
    mPlayers.equip(user, params.text("name"), params.integer("level"),
                   params.integer("slot", 0, Players::SLOT_COUNT - 1));
    return Json::object();
}

Json Api::listItems(UserId, const Params&) {
    return mCatalogue.offer();
}

Json Api::buy(UserId user, const Params& params) {
    // The call names only the good and its level; no price is read from it.
    mPlayers.buy(user, params.text("name"), params.integer("level"));
    return Json::object();
}

} // namespace tobrik::server
