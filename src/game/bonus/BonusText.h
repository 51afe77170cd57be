#pragma once

#include "system/basic/BaseObject.h"

namespace tobrik {

class XText;

/// A few words that float in the game world for two seconds. Hand a new one to `Level::addBonusText`, which updates it
/// and disposes it when it has faded.
class BonusText : public BaseObject {
public:
    /// The text is already translated; its centre is in world units, as a display position.
    BonusText(std::string_view text, double x, double y);

    double alpha() const { return mAlpha; }

    virtual void update(double delta = 0);

protected:
    void fade();
    void onDispose() override;

    Ref<XText> mText;
    double mDeltaSum = 0; // seconds
    double mX;
    double mY;
    double mAlpha = 1;

private:
    void place();
    void keepInSight();
};

/// Damage taken: red, and sinking.
class DamageText final : public BonusText {
public:
    DamageText(std::string_view text, double x, double y);

    void update(double delta) override;
};

/// Something picked up: it rises.
class CollectBonusText final : public BonusText {
public:
    using BonusText::BonusText;

    void update(double delta) override;
};

/// The points of a kill: they stay where it happened.
class KillerBonusText final : public BonusText {
public:
    using BonusText::BonusText;

    void update(double delta) override;
};

} // namespace tobrik
