#pragma once

#include "platform/base/Ref.h"

#include <string_view>

namespace tobrik {

class Entity;

/// A mob of a type that a level's configuration lists, or null for an unknown type. One that flies draws its height
/// from the shared generator; one that swings does so the wider, the more often `rangeMax` fits into `x`.
Ref<Entity> createMob(std::string_view type, int x, int rangeMax);

void resetKillStreaks();

} // namespace tobrik
