#pragma once

#include "game/level/Theme.h"

#include <cstdint>

namespace tobrik {

class BGRenderer;

/// The third level: rocks and tunnels over a lake of lava that scorches whoever flies too low.
class LavaLevel final : public Theme {
public:
    static constexpr int ID = 2;

    LavaLevel();

    void addEntity(const Ref<Entity>& entity) override;
    void reset() override;
    void update(double delta) override;

private:
    void onAssetsReady() override;
    void placeRound(const Round& round) override;
    void initBG() override;
    void onDispose() override;

    void addBackdrop();
    void placeWarningSign();
    void scorchHero(double delta);

    Ref<BGRenderer> mBGRenderer; // null, like the two pictures, until the files have loaded
    Ref<display::Image> mMiniLavaBall;
    Ref<display::Image> mWarningSign;
    std::uint32_t mLastLavaHit = 0; // the millisecond after which the hero may scream again
};

} // namespace tobrik
