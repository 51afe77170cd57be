#pragma once

#include "game/entities/powerups/PowerUp.h"

#include <string_view>

namespace tobrik {

/// A power-up that stays in its place, pulsing, and is worth one of a resource that the player keeps.
class Treasure : public PowerUp {
public:
    void onShow() override;
    void update(double delta) override;

protected:
    /// The resource type is also the name of its picture.
    Treasure(std::string_view resource, double x, double y);

    /// Adds the resource to the profile and tells the server.
    void payOut() const;

private:
    const std::string_view mResource;
};

} // namespace tobrik
