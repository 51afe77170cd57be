/*
 * Flies the autopilot through each level once and measures on the way, near the start and again
 * far into the level. Ticks, whole frames and allocations are measured in turn, and each step
 * leaves the run further along, since the game is really played meanwhile. All frames of a flight
 * pass through Flight::tick, which keeps the highest number of draw calls. Each measurement sets
 * drawing and, where it matters, rasterizing for itself, because flyTo leaves them as its last
 * frame needed them.
 */
#include "Figures.h"
#include "PlainLayers.h"
#include "PlayedGame.h"
#include "Report.h"
#include "Timing.h"
#include "game/Game.h"
#include "game/entities/Entity.h"
#include "game/level/Level.h"
#include "platform/gpu/GpuSurface.h"
#include "support/AllocationCounter.h"
#include "system/ui/XDisplayObject.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>

namespace tobrik::bench {
namespace {

constexpr double MAX_LAYERS = 10;
constexpr double MAX_TICK_SHARE = 1; // per cent of a frame
constexpr double MAX_DRAW_CALLS = 60;

constexpr double FRAME_TIME = 1000.0 / 60; // milliseconds
constexpr double EARLY = 2000;             // units
constexpr double LATE = 190'000;           // units

// One layer alone is too little to tell from the clear and the present.
constexpr int STACKED_LAYERS = 8;

constexpr int FRAMES_PER_PICTURE = 30; // on the way between two measurements
constexpr int WATCHED_FRAMES = 300;

auto copyOf(const auto& list) {
    return std::vector(list.begin(), list.end());
}

// True if nothing in the list is missing from the copy. With a copy from before a tick, it turns
// false when something has entered; what has left does not matter, and an empty list gives true.
bool holdsAll(const auto& copy, const auto& list) {
    return std::ranges::all_of(list, [&copy](const auto& item) { return std::ranges::count(copy, item) > 0; });
}

/// One run through a level, with stops for measuring.
class Flight final {
public:
    Flight(PlayedGame& game, Report& report, std::string_view name) : mGame(game), mReport(report), mName(name) {}

    void measure() {
        flyTo(EARLY);
        measureTick("early");
        measureFrame();
        measureAllocations("early");
        flyTo(LATE);
        measureTick("at 190,000");
        measureAllocations("at 190,000");
        mReport.add(fmt::format("{}: draw calls", mName), mMostDrawCalls, MAX_DRAW_CALLS, "", "the most on the way");
    }

private:
    void tick() {
        mGame.tick();
        mMostDrawCalls = std::max(mMostDrawCalls, mGame.host().gpuSurface().numDrawCalls());
    }

    double timeTick() {
        // Steering comes before the clock starts, so the autopilot's work is not part of the
        // tick's time.
        mGame.steer();
        return millisecondsOf([this] { tick(); });
    }

    // Draws frames 0, 30, 60 and so on, and only ticks the others. The loop has no limit of its
    // own: steer throws when the run halts, which keeps it from going on forever.
    void flyTo(double distance) {
        mGame.host().setRasterizing(false);
        for (int frame = 0; Game::sGamePos < distance; ++frame) {
            mGame.setDrawing(frame % FRAMES_PER_PICTURE == 0);
            mGame.steer();
            tick();
        }
    }

    // The host mixes the sound within the tick, which a device does on a thread of its own.
    void measureTick(std::string_view where) {
        mGame.setDrawing(false);
        // 21 bursts of 30 ticks, so the run moves on by 630 ticks here. A median of 0.1 ms would
        // be 0.6 per cent of a frame of 16.67 ms.
        const double time = medianTimes({[this] { return timeTick(); }}, 21, 30).front();
        mReport.add(fmt::format("{}: tick without drawing, {}", mName, where), time / FRAME_TIME * 100, MAX_TICK_SHARE,
                    "%", fmt::format("{:.3f} ms, sound mix included", time));
    }

    void measureFrame() {
        mGame.setDrawing(true);
        mGame.host().setRasterizing(true);
        const auto frame = [this] { return timeTick(); };
        PlainLayers layers(mGame.host().gpuSurface());
        const auto stack = [&layers](int numLayers) {
            return [&layers, numLayers] {
                return millisecondsOf([&] {
                    layers.drawFrame(numLayers);
                    glFinish();
                });
            };
        };
        frame(); // switches the rasterizer on
        const auto times = medianTimes({frame, stack(STACKED_LAYERS), stack(0)}, 41, 3);
        // Subtracting the empty frame removes the clear and the present. If eight layers take 10
        // ms and none takes 2 ms, a layer takes 1 ms, and a game frame of 7 ms counts as 7 layers.
        // Noise cannot make the difference negative; at zero the ratio becomes infinite and is
        // reported as a miss.
        const double layer = std::max(times[1] - times[2], 0.0) / STACKED_LAYERS;
        mReport.add(fmt::format("{}: whole frame", mName), times[0] / layer, MAX_LAYERS, "layers",
                    fmt::format("{:.2f} ms; a layer takes {:.2f} ms", times[0], layer));
    }

    // A frame is steady if no entity or bonus text enters in it or in the one before.
    void measureAllocations(std::string_view where) {
        mGame.setDrawing(true);
        mGame.host().setRasterizing(false);
        const Level& level = *Level::getInstance();
        std::size_t most = 0;
        int numSteady = 0;
        bool wasQuiet = false;
        for (int frame = 0; frame < WATCHED_FRAMES; ++frame) {
            mGame.steer();
            mGame.host().settle();
            const auto entities = copyOf(level.getEntities());
            const auto texts = copyOf(level.getXLayer()->getChildren());
            // Made after settling and copying, and read right after the tick, so that neither the
            // preparations nor the comparison below enter the count.
            const test::AllocationCounter allocations;
            tick();
            const std::size_t count = allocations.count();

            const bool isQuiet =
                holdsAll(entities, level.getEntities()) && holdsAll(texts, level.getXLayer()->getChildren());
            // The exchange stands first so that it runs in every frame and stores the flag for the
            // next. For quiet, quiet, not quiet, quiet, quiet, the second and the fifth frame are
            // steady. The first never is, as wasQuiet starts false.
            if (std::exchange(wasQuiet, isQuiet) && isQuiet) {
                ++numSteady;
                most = std::max(most, count);
            }
        }
        // The target is zero, so one allocation in one steady frame is a miss.
        mReport.add(fmt::format("{}: allocations, {}", mName, where), most, 0, "",
                    fmt::format("the most in {} steady frames of {}", numSteady, WATCHED_FRAMES));
    }

    PlayedGame& mGame;
    Report& mReport;
    const std::string_view mName;
    int mMostDrawCalls = 0;
};

} // namespace

void measureLevels(Report& report) {
    PlayedGame game;
    for (int level = 0; level < PlayedGame::NUM_LEVELS; ++level) {
        game.startLevel(level);
        // A new Flight for each level starts the count of draw calls from zero, while the game
        // itself is kept.
        Flight(game, report, PlayedGame::LEVEL_NAMES[level]).measure();
        game.returnToMenu();
    }
}

} // namespace tobrik::bench
