/*
 * Keeps the player's purse, items, slots and levels in fields and moves them between the account's
 * record, the server's replies and the listeners. Saving copies the fields into the record and
 * loading copies them back, so the record lags behind until the next save. A payment or gain
 * alters the purse at once and is then sent; if its outcome is in doubt, a new read follows, and
 * mReads decides when to send it and whether its purse may replace the one shown. setScreens has
 * to come before init, or the login has no popups to show.
 */
#include "game/profile/ProfileManager.h"

#include "enums/Errors.h"
#include "enums/Resources.h"
#include "game/profile/IProfileScreens.h"
#include "game/profile/StartUpLogin.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "platform/base/Singleton.h"
#include "system/config/ConfigManager.h"
#include "system/config/Settings.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"
#include "system/social/facebook/TinyFB.h"
#include "system/utils/Json.h"
#include "system/utils/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

namespace tobrik {
namespace {

constexpr const char* RECORD_KEY = "Tobrik V0.01";

// The record and the server's replies use the same keys.
constexpr const char* RESOURCES = "resources";
constexpr const char* ITEMS = "items";
constexpr const char* SLOTS = "slots";
constexpr const char* LEVELS = "levels";
constexpr const char* LIFETIME_PLAY_TIME = "lifetimePlayTime";

constexpr double MILLISECONDS_PER_SECOND = 1000;

Weak<IProfileScreens> sScreens;

/// Does what must come before the account layer is constructed, and gives it the social network's application id.
std::string prepareAccountLayer() {
    // This runs while the base class's constructor argument is evaluated, so the context is set
    // before any code of the base constructor.
    AuthenticationManager::sContext = RECORD_KEY;
    return Settings::get().facebookAppID;
}

// The whole text must be a number: "12" gives 12, while "", "-1", "1a" and a number too large for
// the type give nothing.
std::optional<std::size_t> parseIndex(std::string_view digits) {
    std::size_t index = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), index);
    return error == std::errc() && stop == digits.end() ? std::optional(index) : std::nullopt;
}

/// A slot's text. The record keeps the slots as a map, the server sends a list.
std::string slotText(const Json& slots, int index) {
    return slots.is_array() ? json::text(json::element(slots, index)) : json::textAt(slots, std::to_string(index));
}

/// The place of a key in an object or list, made if need be. Null where the key cannot go.
Json* placeOf(Json& container, const std::string& key) {
    if (container.is_object()) {
        return &container[key];
    }
    // An index equal to the size appends: in a list of 3, key "3" makes a new last element, but
    // "4" would leave a gap and gives null.
    const auto index = parseIndex(key);
    return container.is_array() && index && *index <= container.size() ? &container[*index] : nullptr;
}

} // namespace

ProfileManager& ProfileManager::getInstance() {
    return Singleton<ProfileManager>::get();
}

void ProfileManager::setScreens(const Weak<IProfileScreens>& screens) {
    sScreens = screens;
}

void ProfileManager::deepMerge(Json& target, const Json& source) {
    if (target.is_null()) {
        target = source;
    } else if (source.is_structured()) {
        for (const auto& [key, value] : source.items()) {
            Json* const place = placeOf(target, key);
            // Merging {"hp": [9]} into {"hp": [1, 2, 3]} goes down into the list and gives [9, 2,
            // 3]. An object found in the same place is not entered but assigned, so its old
            // members go.
            if (place && json::isSet(*place) && value.is_array()) {
                deepMerge(*place, value);
            } else if (place) {
                *place = value;
            }
        }
    }
}

ProfileManager::ProfileManager() : AuthenticationManager(prepareAccountLayer()) {
    takeFromRecord();
    for (const EventType doubt : {ServerManager::UNKNOWN_OUTCOME_EVENT, ServerManager::CHANGE_REFUSED_EVENT}) {
        registerXEventListener(ServerManager::getInstance(), doubt, {this, &ProfileManager::onAccountInDoubt});
    }
}

void ProfileManager::init(const Callback<>& callback) {
    call("config/data", {this, &ProfileManager::onConfiguration});
    AuthenticationManager::init();
    // Adding 1.0 makes the sum a double, so it cannot overflow as an int would before toInt
    // converts it.
    record()[SESSION_COUNT] = toInt(getNumSessions() + 1.0);
    writeLocalData();

    TinyFB& facebook = TinyFB::getInstance();
    facebook.addPermission("email");
    facebook.addPermission("user_friends");
    // The login takes its own copy of sScreens and the callback, so screens set after this point
    // do not reach it.
    const auto login = registerChild(make<StartUpLogin>(*this, sScreens, callback));
    facebook.init(mFacebookAppID, {login.get(), &StartUpLogin::start});
}

void ProfileManager::onConfiguration(Request& request) {
    if (!request.succeeded() || !request.getData().is_object()) {
        return;
    }
    ConfigManager& configuration = ConfigManager::getInstance();
    for (const auto& [key, changes] : request.getData().items()) {
        // The section is a copy: the merge works on it alone, and setData then hands the result
        // over in one step.
        Json section = configuration.getData(key);
        deepMerge(section, changes);
        configuration.setData(key, std::move(section));
    }
}

// A payment, purchase or gain whose reply was lost may have been made or not, and only the server knows. One that the
// server refused shows that the purse was not the server's.
void ProfileManager::onAccountInDoubt(XEvent&) {
    // The wish must be noted first, since readIfDue sends nothing without one. If a request of
    // this session is still under way, the wish stays and is looked at again when that request
    // ends.
    mReads.wantRead();
    readIfDue();
}

void ProfileManager::onLoggedIn() {
    updateResources();
    AuthenticationManager::onLoggedIn();
}

void ProfileManager::updateResources(const Callback<>& callback) {
    // The id and session come from the returned request, so onPlayer has to run after call has
    // returned; a read entered after its own answer would stay listed as under way and hold up
    // later ones.
    const Ref<Request> read = call("games/player", Json::object(), {this, &ProfileManager::onPlayer}, callback);
    mReads.onReadSent(read->getID(), read->getSession());
}

void ProfileManager::onPlayer(Request& request) {
    // Failed reads are reported too, because the ledger must forget them before another read can
    // be due.
    const ReadLedger::Take take =
        mReads.onReadAnswered(request.getID(), request.succeeded() && request.isOfCurrentSession());
    // After a read that failed, the next change or read asks again: at once, it would ask for ever while offline.
    if (take != ReadLedger::Take::NOTHING) {
        applyPlayer(request.getData(), take == ReadLedger::Take::ALL);
        // For a start without the server, and as another try for a login that could not be saved.
        writeLocalData();
        readIfDue();
    }
    if (request.getErrorCode() == Errors::VERSION_TOO_OLD) {
        if (sScreens) {
            sScreens->showVersionTooOld();
        }
        return;
    }
    // The cast throws if the request carries anything but a Callback<>, so onPlayer suits only
    // requests sent the way updateResources does it.
    std::any_cast<Callback<>>(request.getAdditional())();
}

// Each part is applied only if it has the expected form, so a reply that lacks one leaves that
// part of the profile as it was.
void ProfileManager::applyPlayer(const Json& player, bool withPurse) {
    if (const Json& slots = json::member(player, SLOTS); slots.is_structured()) {
        for (int index = 0; index < SLOT_COUNT; ++index) {
            // The server names an item with its level, but a slot keeps the family: "hp-3" becomes
            // "hp". This goes through the shop data, which must hold that entry.
            setSlot(index, json::textAt(getItemData(slotText(slots, index)), "type"));
        }
    }
    if (const Json& levels = json::member(player, LEVELS); levels.is_array()) {
        // Emptying the list first makes every level new to unlockLevel, which then announces each
        // one, changed or not. The old values serve as fallback for entries that are not booleans,
        // and levels beyond the end of the reply are dropped.
        const std::vector<bool> before = std::exchange(mLevels, {});
        for (int index = 0; const Json& unlocked : levels) {
            const bool wasUnlocked = index < std::ssize(before) && before[index];
            unlockLevel(index, json::boolean(unlocked, wasUnlocked));
            ++index;
        }
    }
    if (withPurse) {
        const ResourceBundle resources(json::member(player, RESOURCES));
        for (const auto& [type, amount] : resources.getResources()) {
            setResource(type, amount);
        }
    }
    // Anything but a list would take away what the player has bought.
    if (const Json& items = json::member(player, ITEMS); items.is_array()) {
        takeItems(items);
    }
}

void ProfileManager::readIfDue() {
    if (mReads.isReadDue(ServerManager::getInstance().getToken())) {
        updateResources();
    }
}

bool ProfileManager::pay(const ResourceBundle& costs) {
    if (!mResourceBundle.fits(costs)) {
        return false;
    }
    applyAndSend(costs, -1);
    return true;
}

void ProfileManager::add(const ResourceBundle& bundle) {
    applyAndSend(bundle, 1);
}

void ProfileManager::applyAndSend(const ResourceBundle& bundle, double sign) {
    ResourceBundle change;
    // Both types are entered at 0 and then overwritten by the bundle's amounts, so paying 30
    // TOMATO makes a change of -30 TOMATO and 0 MTX.
    change.setResources({{Resources::TOMATO, 0}, {Resources::MTX, 0}});
    for (const auto& [type, amount] : bundle.getResources()) {
        change.setResource(type, sign * amount);
        addResource(type, sign * amount);
    }
    const Ref<Request> sent = call("games/delta", change.toObject(), {this, &ProfileManager::onChangeEnded});
    mReads.onChangeSent(sent->getID(), sent->getSession());
}

// One that the server refused it never made, and it goes out of the purse again. A refusal also means that the purse
// shown was not the server's, as when another game of the account has spent it.
void ProfileManager::onChangeEnded(Request& request) {
    // A failure with data is the server's refusal. One without data leaves open whether the change
    // was made, so the purse is not touched and the read asked for below settles it.
    const bool isRefused = !request.succeeded() && !request.getData().is_null();
    if (isRefused && request.isOfCurrentSession()) {
        // The parameters hold the amounts with their sign, so negating them undoes payments and
        // gains alike: a refused -30 adds 30.
        const ResourceBundle change(request.getParams());
        for (const auto& [type, amount] : change.getResources()) {
            // Adding 0 to a type that was never stored would store it and send an event.
            if (amount != 0) {
                addResource(type, -amount);
            }
        }
    }
    // The ledger must forget this change before readIfDue asks, because a change under way in the
    // session holds back every read.
    mReads.onChangeEnded(request.getID(), request.succeeded());
    readIfDue();
}

void ProfileManager::setResource(std::string_view type, double value) {
    // A type not yet stored differs from every number, so even a first amount of 0 is announced
    // and stored.
    if (mResourceBundle.findResource(type) != value) {
        dispatchSimpleXEvent(RESOURCE_UPDATE_EVENT, ResourceUpdate{type, value});
        mResourceBundle.setResource(type, value);
    }
}

void ProfileManager::addResource(std::string_view type, double value) {
    setResource(type, getResource(type) + value);
}

void ProfileManager::tell() {
    for (const char* type : {Resources::TOMATO, Resources::MTX, Resources::BULBFLY, Resources::HELMET}) {
        dispatchSimpleXEvent(RESOURCE_UPDATE_EVENT, ResourceUpdate{type, mResourceBundle.findResource(type)});
    }
    dispatchSimpleXEvent(SCORE_UPDATE, static_cast<double>(mScore));
}

bool ProfileManager::hasItem(std::string_view name) const {
    return std::ranges::find(mItems, name) != mItems.end();
}

void ProfileManager::addItem(std::string_view name) {
    if (!hasItem(name)) {
        mItems.emplace_back(name);
    }
}

// Digits are collected behind a leading "0" and the rest, without dashes, forms the family: "hp-3"
// gives "hp" and "03", thus level 3, and "hp" gives "0". A level too large to parse or beyond the
// shop's list ends in null.
Json ProfileManager::getItemData(std::string_view name) const {
    std::string family;
    std::string digits = "0";
    for (const char character : name) {
        if (character >= '0' && character <= '9') {
            digits += character;
        } else if (character != '-') {
            family += character;
        }
    }
    const Json& levels = json::member(ConfigManager::data("shop"), family);
    const auto level = parseIndex(digits);
    if (!levels.is_array() || !level || *level >= levels.size() || !levels[*level].is_object()) {
        return nullptr;
    }
    // The type is added to a copy, so the shop's configuration stays unchanged.
    Json entry = levels[*level];
    entry["type"] = family;
    return entry;
}

bool ProfileManager::isLevelUnlocked(int index) const {
    // There is no level before the first to unlock it with.
    return index == 0 || (index > 0 && index < std::ssize(mLevels) && mLevels[index]);
}

void ProfileManager::unlockLevel(int index, bool unlocked) {
    const bool isKnown = index < std::ssize(mLevels);
    if (index < 0 || (isKnown && mLevels[index] == unlocked)) {
        return;
    }
    // With 4 levels known, unlocking level 6 grows the list to 7. Levels 4 and 5 come in locked
    // and without an event of their own.
    if (!isKnown) {
        mLevels.resize(index + 1);
    }
    mLevels[index] = unlocked;
    dispatchSimpleXEvent(LEVEL_UNLOCK_UPDATE_EVENT, index);
}

void ProfileManager::setScore(double score) {
    mScore = toInt(score);
    // Listeners get the score as it was given, while tell later repeats the converted integer.
    dispatchSimpleXEvent(SCORE_UPDATE, score);
}

void ProfileManager::start() {
    mStartTime = Utils::timer;
}

void ProfileManager::stop() {
    // With 100 seconds recorded and 2500 ms since the mark, the record gets 102.5. Moving the mark
    // afterwards keeps a second stop from counting the same time twice. Without an earlier start
    // the mark is 0, and the whole timer value is added.
    record()[LIFETIME_PLAY_TIME] = getLifetimePlayTime() + (Utils::timer - mStartTime) / MILLISECONDS_PER_SECOND;
    start();
}

int ProfileManager::getLifetimePlayTime() const {
    return json::integerAt(record(), LIFETIME_PLAY_TIME);
}

void ProfileManager::writeLocalData() {
    putIntoRecord();
    AuthenticationManager::writeLocalData();
}

void ProfileManager::readLocalData() {
    // The current fields go in first, so whatever the base class leaves alone in the record comes
    // back unchanged and not as an older value.
    putIntoRecord();
    AuthenticationManager::readLocalData();
    takeFromRecord();
}

// Anything but a list empties the items, which suits a record without any; applyPlayer therefore
// checks before it calls. Duplicates and entries that are not strings are dropped.
void ProfileManager::takeItems(const Json& names) {
    mItems.clear();
    for (const Json& name : names.is_array() ? names : Json::array()) {
        if (name.is_string()) {
            addItem(name.get<std::string>());
        }
    }
}

// Sends no events, so listeners do not learn of the loaded values from here. Without a list of
// levels in the record, the present ones stay.
void ProfileManager::takeFromRecord() {
    mResourceBundle = ResourceBundle(json::member(record(), RESOURCES));
    takeItems(json::member(record(), ITEMS));
    for (int index = 0; index < SLOT_COUNT; ++index) {
        setSlot(index, slotText(json::member(record(), SLOTS), index));
    }
    if (const Json& levels = json::member(record(), LEVELS); levels.is_array()) {
        mLevels.clear();
        for (const Json& unlocked : levels) {
            // Only a JSON true unlocks; a 1 or "true" counts as locked.
            mLevels.push_back(unlocked == true);
        }
    }
}

void ProfileManager::putIntoRecord() {
    Json slots;
    for (int index = 0; const std::string& family : mSlots) {
        // An empty slot is written as null: "hp" and "" become {"0": "hp", "1": null}.
        slots[std::to_string(index++)] = family.empty() ? Json() : Json(family);
    }
    // The update replaces these four keys and keeps the record's others, such as the play time.
    record().update({{RESOURCES, mResourceBundle.toObject()}, {ITEMS, mItems}, {SLOTS, slots}, {LEVELS, mLevels}});
}

} // namespace tobrik
