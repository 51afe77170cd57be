#pragma once

#include "game/entities/Mob.h"

#include <string_view>
#include <vector>

namespace tobrik {

/// A mob that hurts the hero when he touches it, and that he can kill for points by dashing into it.
class Enemy : public Mob {
public:
    /// All that tells one kind from another, apart from how it moves.
    struct Species {
        std::string_view kind;         ///< its entry in the game balance
        std::string_view damageKind{}; ///< another entry to take the damage from
        int layer = 2;
        double scale = 0.45;
        std::vector<std::string_view> frames{};
        double animationSpeed = 200;
        std::string_view hitPicture{};
        std::string_view killText;
        std::string_view streakText{}; ///< replaces the kill text in a long streak
        int* killsInARow = nullptr;
        std::string_view achievement{};
    };

    void onShow() override;
    void reset() override;
    void onCollision(Hero& hero) override;

protected:
    Enemy(const Species& species, double x, double y);

    /// Makes the images, at the first show.
    virtual void createImages();

    /// By default the mob drops and the kill is scored.
    virtual void die();

    /// Shows the hit picture, if there is one, and falls.
    void drop();

    /// Lengthens the streak, counts the achievement, and pays and shows the points.
    void scoreKill();

    /// The hero has left the mob behind, alive. That breaks the streak, once.
    void miss();
    void breakStreak();

    bool isFreeToMove() const;

    static Ref<display::Image> createImage(std::string_view picture);

private:
    const Species& mSpecies;
    Ref<display::Image> mHitImage;
    bool mMissed = false;
};

} // namespace tobrik
