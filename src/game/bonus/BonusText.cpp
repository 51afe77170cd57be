#include "game/bonus/BonusText.h"

#include "game/IGameScreens.h"
#include "game/level/Level.h"
#include "system/ui/XText.h"
#include "system/utils/Utils.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tobrik {

namespace {

constexpr double LIFETIME = 2;     // seconds, of which it fades during the last
constexpr double DRIFT_SPEED = 50; // units per second
constexpr double CLEARANCE = 10;   // UI units between a text and the window's edge or the HUD
constexpr double TEXT_GAP = 40;    // UI units between two texts, a little more than a space, so that they read apart
constexpr double OVERHANG = 5;     // UI units by which the font's outline reaches past the lines, at the texts' size
constexpr double ROUNDING = 1e-6;  // UI units: a text that its place puts against the view's edge is not beyond it

// Kept from text to text, so that a new one allocates nothing for them.
std::vector<Rectangle> sAreas;

Rectangle grown(const Rectangle& area, double margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// The area and all that it covers while moving this far down (up if negative).
Rectangle swept(Rectangle area, double distance) {
    area.y += std::min(distance, 0.0);
    area.height += std::abs(distance);
    return area;
}

/// How far the box has to move to lie wholly inside the window and off every area, the shortest way.
Point shiftIntoSight(const Rectangle& box, const Rectangle& window, const std::vector<Rectangle>& areas) {
    // Each coordinate of the nearest free place is either the box's own or puts it against a side of an area, so only
    // those need trying: the own first, then before and after each area in turn.
    const auto leftAt = [&](std::size_t index) {
        if (index == 0) {
            return box.x;
        }
        const Rectangle& area = areas[(index - 1) / 2];
        return index % 2 ? area.left() - box.width : area.right();
    };
    const auto topAt = [&](std::size_t index) {
        if (index == 0) {
            return box.y;
        }
        const Rectangle& area = areas[(index - 1) / 2];
        return index % 2 ? area.top() - box.height : area.bottom();
    };
    const auto shiftTo = [&](double left, double top) {
        return Point{std::max(window.left(), std::min(left, window.right() - box.width)) - box.x,
                     std::max(window.top(), std::min(top, window.bottom() - box.height)) - box.y};
    };
    Point best = shiftTo(box.x, box.y);
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t column = 0; column <= 2 * areas.size(); ++column) {
        for (std::size_t row = 0; row <= 2 * areas.size(); ++row) {
            const Point shift = shiftTo(leftAt(column), topAt(row));
            const Rectangle place{box.x + shift.x, box.y + shift.y, box.width, box.height};
            if (shift.length() < bestDistance &&
                std::ranges::none_of(areas, [&place](const Rectangle& area) { return place.overlaps(area); })) {
                best = shift;
                bestDistance = shift.length();
            }
        }
    }
    return best;
}

} // namespace

BonusText::BonusText(std::string_view text, double x, double y) : mText(make<XText>()), mX(x), mY(y) {
    mText->applyTemplate("tBonusText1");
    mText->setName("uiLabel");
    mText->setText(text);
    if (const Level* level = Level::getInstance()) {
        level->getXLayer()->addChild(mText);
    }
    place();
}

// A text that the window cuts or the HUD hides tells the player nothing, and two that run into each other are one
// that nobody can read. All texts move with the world alike, so only their drifts part them or bring them together:
// each area is what it sweeps, seen from this text, while both show.
void BonusText::findPlace(const WalkList<Ref<BonusText>>& others) {
    if (!mText->parent()) {
        return;
    }
    const double scale = Level::uiScale();
    const double ownSweep = drift() * LIFETIME * scale;
    IGameScreens::get().getHudAreas(sAreas);
    for (Rectangle& area : sAreas) {
        area = swept(area, -ownSweep);
    }
    for (const Ref<BonusText>& other : others) {
        const double together = LIFETIME - other->mDeltaSum; // the other goes first
        sAreas.push_back(swept(grown(other->mText->canvasTextBounds(), OVERHANG + TEXT_GAP - CLEARANCE),
                               (other->drift() - drift()) * together * scale));
    }
    const Rectangle window = Level::viewBounds();
    const Rectangle box = grown(mText->canvasTextBounds(), OVERHANG + CLEARANCE);
    const Point shift = shiftIntoSight(
        box, {window.x, window.y + std::max(-ownSweep, 0.0), window.width, window.height - std::abs(ownSweep)}, sAreas);
    mX += shift.x / scale;
    mY += shift.y / scale;
    place();
}

void BonusText::update(double delta) {
    mDeltaSum += delta;
    place();
    keepInView();
    mText->setAlpha(mAlpha);
}

void BonusText::place() {
    mText->setX(mX * Level::uiScale() - mText->width() / 2);
    mText->setY(mY * Level::uiScale() - mText->height() / 2);
}

// The camera follows the hero up and down, and the texts with it: at the view's edge a text stops, and shows on.
void BonusText::keepInView() {
    if (!mText->parent()) {
        return;
    }
    const Rectangle view = Level::viewBounds();
    const Rectangle box = grown(mText->canvasTextBounds(), OVERHANG + CLEARANCE);
    const double above = view.top() - box.top();
    const double below = box.bottom() - view.bottom();
    if (above > ROUNDING || below > ROUNDING) {
        mText->setY(mText->y() + (above > ROUNDING ? above : -below));
    }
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
    mY += drift() * delta;
}

double DamageText::drift() const {
    return DRIFT_SPEED;
}

void CollectBonusText::update(double delta) {
    BonusText::update(delta);
    fade();
    mY += drift() * delta;
}

double CollectBonusText::drift() const {
    return -DRIFT_SPEED;
}

void KillerBonusText::update(double delta) {
    BonusText::update(delta);
    fade();
}

} // namespace tobrik
