#pragma once

#include "server/Accounts.h"
#include "server/BonusCodes.h"
#include "server/Catalogue.h"
#include "server/Database.h"
#include "server/Highscores.h"
#include "server/Players.h"
#include "server/Replies.h"
#include "server/ServerOptions.h"
#include "server/Version.h"

#include <string>

namespace tobrik::server {

class Params;

/// The server's functions (docs/protocol.md), apart from HTTP. Each call is one transaction. A player's change that
/// comes again with the key of one that was done is answered as that one was. For one thread at a time.
class Api final {
public:
    struct Call {
        std::string function;
        std::string token;
        std::string version;
        std::string body;
        std::string key; ///< the same on each try of one request
    };

    explicit Api(const ServerOptions& options);

    /// The body of the reply: data or an error.
    std::string answer(const Call& call);

    static std::string errorReply(int code);

private:
    enum class Access { ANYONE, PLAYER };
    enum class Effect { CHANGE, READ };

    struct Function {
        std::string_view name;
        Access access;
        Json (Api::*run)(UserId, const Params&);
        Effect effect = Effect::CHANGE; ///< a read is answered afresh each time
    };

    static const Function& findFunction(std::string_view name);

    std::string run(const Call& call);
    std::string runOnce(const Function& function, UserId user, const Call& call);
    Json openSession(UserId user);
    int playedLevel(const Params& params) const;

    Json createUser(UserId, const Params& params);
    Json logIn(UserId, const Params& params);
    Json registerUser(UserId user, const Params& params);
    Json refuseSocialToken(UserId, const Params&);
    Json configuration(UserId, const Params&);
    Json player(UserId user, const Params&);
    Json delta(UserId user, const Params& params);
    Json startRun(UserId user, const Params&);
    Json crashed(UserId user, const Params& params);
    Json continueRun(UserId user, const Params&);
    Json unlock(UserId user, const Params& params);
    Json listScores(UserId user, const Params& params);
    Json redeemCode(UserId user, const Params& params);
    Json equip(UserId user, const Params& params);
    Json listItems(UserId, const Params&);
    Json buy(UserId user, const Params& params);

    const Report mReport;
    BonusCodes mBonusCodes;
    const std::optional<Version> mMinVersion;
    const Catalogue mCatalogue;
    Database mDatabase;
    Accounts mAccounts;
    Players mPlayers;
    Highscores mHighscores;
    Replies mReplies;
};

} // namespace tobrik::server
