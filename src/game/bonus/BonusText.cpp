#include "game/bonus/BonusText.h"

#include "game/level/Level.h"
#include "system/ui/XText.h"
#include "system/utils/Utils.h"

namespace tobrik {

namespace {

constexpr double LIFETIME = 2;     // seconds, of which it fades during the last
constexpr double DRIFT_SPEED = 50; // units per second

} // namespace

BonusText::BonusText(std::string_view text, double x, double y) : mText(make<XText>()), mX(x), mY(y) {
    mText->applyTemplate("tBonusText1");
    mText->setName("uiLabel");
    mText->setText(text);
    place();
    if (const Level* level = Level::getInstance()) {
        level->getXLayer()->addChild(mText);
    }
}

void BonusText::update(double delta) {
    mDeltaSum += delta;
    place();
    mText->setAlpha(mAlpha);
}

void BonusText::place() {
    mText->setX(mX * Level::uiScale() - mText->width() / 2);
    mText->setY(mY * Level::uiScale() - mText->height() / 2);
}

void BonusText::fade() {
    mAlpha = Utils::fClamp(LIFETIME - mDeltaSum, 0, 1);
}

void BonusText::onDispose() {
    mText->dispose();
    BaseObject::onDispose();
}

DamageText::DamageText(std::string_view text, double x, double y) : BonusText(text, x, y) {
    mText->applyTemplate("tDamageText1");
}

void DamageText::update(double delta) {
    BonusText::update(delta);
    fade();
    mY += DRIFT_SPEED * delta;
}

void CollectBonusText::update(double delta) {
    BonusText::update(delta);
    fade();
    mY -= DRIFT_SPEED * delta;
}

void KillerBonusText::update(double delta) {
    BonusText::update(delta);
    fade();
}

} // namespace tobrik
