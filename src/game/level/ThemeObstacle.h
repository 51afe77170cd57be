#pragma once

#include "game/entities/Obstacle.h"

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

/// An obstacle that takes its picture from the level's atlas and its mask from the files that the theme has loaded.
/// It picks one of its kind's looks when it is made, and keeps it.
class ThemeObstacle : public Obstacle {
public:
    enum class Anchor { TOP, BOTTOM, SCALED_BOTTOM };

    struct Kind {
        std::string_view theme; ///< the atlas key, which names the folder of the masks
        std::vector<std::string_view> pictures;
        std::string_view mask{};     ///< if it is not named after the picture
        Anchor anchor = Anchor::TOP; ///< the edge of the picture that lies at the obstacle's position
        double lift = 0;             ///< how far above that position the edge lies instead, in units
        double scale = 1;
        int layer = 5;
    };

    static std::string maskFile(std::string_view theme, std::string_view name);

    void onShow() override;

protected:
    ThemeObstacle(const Kind& kind, double x, double y);

    /// Makes the images, at the first show.
    virtual void createImages();

private:
    const Kind& mKind;
};

} // namespace tobrik
