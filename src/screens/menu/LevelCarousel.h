#pragma once

#include "game/level/LevelFactory.h"
#include "system/basic/BaseObject.h"

#include <array>

namespace tobrik {

class ResourceBundle;
class XButton;
class XDisplayObject;

/// The main menu's row of level cards. Three of the four show at a time; a slide or an arrow brings in the other.
class LevelCarousel final : public BaseObject {
public:
    /// The level that a card's button belongs to.
    static int levelOf(const XButton& button);

    /// What it costs to unlock the level.
    static ResourceBundle costsOf(int level);

    explicit LevelCarousel(XDisplayObject& menu);

    void showFirstCards();
    void showLastCards();

private:
    void setUpCards();
    void setUpCard(int level);

    void onSlide(XEvent& event);
    void onSlideFinished();

    void moveTo(double x);
    void restAt(double x);
    void updateArrows();

    const Weak<XDisplayObject> mContainer;
    const Weak<XDisplayObject> mLeftArrow;
    const Weak<XDisplayObject> mRightArrow;
    std::array<Weak<XDisplayObject>, LEVEL_COUNT> mCards;
};

} // namespace tobrik
