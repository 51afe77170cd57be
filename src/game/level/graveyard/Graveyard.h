#pragma once

#include "game/level/Theme.h"

namespace tobrik {

/// The second level: tombstones, boughs and swinging lamps under a full moon, with fog and drifting clouds.
class Graveyard final : public Theme {
public:
    static constexpr int ID = 1;

    Graveyard();

    void update(double delta) override;

private:
    void placeRound(const Round& round) override;
    void initBG() override;
    void onDispose() override;

    void placeBackdrop();
    void moveWeather(double delta);

    Ref<display::Image> mBG; // null, like the layers, until the files have loaded
    Ref<Layer> mFogLayerBack;
    Ref<Layer> mFogLayerFront;
    std::vector<Ref<Layer>> mCloudLayers;
};

} // namespace tobrik
