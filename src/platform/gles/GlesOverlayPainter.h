#pragma once

#include "platform/base/Ref.h"
#include "platform/overlay/OverlayPainter.h"

#include <array>
#include <optional>
#include <vector>

namespace tobrik::platform {

class OverlayContainer;

/// Paints the overlay into the current context and leaves the context's state as it found it. It serves one context,
/// and its resources go with that context.
class GlesOverlayPainter final : private OverlayPainter {
public:
    struct Target {
        int width;
        int height;
        bool allowSmoothing;
        std::optional<std::uint32_t> background; ///< none, to paint over what is there
    };

    void paint(OverlayContainer& root, const Target& target);

private:
    using Vertex = std::array<float, 4>; // x, y, u, v

    struct Texture {
        Weak<const Bitmap> bitmap;
        unsigned name;
    };

    void drawBitmap(const Bitmap& bitmap, const Rectangle& source, const Rectangle& target, std::uint32_t tint,
                    bool smooth) override;
    void fill(std::span<const Point> corners, Point origin, std::uint32_t color, double alpha) override;
    void stroke(std::span<const Point> points, Point origin, std::uint32_t color) override;

    void setUp();
    void dropOrphanedTextures();
    void bindTexture(const Bitmap& bitmap);
    void addVertex(Point position, Point texel = {});
    void drawPlain(unsigned mode, std::span<const Point> points, Point origin, std::uint32_t color, double alpha);
    void draw(unsigned mode, std::uint32_t color, double alpha);

    Target mTarget{};
    unsigned mProgram = 0;
    unsigned mBuffer = 0;
    int mColorUniform = 0;
    Ref<Bitmap> mWhite;
    std::vector<Texture> mTextures;
    std::vector<Vertex> mVertices;
};

} // namespace tobrik::platform
