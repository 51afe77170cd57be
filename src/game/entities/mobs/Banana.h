#pragma once

#include "game/entities/Mob.h"

namespace tobrik {

/// What the monkey throws. One that has left the view waits in a pool for the next throw.
class Banana final : public Mob {
public:
    static Ref<Banana> create(double x, double y);

    Banana(double x, double y);

    void onShow() override;
    void update(double delta) override;

private:
    void recycle();

    const double mOffset; // radians
};

} // namespace tobrik
