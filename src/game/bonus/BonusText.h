#pragma once

#include "platform/base/WalkList.h"
#include "system/basic/BaseObject.h"

namespace tobrik {

class XText;

/// A few words that float in the game world for two seconds. Hand a new one to `Level::addBonusText`, which finds it a
/// place, updates it and disposes it when it has faded.
class BonusText : public BaseObject {
public:
    /// The text is already translated; its centre is in world units, as a display position.
    BonusText(std::string_view text, double x, double y);

    double alpha() const { return mAlpha; }

    /// Moves the start, the shortest way, to where the text lies wholly in the window and clear of the HUD and of the
    /// others for as long as it shows. From there on it keeps to the world, and leaves the window with it.
    void findPlace(const WalkList<Ref<BonusText>>& others);

    virtual void update(double delta = 0);

protected:
    /// Units per second, downward.
    virtual double drift() const { return 0; }

    void fade();
    void onDispose() override;

    Ref<XText> mText;
    double mDeltaSum = 0; // seconds
    double mX;
    double mY;
    double mAlpha = 1;

private:
    void place();
    void keepInView();
};

/// Damage taken: red, and sinking.
class DamageText final : public BonusText {
public:
    DamageText(std::string_view text, double x, double y);

    void update(double delta) override;

protected:
    double drift() const override;
};

/// Something picked up: it rises.
class CollectBonusText final : public BonusText {
public:
    using BonusText::BonusText;

    void update(double delta) override;

protected:
    double drift() const override;
};

/// The points of a kill: they stay where it happened.
class KillerBonusText final : public BonusText {
public:
    using BonusText::BonusText;

    void update(double delta) override;
};

} // namespace tobrik
