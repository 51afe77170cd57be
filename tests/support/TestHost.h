#pragma once

#include "platform/Bitmap.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/Doubles.h"
#include "support/ScriptedInput.h"
#include "support/TemporaryFolder.h"

#include <functional>

namespace tobrik::test {

struct HostOptions {
    int width = 1280;
    int height = 720;
    std::string dataFolder = {}; ///< the baked data if empty
    std::string userFolder = {}; ///< a throwaway one if empty; give the same one twice to play a restart
    StringMap<std::string> launchParameters = {};
    unsigned seed = 1;
};

/// Comes first among the host's bases, so that the folder is there before the platform and goes after it.
struct ThrowawayUserFolder {
    TemporaryFolder throwawayFolder;
};

/// The real platform, with the same GL, sound mix, HTTP and files, but driven by hand: the clock moves only in `tick`
/// and input comes only from `input`. Window, GL context and sound device are made when first used. Its end shuts the
/// singletons down, so declare it before whatever else the test holds.
class TestHost final : private ThrowawayUserFolder, public platform::DesktopPlatform {
public:
    static constexpr std::uint32_t FRAME_TIME = 16;   // milliseconds
    static constexpr std::uint32_t START_TIME = 1000; // milliseconds

    explicit TestHost(const HostOptions& options = {});
    ~TestHost() override;

    /// Lets time pass, delivers what is due or has finished, and runs one frame. It waits for nothing.
    void tick(std::uint32_t milliseconds = FRAME_TIME);

    /// Ticks for exactly this long.
    void runFor(std::uint32_t milliseconds);

    /// Settles and ticks until the condition holds, and returns false if it does not within that much of the host's
    /// time, or if the game has failed.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, std::uint32_t limit = 30'000);

    /// Delivers results, with the clock standing, until the worker and the HTTP client are idle.
    void settle();

    /// Like `settle`, but until the condition holds; for a transfer that is meant to hang. False after some seconds.
    [[nodiscard]] bool pumpUntil(const std::function<bool()>& condition);

    void resize(int width, int height);
    void loseFocus();
    void gainFocus();
    void loseGpuContext();

    /// Sends one update of the motion sensor, in degrees.
    void tilt(double pitch, double roll, double azimuth = 0);

    /// While this is off, the game draws as ever but the GPU fills no pixel, which makes long runs cheap.
    void setRasterizing(bool on) { mRasterizing = on; }

    /// The window as the last frame left it, overlay included. If rasterizing is off, one more frame is run for it.
    Ref<platform::Bitmap> screenshot();
    void saveScreenshot(const std::string& pngPath);

    /// Runs for this long and returns what was to be heard: 44100 frames a second, left and right in turn.
    std::vector<float> listen(std::uint32_t milliseconds);

    const std::string& userFolder() const { return mUserFolder; }

    RecordingApplication& application() override { return mApplication; }
    ScriptedHardware& hardware() override { return mHardware; }
    ScriptedMotionSensor& motionSensor() override { return mMotionSensor; }
    StoppableStorage& storage() override { return mStorage; }
    LockableCredentials& credentials() override { return mCredentials; }
    ScriptedSocialSdk& socialSdk() override { return mSocialSdk; }
    std::unique_ptr<platform::Tracker> createTracker(const std::string& propertyID) override;
    std::uint32_t milliseconds() const override { return mNow; }
    double random() override;

    ScriptedInput input;
    Analytics analytics;

private:
    platform::SdlApplication& sdlApplication() override { return mApplication; }

    void deliver();
    void mixSound(std::uint32_t milliseconds);
    void sendWindowEvent(int kind);

    const std::string mUserFolder;
    RecordingApplication mApplication;
    ScriptedHardware mHardware;
    ScriptedMotionSensor mMotionSensor;
    StoppableStorage mStorage{DesktopPlatform::storage()}; // comes before the credentials, which are stored in it
    LockableCredentials mCredentials{DesktopPlatform::credentials()};
    ScriptedSocialSdk mSocialSdk;
    std::uint32_t mNow = START_TIME;
    std::uint64_t mRandomState;
    bool mRasterizing = true;
    std::vector<float>* mRecording = nullptr;
};

} // namespace tobrik::test
