/*
 * Drives the desktop platform from test code on a clock of its own. A tick mixes the sound for the
 * coming span, advances the clock, delivers finished work and then runs a frame. The longer runs
 * are built from ticks, while waiting for background work uses real time and leaves the host's
 * clock alone.
 */
#include "support/TestHost.h"

#include "platform/Tracker.h"
#include "platform/base/Singleton.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/openal/OpenAlAudio.h"
#include "platform/sdl/SdlStage.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <numbers>

namespace tobrik::test {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 60s; // of real time, on a busy machine
constexpr int PIXEL_SIZE = 4;  // bytes

// Writes into the host's `analytics` by reference, so it must not outlive the host. The views are
// copied into strings.
class RecordingTracker final : public platform::Tracker {
public:
    explicit RecordingTracker(Analytics& record) : mRecord(record) {}

    void trackPageView(std::string_view page) override { mRecord.pageViews.emplace_back(page); }

    void trackEvent(std::string_view category, std::string_view action, std::string_view label, double value) override {
        mRecord.events.push_back({std::string(category), std::string(action), std::string(label), value});
    }

private:
    Analytics& mRecord;
};

std::string userFolderOf(const HostOptions& options, const TemporaryFolder& throwaway) {
    return options.userFolder.empty() ? throwaway.path() : options.userFolder;
}

platform::DesktopPlatform::Options desktopOptions(const HostOptions& options, const std::string& userFolder) {
    return {
        .userFolder = userFolder,
        .serverFolder = userFolder + "/server",
        .dataFolder = options.dataFolder.empty() ? TestHost::bundledDataFolder() : options.dataFolder,
        .width = options.width,
        .height = options.height,
        .headless = true,
    };
}

} // namespace

// The platform base needs the user folder before `mUserFolder` exists, so the folder is worked out
// twice, both times from the options and the throwaway base, which is built first.
TestHost::TestHost(const HostOptions& options)
    : DesktopPlatform(desktopOptions(options, userFolderOf(options, throwawayFolder))),
      input(sdlStage()),
      mUserFolder(userFolderOf(options, throwawayFolder)),
      mApplication(options.launchParameters),
      mRandomState(options.seed) {
    // SDL would turn these into a request to exit, which a test does not heed.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TestHost::~TestHost() {
    // The singletons go while the host's members and overrides still exist. The trace is printed
    // afterwards, so it includes what the shutdown adds.
    Singletons::shutDown();
    if (testing::Test::HasFailure()) {
        for (const std::string& line : mApplication.traceLines) {
            std::puts(line.c_str());
        }
        std::puts(mApplication.failure.c_str());
    }
}

void TestHost::tick(std::uint32_t milliseconds) {
    // Must come before the clock moves, since it mixes from `mNow` onwards.
    mixSound(milliseconds);
    mNow += milliseconds;
    deliver();
    // GL calls need a current context. Setting the state on each tick is also what puts
    // `setRasterizing` into effect.
    if (sdlStage().window().hasContext()) {
        (mRasterizing ? glDisable : glEnable)(GL_RASTERIZER_DISCARD);
    }
    sdlStage().enterFrame();
}

void TestHost::runFor(std::uint32_t milliseconds) {
    for (const std::uint32_t end = mNow + milliseconds; mNow != end;) {
        // The last tick is cut short: 40 milliseconds run as 16, 16 and 8.
        tick(std::min(FRAME_TIME, end - mNow));
    }
}

// The condition may be called several times per round, so it should have no side effects. The
// limit is checked before a tick, so the last one may overshoot: a limit of 100 gives up at 112,
// after seven ticks.
bool TestHost::runUntil(const std::function<bool()>& condition, std::uint32_t limit) {
    const std::uint32_t start = mNow;
    while (!condition()) {
        if (mNow - start >= limit || !mApplication.failure.empty()) {
            return false;
        }
        if (!pumpUntil([&] { return !isBusy() || condition(); })) {
            return false;
        }
        if (!condition()) {
            tick();
        }
    }
    return true;
}

void TestHost::settle() {
    // Delivering may start new work, so it comes before the first look at `isBusy`.
    deliver();
    if (!pumpUntil([this] { return !isBusy(); })) {
        ADD_FAILURE() << "The worker or the HTTP client never came to rest";
    }
}

bool TestHost::pumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        // Measured on the real clock, because `mNow` stands still here.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(100us);
        deliver();
    }
    return true;
}

void TestHost::resize(int width, int height) {
    sdlStage().window().resize({width, height});
    sendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
}

void TestHost::loseFocus() {
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
}

void TestHost::gainFocus() {
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
}

void TestHost::loseGpuContext() {
    gpuSurface().loseContext();
}

void TestHost::tilt(double pitch, double roll, double azimuth) {
    constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
    // The sensor takes radians, with the azimuth first: a pitch of 90 arrives as about 1.571 in
    // second place.
    mMotionSensor.onUpdate({azimuth * RADIANS_PER_DEGREE, pitch * RADIANS_PER_DEGREE, roll * RADIANS_PER_DEGREE});
}

Ref<platform::Bitmap> TestHost::screenshot() {
    // With rasterizing off, the last frame left no pixels, so one is drawn with it on and the
    // setting is put back. This moves the clock by one frame.
    if (!std::exchange(mRasterizing, true)) {
        tick();
        mRasterizing = false;
    }
    const int width = stage().stageWidth();
    const int height = stage().stageHeight();
    auto picture = make<platform::Bitmap>(width, height);
    if (sdlStage().window().hasContext()) {
        // An offscreen surface has one buffer only, which still holds the frame. Its rows run from the bottom up.
        for (int y = 0; y < height; ++y) {
            // With a height of 720, the picture's row 0 comes from GL's row 719.
            glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &picture->pixels()[static_cast<std::size_t>(y) * width * PIXEL_SIZE]);
        }
    }
    // Alpha is the fourth byte of each pixel. Making it opaque keeps leftover blending values out
    // of comparisons and saved files.
    for (std::size_t alpha = PIXEL_SIZE - 1; alpha < picture->pixels().size(); alpha += PIXEL_SIZE) {
        picture->pixels()[alpha] = 255;
    }
    return picture;
}

void TestHost::saveScreenshot(const std::string& pngPath) {
    const Ref<platform::Bitmap> picture = screenshot();
    // The surface borrows the bitmap's pixels, so `picture` must live until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels().data(), picture->width(), picture->height(), 32,
                                           picture->width() * PIXEL_SIZE, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(IMG_SavePNG(surface, pngPath.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

std::vector<float> TestHost::listen(std::uint32_t milliseconds) {
    std::vector<float> mix;
    // While this is set, `mixSound` renders even when nothing plays, so silence is recorded at its
    // full length. It points to a local and is cleared before returning.
    mRecording = &mix;
    runFor(milliseconds);
    mRecording = nullptr;
    return mix;
}

std::unique_ptr<platform::Tracker> TestHost::createTracker(const std::string& propertyID) {
    // Noted even when no tracker is handed out.
    analytics.propertyID = propertyID;
    return analytics.available ? std::make_unique<RecordingTracker>(analytics) : nullptr;
}

// SplitMix64: neighbouring seeds give unrelated runs, and the header is spared <random>.
double TestHost::random() {
    std::uint64_t bits = mRandomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits, scaled by 2^-53, fill a double's precision and give a value from 0 up to
    // but excluding 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

void TestHost::deliver() {
    pump();
    mSocialSdk.poll();
}

void TestHost::mixSound(std::uint32_t milliseconds) {
    platform::OpenAlAudio& audio = openAlAudio();
    audio.poll();
    if (!audio.isPlaying() && !mRecording) {
        return;
    }
    // Subtracting two absolute positions keeps rounding from adding up. At 44100 Hz, the ticks
    // from 1000 to 1016 and on to 1032 need 1410 and 1412 samples. Doubling after the division
    // keeps left and right paired.
    const auto samplesAt = [](std::uint64_t time) { return time * platform::OpenAlAudio::LOOPBACK_RATE / 1000 * 2; };
    std::array<float, 2048> buffer;
    for (std::size_t left = samplesAt(mNow + milliseconds) - samplesAt(mNow); left > 0;) {
        const std::span samples = std::span(buffer).first(std::min(left, buffer.size()));
        audio.render(samples);
        if (mRecording) {
            mRecording->insert(mRecording->end(), samples.begin(), samples.end());
        }
        left -= samples.size();
    }
}

void TestHost::sendWindowEvent(int kind) {
    // The window's own news comes first, or it would later undo the test's.
    deliver();
    SDL_Event event{.window = {}};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(kind);
    sdlStage().handle(event);
}

} // namespace tobrik::test
