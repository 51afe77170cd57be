#pragma once

#include "game/entities/Entity.h"

namespace tobrik {

namespace platform {
class Bitmap;
}

/// A deadly part of the course. It collides pixel by pixel, wherever its mask is blue, and blinks to stand out from the
/// scenery.
class Obstacle : public Entity {
public:
    Obstacle(double x, double y);

    bool checkCollision(const V3D& pos) const override;
    void update(double delta) override;

    /// Makes this the main image, with its pivot at half its width. Scale or turn it only afterwards.
    void setImage(Ref<display::Image> image);

protected:
    Ref<platform::Bitmap> mMask; // of any resolution, but of the picture's aspect ratio
    bool mBlink = true;
    int mImageWidth = 0;
};

} // namespace tobrik
