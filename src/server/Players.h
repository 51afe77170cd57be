#pragma once

#include "server/Types.h"

#include <string>

namespace tobrik::server {

class Catalogue;
class Database;

/// What each player owns, and the rules by which it changes hands.
class Players final {
public:
    static constexpr int SLOT_COUNT = 2;

    Players(Database& database, const Catalogue& catalogue);

    void create(UserId user);
    Json describe(UserId user);

    /// Refused whole if it would take a resource below 0.
    void changeFunds(UserId user, Funds change);

    void unlockLevel(UserId user, int level);
    void buy(UserId user, const std::string& family, int level);

    /// The empty family clears the slot.
    void equip(UserId user, const std::string& family, int level, int slot);

    void redeem(UserId user, const std::string& code, Funds gift);

    void startRun(UserId user);
    int continuePrice(UserId user);
    void continueRun(UserId user);

private:
    bool owns(UserId user, const std::string& family, int level);

    Database& mDatabase;
    const Catalogue& mCatalogue;
};

} // namespace tobrik::server
