/*
 * Gives rendering tests a fixture that starts the render manager on a headless host and reads
 * finished frames back as bitmaps. The constructor installs a sprite as the root; tests fill it
 * through `root` and call `frame` to compare the outcome with painted patterns.
 */
#pragma once

#include "display/Sprite.h"
#include "platform/gpu/GpuSurface.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "system/gfx/BaseDisplayListRenderer.h"
#include "system/gfx/RenderManager.h"

#include <gtest/gtest.h>

namespace tobrik::test {

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;

inline Painter plain(std::uint32_t color) {
    return [color](int, int) { return color; };
}

/// Red and green over blue and white.
inline Painter quarters(int side) {
    // Needs 0 <= x, y < side. With side 8, (5, 2) gives 1 + 0 = GREEN and (5, 6) gives 1 + 2 =
    // WHITE; y = 8 would index past the array.
    return [side](int x, int y) { return std::array{RED, GREEN, BLUE, WHITE}[2 * x / side + 2 * y / side * 2]; };
}

/// A small black stage with a running render manager, an empty display list and an empty data folder.
class RenderTest : public testing::Test {
protected:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;

    RenderTest() {
        renderManager.init(nullptr, 0);
        host.settle();
        renderManager.setClearColor(0);
        renderManager.enable();
        const auto createRoot = []() -> Ref<display::DisplayObject> { return make<display::Sprite>(); };
        renderManager.addRenderChild(make<BaseDisplayListRenderer>(createRoot, host.stage()));
        host.settle();
    }

    static display::Sprite& root() { return dynamic_cast<display::Sprite&>(*display::Host::current()->root()); }

    Ref<platform::Bitmap> frame() {
        renderManager.draw();
        // Read before `present`, since a swap may leave the back buffer undefined.
        auto picture = host.gpuSurface().readBackBuffer();
        renderManager.present();
        return picture;
    }

    int drawCallsOfAFrame() {
        frame();
        return host.gpuSurface().numDrawCalls();
    }

    // Declared before the host, which takes its path and must be gone before the folder is
    // removed.
    TemporaryFolder data;
    TestHost host{{.width = WIDTH, .height = HEIGHT, .dataFolder = data.path()}};
    RenderManager& renderManager = RenderManager::getInstance();
};

} // namespace tobrik::test
