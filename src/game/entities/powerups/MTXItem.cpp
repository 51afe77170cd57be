/*
 * Pays out one MTX resource when the hero touches the item, and confirms it with a rising text and
 * a sound.
 */
#include "game/entities/powerups/MTXItem.h"

#include "enums/Resources.h"
#include "system/locale/Locale.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Text.h"

namespace tobrik {

MTXItem::MTXItem(double x, double y) : Treasure(Resources::MTX, x, y) {}

void MTXItem::onCollision(Hero& hero) {
    Treasure::onCollision(hero);
    payOut();
    showText("+1 " + text::toUpper(Locale::translate("IDS_MTX")));
    SoundManager::getInstance().playSound("collect");
}

} // namespace tobrik
