#pragma once

#include "game/profile/ReadLedger.h"
#include "system/browsergame/resources/ResourceBundle.h"
#include "system/browsergame/user/AuthenticationManager.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

class IProfileScreens;

/// The payload of "resourceUpdateEvent". The profile stores the amount only after its listeners have seen it.
struct ResourceUpdate {
    std::string_view type;
    std::optional<double> value; ///< nothing for a type that was never stored
};

/// What the player owns and has reached, kept in the account's record and in step with the game server.
class ProfileManager final : public AuthenticationManager {
public:
    static constexpr EventType RESOURCE_UPDATE_EVENT = "resourceUpdateEvent";        ///< with a `ResourceUpdate`
    static constexpr EventType LEVEL_UNLOCK_UPDATE_EVENT = "levelUnlockUpdateEvent"; ///< with the level, an `int`
    static constexpr EventType SCORE_UPDATE = "scoreUpdate";                         ///< with the score, a `double`

    static constexpr int SLOT_COUNT = 2;

    /// The item family in each equipment slot; empty for none.
    using Slots = std::array<std::string, SLOT_COUNT>;

    static ProfileManager& getInstance();

    /// Static, so that wiring the screens up does not create the profile before its time.
    static void setScreens(const Weak<IProfileScreens>& screens);

    /// Sets the source's members in the target. Lists merge index by index; everything else is replaced whole.
    static void deepMerge(Json& target, const Json& source);

    ProfileManager();

    /// The start-up login. It also calls back when it could not log in.
    void init(const Callback<>& callback = nullptr) override;

    /// Fetches the profile from the server. It calls back whatever the outcome, unless the game is too old.
    void updateResources(const Callback<>& callback = nullptr);

    /// These two tell the server; every other change below is local. A pick-up is added this way too.
    bool pay(const ResourceBundle& costs);
    void add(const ResourceBundle& bundle);

    const ResourceBundle& getResourceBundle() const { return mResourceBundle; }
    double getResource(std::string_view type) const { return mResourceBundle.getResource(type); }
    void setResource(std::string_view type, double value);
    void addResource(std::string_view type, double value);

    /// Announces the resources and the score, for a screen that has just opened.
    void tell();

    /// An item is named by its family and level: "hp-3".
    bool hasItem(std::string_view name) const;
    void addItem(std::string_view name);
    const std::vector<std::string>& getItems() const { return mItems; }

    /// A copy of the item's shop entry with its family as `type`, or null. A family alone means its level 0.
    Json getItemData(std::string_view name) const;

    const Slots& getSlots() const { return mSlots; }
    const std::string& getSlot(int index) const { return mSlots.at(index); }
    void setSlot(int index, std::string family) { mSlots.at(index) = std::move(family); }

    bool isLevelUnlocked(int index) const;
    void unlockLevel(int index, bool unlocked);

    int getScore() const { return mScore; }
    void setScore(double score);

    /// `start` sets a mark; `stop` adds the time since then to the play time, and sets it again.
    void start();
    void stop();
    int getLifetimePlayTime() const; ///< in seconds

    void writeLocalData() override;
    void readLocalData() override;

protected:
    void onLoggedIn() override;

private:
    void onConfiguration(Request& request);
    void onAccountInDoubt(XEvent& event);
    void onPlayer(Request& request);
    void applyPlayer(const Json& player, bool withPurse);
    void readIfDue();
    void applyAndSend(const ResourceBundle& bundle, double sign);
    void onChangeEnded(Request& request);

    void takeItems(const Json& names);
    void takeFromRecord();
    void putIntoRecord();

    ResourceBundle mResourceBundle;
    std::vector<std::string> mItems;
    Slots mSlots;
    std::vector<bool> mLevels{true, false, false, false};
    int mScore = 0;
    std::uint32_t mStartTime = 0; // milliseconds
    ReadLedger mReads;
};

} // namespace tobrik
