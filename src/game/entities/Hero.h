#pragma once

#include "game/entities/Mob.h"
#include "game/entities/hero/DashModes.h"
#include "game/entities/hero/HeroControls.h"
#include "game/entities/hero/Outfit.h"
#include "game/entities/hero/TomatoFlash.h"

#include <cstdint>

namespace tobrik {

/// Tobrik, the bat that the player steers: his flight, his hit points, his death and his return. There is one for the
/// whole run of the program; each level only borrows him.
class Hero final : public Mob {
public:
    enum State { BAT_STATE_NORMAL, BAT_STATE_DEAD };

    Hero();

    /// Puts on the picture of a shop entry, if it has one.
    void addItem(const Json& item);

    /// Takes his values from what the player owns and wears, and fills up the hit points.
    void checkItems();

    bool immunity() const;
    bool indestructible() const { return mModes.isIndestructible() || immunity(); }

    /// A paid continue: the run goes on, with a few seconds of immunity.
    void resurrect();

    /// Starts a dash, one of `TobrikMode`'s types, if the player can pay for it.
    void startMode(std::string_view type);
    void endMode(std::string_view type);

    /// Ends all three dashes, as most kills do.
    void endModes();
    bool isModeActive(std::string_view type) const { return mModes.isActive(type); }
    bool isSwooshing() const { return !mModes.empty(); }

    void scream();

    /// Keeps the keys that are still held from a menu from steering him.
    void ignoreHeldKeys() { mControls->ignoreHeldKeys(); }

    void setState(State state);
    bool isDead() const { return mState == BAT_STATE_DEAD; }
    int deathsThisRound() const { return mDeathsThisRound; }
    bool hasMagnet() const { return mMagnet; }

    double hitPoints() const;
    void setHitPoints(double value);
    double hitMaxPoints() const { return mMaxHitPoint; }

    /// Negative damage heals.
    void hit(double damage);

    void reset() override;
    void update(double delta) override;

private:
    void resetState();
    void die();
    double absorbed(double damage) const;
    void showHeavyHit(double lostHitPoints);

    void play(double delta);
    void updateModes();
    void fly(double delta);
    void keepInsideCourse();
    void collide();

    void onDashWanted(std::string_view type);
    void onModeStart(const TobrikMode& mode);
    void updatePicture();
    void onDispose() override;

    State mState = BAT_STATE_NORMAL;
    bool mStarted = false; // he hovers until the first rise
    int mDeathsThisRound = 0;
    double mHitPoints = 100;
    std::uint32_t mImmunityTimer = 0; // the millisecond at which it ends
    std::uint32_t mScreamTimer = 0;   // likewise

    double mMaxHitPoint = 100;
    double mHitPointRegeneration = 0.1; // per second
    double mDownSpeedAdd = 340;         // units per second squared
    double mUpSpeedAdd = 1400;          // likewise
    double mAbsorb = 0;                 // a share of each hit
    double mAbsoluteAbsorb = 0;         // points of each hit
    bool mMagnet = false;

    Ref<display::Image> mSpeedTobrik;
    Ref<display::Image> mSpeedDownTobrik;
    Ref<display::Image> mSpeedUpTobrik;
    Ref<display::Image> mDeadTobrik;
    Ref<display::Image> mScreamImage;

    Ref<HeroControls> mControls;
    DashModes mModes;
    Outfit mOutfit{*this};
    TomatoFlash mTomatoFlash;
};

} // namespace tobrik
