/*
 * Takes the hero through a run frame by frame: `update` reads the game state once, lets `play`
 * steer him and age his modes, moves him, holds him inside the course and then lets entities
 * collide with him. Damage and healing both arrive through `hit`, which calls `setState` when no
 * hit points are left; `die` then switches the game to its dead state, and from the next frame on
 * he tumbles. `reset` prepares a new run with fresh item values, while `resurrect` resumes the
 * current one; both go through `resetState`.
 */
#include "game/entities/Hero.h"

#include "enums/Resources.h"
#include "game/Game.h"
#include "game/TutorialManager.h"
#include "game/Vignette.h"
#include "game/achievements/Achievements.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusText.h"
#include "game/entities/BrokenGlass.h"
#include "game/entities/Explosion.h"
#include "game/level/Level.h"
#include "game/profile/ProfileManager.h"
#include "system/locale/Locale.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

// Places, in world units.
constexpr Point SPAWN{40, 300};
constexpr double LEAD = 300; // ahead of the distance flown
constexpr double HIGHEST_Y = 50;
constexpr double LOWEST_Y = 550;
constexpr double BOB_HEIGHT = 10;
constexpr double DAMAGE_TEXT_DROP = 20;

// In his own coordinates.
constexpr double SCALE = 0.5;
constexpr Point PIVOT_SHIFT{-30, -50};
constexpr Point SCREAM_POSITION{32, -40};

// In milliseconds.
constexpr std::uint32_t IMMUNITY_DURATION = 3000;
constexpr std::uint32_t SCREAM_DURATION = 400;
constexpr double BLINK_STEP = 200;
constexpr double BOB_TIME_PER_RADIAN = 400;

constexpr double RISE_LEFT_AFTER_A_SECOND = 0.05;
constexpr double DASH_DOWN_SPEED = 700; // units per second
constexpr double DASH_UP_SPEED = 800;   // likewise
constexpr double TUMBLE_GRAVITY = 150;  // units per second squared
constexpr double TUMBLE_SPIN = 2;       // radians per second
constexpr double HOVER_WING_SPEED = 150;
constexpr double HEAVIEST_LIGHT_HIT = 10; // hit points

void playSound(std::string_view identifier) {
    SoundManager::getInstance().playSound(identifier);
}

template <class Effect>
void showEffect(const V3D& position) {
    if (Level* level = Level::getInstance()) {
        level->addEntity(make<Effect>(position.x, position.y));
    }
}

} // namespace

Hero::Hero()
    : Mob(SPAWN.x, SPAWN.y),
      mSpeedTobrik(centeredImage("speed-tobrik")),
      mSpeedDownTobrik(centeredImage("tobrik_woosh_down")),
      mSpeedUpTobrik(centeredImage("tobrik_woosh_up")),
      mDeadTobrik(centeredImage("tobrik_hit")),
      mScreamImage(make<display::Image>(getSpriteTexture("tobrik_scream"))),
      mControls(make<HeroControls>(HeroControls::DashCallback(this, &Hero::onDashWanted))) {
    mQueued = false;
    setScale(SCALE);
    setTexFrames(getSpriteTextures({"tobrik_1", "tobrik_2", "tobrik_3", "tobrik_2"}));
    setPivot(width() / 2 + PIVOT_SHIFT.x, height() / 2 + PIVOT_SHIFT.y);
    mScreamImage->setPosition(SCREAM_POSITION.x, SCREAM_POSITION.y);
}

void Hero::addItem(const Json& item) {
    mOutfit.wear(item);
}

void Hero::checkItems() {
    const Bonus bonus = mOutfit.equip();
    mUpSpeedAdd = bonus.getBonus("up");
    mDownSpeedAdd = bonus.getBonus("down");
    // At least one hit point, or an outfit without the bonus would leave him with none from the
    // start. The maximum must be set before `setHitPoints`, which caps by it.
    mMaxHitPoint = std::max(bonus.getBonus("hp"), 1.0);
    mHitPointRegeneration = bonus.getBonus("reg");
    mAbsorb = bonus.getBonus("absorb") / 100;
    mAbsoluteAbsorb = bonus.getBonus("absoluteabsorb");
    setHitPoints(mMaxHitPoint);
    ProfileManager::getInstance().setResource(Resources::BULBFLY, bonus.getBonus("bulb"));
}

void Hero::reset() {
    mDeathsThisRound = 0;
    mMagnet = ProfileManager::getInstance().getSlot(1) == "magnet";
    // This goes before `resetState`, which fills the hit points up to the new maximum.
    checkItems();
    resetState();
    Mob::reset();
}

void Hero::resetState() {
    if (Level* level = Level::getInstance()) {
        level->resetItemTimer();
    }
    setHitPoints(mMaxHitPoint);
    mPos.y = SPAWN.y;
    mStarted = false;
    setRotation(0);
    setVisible(true);
    setState(BAT_STATE_NORMAL);
    mDir.y = 0;
}

bool Hero::immunity() const {
    return mImmunityTimer > Utils::timer;
}

void Hero::resurrect() {
    mImmunityTimer = Utils::timer + IMMUNITY_DURATION;
    resetState();
    Game::getInstance().setState(Game::GAME_STATE_PLAY);
}

void Hero::setState(State state) {
    // Without this return a second lethal hit would run `die` again and count another death.
    if (state == mState) {
        return;
    }
    if (state == BAT_STATE_DEAD) {
        die();
    }
    mState = state;
    updatePicture();
}

void Hero::die() {
    ++mDeathsThisRound;
    mDir.y = 0;
    removeChild(mScreamImage);
    Game::getInstance().setState(Game::GAME_STATE_DEAD);
    showEffect<BrokenGlass>(mPos);
    showEffect<Explosion>(mPos);
}

double Hero::hitPoints() const {
    return Utils::fClamp(mHitPoints, 0, mMaxHitPoint);
}

void Hero::setHitPoints(double value) {
    // Only the upper bound is kept here; the stored value may fall below zero, and `hitPoints`
    // hides that from its callers.
    mHitPoints = std::min(value, mMaxHitPoint);
}

// Negative damage heals. It skips both the indestructible check and the absorption, and the
// maximum still holds: at 90 of 100, a hit of -20 stops at 100.
void Hero::hit(double damage) {
    if (damage > 0 && indestructible()) {
        return;
    }
    const double taken = damage > 0 ? absorbed(damage) : damage;
    const double before = hitPoints();
    setHitPoints(before - taken);
    if (taken > 0) {
        Vignette::getInstance().flash();
    }
    if (taken > HEAVIEST_LIGHT_HIT) {
        // The text shows what was really lost: with 15 left, a hit of 40 reports 15.
        showHeavyHit(std::min(before, taken));
    }
    if (hitPoints() <= 0) {
        playSound("hit");
        setState(BAT_STATE_DEAD);
    }
}

double Hero::absorbed(double damage) const {
    // The percentage comes off before the fixed part: 34 with shares of 0.5 and 5 gives 17 - 5 =
    // 12. The floor of 0 keeps strong absorption from turning a hit into healing.
    return std::max(damage * (1 - mAbsorb) - mAbsoluteAbsorb, 0.0);
}

void Hero::showHeavyHit(double lostHitPoints) {
    if (Level* level = Level::getInstance()) {
        const std::string text = Locale::translate("IDS_MALUS_HITPOINTS", {lostHitPoints});
        level->addBonusText(make<DamageText>(text, x(), y() + DAMAGE_TEXT_DROP));
    }
    if (hitPoints() > 0) {
        playSound("hit2");
        scream();
    }
    showEffect<Explosion>(mPos);
}

void Hero::scream() {
    // Nothing would take the picture off him again before the next run.
    if (isDead()) {
        return;
    }
    mScreamTimer = Utils::timer + SCREAM_DURATION;
    addChild(mScreamImage);
}

void Hero::update(double delta) {
    mTomatoFlash.update();
    Vignette::getInstance().update();

    const Game::State state = Game::getInstance().getState();
    if (state == Game::GAME_STATE_PLAY) {
        play(delta);
    } else if (state == Game::GAME_STATE_DEAD || state == Game::GAME_STATE_PLAY_AGAIN) {
        mDir.y += TUMBLE_GRAVITY * delta;
        setRotation(rotation() + TUMBLE_SPIN * delta);
    }
    mPos.x = Game::sGamePos + LEAD;
    if (state != Game::GAME_STATE_PAUSED) {
        mPos.madd(mDir, delta);
    }
    if (state == Game::GAME_STATE_PLAY) {
        keepInsideCourse();
        collide();
    }

    setAnimSpeed(std::max(0.0, HOVER_WING_SPEED - mDir.y));
    Mob::update(delta);
    // The bob is added to the sprite after `Mob::update`, so `mPos`, and with it the collision
    // test, does not include it. One full swing takes about 2.5 seconds.
    setY(y() + BOB_HEIGHT * std::sin(Utils::timer / BOB_TIME_PER_RADIAN));
}

void Hero::play(double delta) {
    mControls->pollDashKeys();
    if (!isDead()) {
        setHitPoints(hitPoints() + mHitPointRegeneration * delta);
    }
    if (mScreamTimer < Utils::timer || isDead()) {
        removeChild(mScreamImage);
    }
    updateModes();
    // Odd steps are dim: a timer from 900 to just under 1100 rounds to step 5, and the next 200
    // milliseconds are bright. Setting alpha in each played frame also restores it when immunity
    // ends.
    const bool dimmed = immunity() && toInt(roundHalfUp(Utils::timer / BLINK_STEP)) % 2 == 1;
    setAlpha(dimmed ? 0.5 : 1);
    fly(delta);
}

void Hero::fly(double delta) {
    if (mControls->isRising()) {
        mStarted = true;
        TutorialManager::getInstance().solveStep(TutorialManager::STEP1_FLY_UP);
        // A fall is cancelled at once so that rising answers immediately, but a downward dash is
        // not cut short.
        if (mDir.y > 0 && !isModeActive(TobrikMode::MODE_SPEED_DOWN)) {
            mDir.y = 0;
        }
        // The block at the end adds `mDownSpeedAdd` back, so the net pull is `mUpSpeedAdd` alone:
        // with 900 and 600, -1500 + 600 = -900.
        mDir.y -= delta * (mUpSpeedAdd + mDownSpeedAdd);
    } else if (mDir.y < 0 && !isModeActive(TobrikMode::MODE_SPEED_UP)) {
        // The power makes the decay independent of frame length: 5 percent of the rise is left
        // after a second, about 22 percent after half a second.
        mDir.y *= std::pow(RISE_LEFT_AFTER_A_SECOND, delta);
    }
    // Gravity waits for the first rise, so he does not sink before the player acts.
    if (mStarted) {
        mDir.y += mDownSpeedAdd * delta;
    }
}

void Hero::keepInsideCourse() {
    if (mPos.y < HIGHEST_Y || mPos.y > LOWEST_Y) {
        mPos.y = Utils::fClamp(mPos.y, HIGHEST_Y, LOWEST_Y);
        mDir.y = 0;
    }
}

void Hero::collide() {
    const Ref<Level> level = Level::getInstance();
    if (!level) {
        return;
    }
    // The pass ends with his life, or a tomato in the same spot would refill the bottle of a dead hero.
    level->getEntities().walk([this](const Ref<Entity>& entity) {
        if (entity->isActive() && entity->checkCollision(mPos)) {
            entity->onCollision(*this);
        }
        return !isDead();
    });
}

void Hero::onDashWanted(std::string_view type) {
    if (Game::getInstance().getState() == Game::GAME_STATE_PLAY) {
        startMode(type);
    }
}

void Hero::startMode(std::string_view type) {
    if (isModeActive(type) || isDead()) {
        return;
    }
    TutorialManager& tutorial = TutorialManager::getInstance();
    const TobrikMode mode(type);
    const bool free = tutorial.getCurrentStep() == TutorialManager::STEP2_WOOSH;
    // Payment is the last test and is skipped in the tutorial's dash step, so a refused or free
    // start costs nothing. The mode is added before `onModeStart`, which picks the picture by the
    // active modes.
    if (free || ProfileManager::getInstance().pay(mode.getCosts())) {
        mModes.add(mode);
        onModeStart(mode);
        tutorial.solveStep(TutorialManager::STEP2_WOOSH);
    } else {
        mTomatoFlash.start();
    }
}

void Hero::onModeStart(const TobrikMode& mode) {
    if (mode.getType() == TobrikMode::MODE_SPEED) {
        Achievements::increase(Achievements::SPEED_TOBRIK, 1);
        playSound("turbo");
    }
    // A dash replaces the vertical speed and does not add to it, so its strength is the same
    // however he was moving. Down is positive.
    if (mode.getEffects().pushesDown) {
        mDir.y = DASH_DOWN_SPEED;
    }
    if (mode.getEffects().pushesUp) {
        mDir.y = -DASH_UP_SPEED;
    }
    updatePicture();
}

void Hero::endMode(std::string_view type) {
    mModes.end(type);
    updatePicture();
}

void Hero::endModes() {
    for (const auto type : {TobrikMode::MODE_SPEED, TobrikMode::MODE_SPEED_DOWN, TobrikMode::MODE_SPEED_UP}) {
        endMode(type);
    }
}

void Hero::updateModes() {
    if (mModes.endExpired()) {
        updatePicture();
    }
}

void Hero::updatePicture() {
    // The order is the priority: death hides every mode, and the speed mode wins over both
    // vertical dashes.
    if (isDead()) {
        overrideImage(mDeadTobrik);
    } else if (isModeActive(TobrikMode::MODE_SPEED)) {
        overrideImage(mSpeedTobrik);
    } else if (isModeActive(TobrikMode::MODE_SPEED_DOWN)) {
        overrideImage(mSpeedDownTobrik);
    } else if (isModeActive(TobrikMode::MODE_SPEED_UP)) {
        overrideImage(mSpeedUpTobrik);
    } else {
        overrideImage(nullptr);
    }
    // A picture that was just added lies on top, so the outfit has to be raised over it again.
    mOutfit.bringToFront();
}

void Hero::onDispose() {
    // The controls hold a callback into this hero, so they go before the base class is taken down.
    mControls->dispose();
    Mob::onDispose();
}

} // namespace tobrik
