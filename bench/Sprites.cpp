/*
 * Draws the same 10,000 turning sprites through the game's display list and through SDL's
 * renderer, and reports the ratio of the two median frame times. Both classes take their poses
 * from poseOf and count their own frames, so they show the same motion. Each has its own window
 * and GL context in the one process, and timeFrame makes its own current before the clock starts.
 */
#include "Figures.h"
#include "Report.h"
#include "Timing.h"
#include "display/Host.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "system/gfx/BaseDisplayListRenderer.h"
#include "system/gfx/RenderManager.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace tobrik::bench {
namespace {

constexpr double MAX_RATIO = 1;

constexpr int NUM_SPRITES = 10'000;
constexpr int WIDTH = 1280; // pixels
constexpr int HEIGHT = 720; // pixels
constexpr int SIDE = 32;    // pixels

struct Pose {
    Point center;
    double angle; // radians
};

/// Spreads the sprites evenly over the screen, on which they all stay.
Pose poseOf(int sprite, int frame) {
    // Wraps the steps so that the centre stays at least SIDE from each edge: for a width of 1280
    // it lies between 32.25 and 1247.25. A turned sprite reaches about 22.6 pixels from its
    // centre, so no corner leaves the screen. The quarter keeps the centres off whole pixels.
    const auto along = [](int steps, int length) { return SIDE + steps % (length - 2 * SIDE) + 0.25; };
    // Sprite 100 in frame 1 has x = 3702 % 1216 + 32.25 = 86.25, y = 10102 % 656 + 32.25 = 294.25,
    // and an angle of 101 degrees.
    return {{along(sprite * 37 + frame * 2, WIDTH), along(sprite * 101 + sprite / 97 + frame, HEIGHT)},
            (sprite + frame) % 360 * std::numbers::pi / 180};
}

std::uint32_t disc(int x, int y) {
    // Inside the circle the alpha is 0xC0, about three quarters; outside, the pixel is fully
    // transparent. The shifts put 8x and 8y into a byte each, and the highest, 8 * 31 = 248, still
    // fits.
    return std::hypot(x - SIDE / 2, y - SIDE / 2) < SIDE / 2 ? 0xC0000080 | x << 19 | y << 11 : 0;
}

class DisplayListSprites final {
public:
    DisplayListSprites(test::TestHost& host, const Ref<platform::Bitmap>& picture) {
        mRenderManager.init(nullptr, 0);
        host.settle();
        mRenderManager.enable();
        const auto createRoot = []() -> Ref<display::DisplayObject> { return make<display::Sprite>(); };
        mRenderManager.addRenderChild(make<BaseDisplayListRenderer>(createRoot, host.stage()));
        host.settle();
        // Remembers what is current now, so this has to run before SdlSprites creates a context of
        // its own. measureSprites builds the two in that order.
        mWindow = SDL_GL_GetCurrentWindow();
        mContext = SDL_GL_GetCurrentContext();

        auto& root = dynamic_cast<display::Sprite&>(*display::Host::current()->root());
        const auto texture = display::Texture::fromBitmap(picture);
        for (int sprite = 0; sprite < NUM_SPRITES; ++sprite) {
            mImages.push_back(make<display::Image>(texture));
            // Puts the pivot in the middle, so that the position means the centre and the sprite
            // turns about it, as in SDL's version.
            mImages.back()->setPivot(SIDE / 2, SIDE / 2);
            root.addChild(mImages.back());
        }
    }

    // The images are released after this body, and the other context was the last in use, so their
    // own must be made current first.
    ~DisplayListSprites() { makeCurrent(); }

    double timeFrame() {
        makeCurrent();
        ++mFrame;
        // Moving the sprites is timed along with drawing them, for SDL as well. glFinish makes the
        // time include the work that the driver has put off.
        return millisecondsOf([this] {
            for (int sprite = 0; sprite < NUM_SPRITES; ++sprite) {
                const Pose pose = poseOf(sprite, mFrame);
                mImages[sprite]->setPosition(pose.center.x, pose.center.y);
                mImages[sprite]->setRotation(pose.angle);
            }
            mRenderManager.draw();
            mRenderManager.present();
            glFinish();
        });
    }

private:
    void makeCurrent() { SDL_GL_MakeCurrent(mWindow, mContext); }

    RenderManager& mRenderManager = RenderManager::getInstance();
    SDL_Window* mWindow;
    SDL_GLContext mContext;
    std::vector<Ref<display::Image>> mImages;
    int mFrame = 0;
};

class SdlSprites final {
public:
    explicit SdlSprites(platform::Bitmap& picture) {
        // SDL reads both hints when it creates the renderer, so they come first. Naming a driver
        // switches batching off by default, hence the second hint.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        mWindow.reset(SDL_CreateWindow("Sprites", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL));
        mRenderer.reset(SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!mRenderer) {
            throw std::runtime_error(SDL_GetError());
        }
        mContext = SDL_GL_GetCurrentContext();
        mTexture = SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
        // The last argument is the length of a row in bytes: 32 * 4 = 128.
        SDL_UpdateTexture(mTexture, nullptr, picture.pixels().data(), SIDE * sizeof(std::uint32_t));
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeLinear);
    }

    double timeFrame() {
        SDL_GL_MakeCurrent(mWindow.get(), mContext);
        ++mFrame;
        return millisecondsOf([this] {
            SDL_RenderClear(mRenderer.get());
            for (int sprite = 0; sprite < NUM_SPRITES; ++sprite) {
                const Pose pose = poseOf(sprite, mFrame);
                const SDL_FRect area{static_cast<float>(pose.center.x - SIDE / 2),
                                     static_cast<float>(pose.center.y - SIDE / 2), SIDE, SIDE};
                // SDL wants degrees where the pose has radians. The first null takes the whole
                // texture, the second turns it about the middle of the area.
                SDL_RenderCopyExF(mRenderer.get(), mTexture, nullptr, &area, pose.angle * 180 / std::numbers::pi,
                                  nullptr, SDL_FLIP_NONE);
            }
            SDL_RenderPresent(mRenderer.get());
            glFinish();
        });
    }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow{nullptr, SDL_DestroyWindow};
    // Declared after the window, and therefore destroyed before it.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> mRenderer{nullptr, SDL_DestroyRenderer};
    SDL_GLContext mContext;
    SDL_Texture* mTexture; // goes with the renderer
    int mFrame = 0;
};

} // namespace

void measureSprites(Report& report) {
    test::TestHost host({.width = WIDTH, .height = HEIGHT});
    const auto picture = test::paintBitmap(SIDE, SIDE, disc);
    DisplayListSprites ours(host, picture);
    SdlSprites sdl(*picture);
    // 101 bursts of one frame each. The number is odd, so the median is a frame that was really
    // measured.
    const auto times = medianTimes({[&] { return ours.timeFrame(); }, [&] { return sdl.timeFrame(); }}, 101, 1);
    report.add("10,000 sprites against SDL's renderer", times[0] / times[1], MAX_RATIO, "times",
               fmt::format("{:.1f} ms against {:.1f} ms", times[0], times[1]));
}

} // namespace tobrik::bench
