#pragma once

#include "screens/TobrikScreen.h"

#include <optional>
#include <string>

namespace tobrik {

/// The HUD: score, emeralds, tomatoes, the bulbflies' bonus, and the ketchup bottle that holds the hit points.
class Gameoverlay final : public TobrikScreen {
public:
    Gameoverlay();
    void onCreated() override;

    void update(double delta) override;

    /// Leaves the event to the play mode beneath, which pauses.
    void onMenuButton(XEvent&) override {}

private:
    void onLoadComplete() override;

    void onScoreUpdate(XEvent& event);
    void onResourceUpdate(XEvent& event);
    void onBonusFaded();
    void showHitPoints(int hitPoints, int maximum);

    const std::string mScoreText;
    std::optional<double> mLastScore;
    std::optional<int> mLastHitPoints;

    Weak<XText> mScore;
    Weak<XText> mScoreBonus;
    Weak<XAnimation> mBonusFade;

    Weak<XDisplayObject> mBar;
    Weak<XDisplayObject> mLife;
    Weak<XText> mHitPoints;
    Weak<XDisplayObject> mBottlePlus;
    Weak<XDisplayObject> mCounterPlus;
};

} // namespace tobrik
