#pragma once

#include "system/basic/BaseObject.h"

#include <vector>

namespace tobrik {

class Entity;

/// The obstacles and mobs of a course that are not on show: those that wait ahead, and those that this run has passed.
class EntityQueue final : public BaseObject {
public:
    /// Call `sort` after the last.
    void addEntity(Ref<Entity> entity) { mWaiting.push_back(std::move(entity)); }
    void sort();

    /// The next entity, if it begins before `x`; else null.
    Ref<Entity> getEntity(double x);

    void recycle(Ref<Entity> entity) { mUsed.push_back(std::move(entity)); }

    /// Lets the passed entities wait again.
    void reset();

    /// Once sorted, the farthest comes first.
    const std::vector<Ref<Entity>>& waiting() const { return mWaiting; }

private:
    void onDispose() override;

    std::vector<Ref<Entity>> mWaiting;
    std::vector<Ref<Entity>> mUsed;
};

} // namespace tobrik
