#pragma once

#include "game/entities/mobs/HangingMob.h"

#include <cstdint>

namespace tobrik {

/// Hangs from a liana and throws a banana with every swing of its arm.
class Monkey final : public HangingMob {
public:
    static inline int sKillsInARow = 0;

    explicit Monkey(double x);

    void reset() override;
    void update(double delta) override;

private:
    void createImages() override;
    void die() override;

    Ref<display::Image> addArm(std::string_view picture, Point shoulder);
    void swingArms(double phase);
    void throwWhenDue(double phase);

    Ref<display::Image> mLoadedArm;
    Ref<display::Image> mEmptyArm;
    std::uint32_t mThrowTime = 0; // milliseconds; 0 while no throw is due
};

} // namespace tobrik
