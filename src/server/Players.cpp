/*
 * Applies the rules of funds, levels, items, bonus codes and continues directly to the database,
 * with prices and goods taken from the catalogue. Every gain or payment after a player's creation
 * goes through one guarded update of the funds. Several methods write before their last check has
 * passed, so they rely on the caller to run them in a transaction that a refusal rolls back. A
 * player's row must be created before the other methods can work on it.
 */
#include "server/Players.h"

#include "enums/Resources.h"
#include "server/Catalogue.h"
#include "server/Database.h"
#include "server/Refusal.h"

namespace tobrik::server {
namespace {

/// Enough to try the dashes, a continue and a first upgrade, but not to skip the first level.
constexpr Funds STARTING_FUNDS{.tomato = 10, .mtx = 2};

// This is the key under which an item is stored and looked up, such as "hat-2" for family hat and
// level 2. Changing the form would orphan the rows already stored.
std::string itemName(const std::string& family, int level) {
    return family + '-' + std::to_string(level);
}

} // namespace

Players::Players(Database& database, const Catalogue& catalogue) : mDatabase(database), mCatalogue(catalogue) {}

void Players::create(UserId user) {
    mDatabase.change("INSERT INTO players (user, tomato, mtx) VALUES (?, ?, ?)", user, STARTING_FUNDS.tomato,
                     STARTING_FUNDS.mtx);
}

Json Players::describe(UserId user) {
    auto player = mDatabase.select("SELECT tomato, mtx, unlocked_levels FROM players WHERE user = ?", user);
    player.executeStep();
    const Json resources{{Resources::TOMATO, player.getColumn(0).getInt64()},
                         {Resources::MTX, player.getColumn(1).getInt64()}};
    Json levels = Json::array();
    for (int level = 0; level < mCatalogue.levelCount(); ++level) {
        // The column is a count, so with 3 unlocked the levels 0, 1 and 2 are true and the rest
        // false.
        levels.push_back(level < player.getColumn(2).getInt());
    }

    Json items = Json::array();
    // An array of SLOT_COUNT nulls; a slot in which nothing is worn stays null.
    Json slots(SLOT_COUNT, nullptr);
    for (auto item = mDatabase.select("SELECT name, slot FROM items WHERE user = ? ORDER BY id", user);
         item.executeStep();) {
        items.push_back(item.getColumn(0).getString());
        if (!item.isColumnNull(1)) {
            slots.at(item.getColumn(1).getInt()) = items.back();
        }
    }
    return {{"resources", resources}, {"levels", levels}, {"items", items}, {"slots", slots}};
}

void Players::changeFunds(UserId user, Funds change) {
    // Check and change are one statement, so neither resource moves alone. From 10 tomato and 2
    // mtx, a change of -5 and -3 matches no row, since mtx would be -1, and the tomato stays at
    // 10.
    const bool covered = mDatabase.change("UPDATE players SET tomato = tomato + ?2, mtx = mtx + ?3 "
                                          "WHERE user = ?1 AND tomato + ?2 >= 0 AND mtx + ?3 >= 0",
                                          user, change.tomato, change.mtx);
    require(covered, Errors::NOT_ENOUGH_RESOURCES);
}

void Players::unlockLevel(UserId user, int level) {
    // The count of unlocked levels is also the index of the first locked one. With 3 unlocked,
    // level 2 already exists, level 3 can be bought and level 4 is not found.
    const std::int64_t next = mDatabase.number("SELECT unlocked_levels FROM players WHERE user = ?", user);
    require(level >= next, Errors::ENTITY_ALREADY_EXISTS);
    require(level == next && level < mCatalogue.levelCount(), Errors::ENTITY_NOT_FOUND);
    changeFunds(user, -mCatalogue.unlockPrice(level));
    mDatabase.change("UPDATE players SET unlocked_levels = unlocked_levels + 1 WHERE user = ?", user);
}

void Players::buy(UserId user, const std::string& family, int level) {
    const std::optional<Good> good = mCatalogue.findGood(family, level);
    require(good.has_value(), Errors::ENTITY_NOT_FOUND);
    if (good->unique) {
        require(!owns(user, family, level), Errors::ENTITY_ALREADY_EXISTS);
        // Levels of a unique good are bought in order, from 0 up.
        require(level == 0 || owns(user, family, level - 1), Errors::ENTITY_NOT_FOUND);
        mDatabase.change("INSERT INTO items (user, name) VALUES (?, ?)", user, itemName(family, level));
    }
    // The price is taken before the contents are given, so a good cannot pay for itself: with 0
    // tomato, one that costs 5 and contains 8 is refused.
    changeFunds(user, -good->price);
    changeFunds(user, good->contents);
}

void Players::equip(UserId user, const std::string& family, int level, int slot) {
    // The slot is emptied first, because a player may have only one item in each slot and the
    // update below would otherwise break that constraint.
    mDatabase.change("UPDATE items SET slot = NULL WHERE user = ? AND slot = ?", user, slot);
    if (family.empty()) {
        return;
    }
    const std::optional<Good> good = mCatalogue.findGood(family, level);
    require(good && good->slot == slot && owns(user, family, level), Errors::ENTITY_NOT_FOUND);
    mDatabase.change("UPDATE items SET slot = ? WHERE user = ? AND name = ?", slot, user, itemName(family, level));
}

void Players::redeem(UserId user, const std::string& code, Funds gift) {
    // The primary key of user and code makes a repeat insert nothing, which reads as no change.
    // Another player can still use the same code.
    const bool firstUse = mDatabase.change("INSERT OR IGNORE INTO redeemed_codes VALUES (?, ?)", user, code);
    require(firstUse, Errors::INVALID_BONUS_CODE);
    changeFunds(user, gift);
}

void Players::startRun(UserId user) {
    mDatabase.change("UPDATE players SET continues = 0 WHERE user = ?", user);
}

int Players::continuePrice(UserId user) {
    const std::int64_t continues = mDatabase.number("SELECT continues FROM players WHERE user = ?", user);
    return mCatalogue.continuePrice(static_cast<int>(continues));
}

void Players::continueRun(UserId user) {
    // The price depends on the continues already made in this run, so it must be charged before
    // the count goes up.
    changeFunds(user, {.mtx = -continuePrice(user)});
    mDatabase.change("UPDATE players SET continues = continues + 1 WHERE user = ?", user);
}

bool Players::owns(UserId user, const std::string& family, int level) {
    return mDatabase.number("SELECT 1 FROM items WHERE user = ? AND name = ?", user, itemName(family, level)) != 0;
}

} // namespace tobrik::server
