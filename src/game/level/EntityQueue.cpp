/*
 * Keeps the waiting entities in descending order, so that the nearest leaves from the back without
 * moving the others.
 */
#include "game/level/EntityQueue.h"

#include "game/entities/Entity.h"

#include <algorithm>

namespace tobrik {

void EntityQueue::sort() {
    // Among equals, the one added last leaves first.
    std::ranges::stable_sort(mWaiting, std::greater(), [](const Ref<Entity>& entity) { return entity->sorter(); });
    // So that passing an entity never allocates.
    mUsed.reserve(mWaiting.size());
}

Ref<Entity> EntityQueue::getEntity(double x) {
    if (mWaiting.empty() || mWaiting.back()->sorter() >= x) {
        return nullptr;
    }
    Ref<Entity> entity = std::move(mWaiting.back());
    mWaiting.pop_back();
    return entity;
}

void EntityQueue::reset() {
    // Passed entities lie nearer than those still waiting, hence the new sort.
    mWaiting.insert(mWaiting.end(), mUsed.begin(), mUsed.end());
    mUsed.clear();
    sort();
}

void EntityQueue::onDispose() {
    killArray(mWaiting);
    killArray(mUsed);
    BaseObject::onDispose();
}

} // namespace tobrik
