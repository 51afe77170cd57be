/*
 * Heals by negative damage, or pays the tomato out to a hero with full hit points.
 */
#include "game/entities/powerups/Tomato.h"

#include "enums/Resources.h"
#include "game/Game.h"
#include "game/entities/EntityBalance.h"
#include "game/entities/Hero.h"
#include "system/locale/Locale.h"
#include "system/sound/SoundManager.h"

namespace tobrik {

Tomato::Tomato(double x, double y) : Treasure(Resources::TOMATO, x, y) {
    mDamage = EntityBalance::of("tomato").damage;
}

double Tomato::getDamage() const {
    // mDamage is a percentage: -10 with 200 maximum hit points gives -20, and the text shows 20.
    return Game::tobrik().hitMaxPoints() * mDamage / 100;
}

void Tomato::onCollision(Hero& hero) {
    // Checked before the base handler gets the hero, as his hit points may differ afterwards.
    if (hero.hitPoints() == hero.hitMaxPoints()) {
        payOut();
        showText(Locale::translate("IDS_BONUS_TOMATO"));
    } else {
        showText(Locale::translate("IDS_BONUS_HITPOINTS", {-getDamage()}));
    }
    Treasure::onCollision(hero);
    SoundManager::getInstance().playSound("collect");
}

} // namespace tobrik
