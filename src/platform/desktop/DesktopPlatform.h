#pragma once

#include "platform/Platform.h"
#include "platform/base/StringMap.h"

namespace tobrik::platform {

class OpenAlAudio;
class SdlApplication;
class SdlStage;

/// The Linux desktop: puts the backends together and runs the main loop.
class DesktopPlatform : public Platform {
public:
    struct Options {
        std::string userFolder;
        std::string serverFolder; ///< for what belongs to one game server
        std::string dataFolder = bundledDataFolder();
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        StringMap<std::string> launchParameters = {};

        /// Keeps away from the user's display, speakers and keyring: frames and sound go to memory, secrets to a file.
        bool headless = false;
    };

    /// The folder `data` beside the one that holds the running program.
    static std::string bundledDataFolder();

    /// Takes the user folder and opens the window. If there is no window to be had, it says so, and `run` returns a
    /// failure at once.
    explicit DesktopPlatform(Options options);
    ~DesktopPlatform() override;

    /// Runs frames until the program is told to end, shuts the singletons down and returns the exit status.
    int run();

    /// False if another game has the user folder. Then no window is opened, and nothing may be written there: the game
    /// must end unplayed.
    bool ownsUserFolder() const;

    Application& application() override;
    Stage& stage() override;
    GpuSurface& gpuSurface() override;
    Audio& audio() override;
    Hardware& hardware() override;
    MotionSensor& motionSensor() override;
    Timers& timers() override;
    Worker& worker() override;
    Http& http() override;
    LocalStorage& storage() override;
    CredentialStore& credentials() override;
    SocialSdk& socialSdk() override;
    std::unique_ptr<Tracker> createTracker(const std::string& propertyID) override;
    const std::string& dataDirectory() const override;
    std::uint32_t milliseconds() const override;
    double random() override;

protected:
    /// Delivers whatever has happened since the last call. It never waits.
    void pump();

    /// Whether the worker or the HTTP client has yet to call back.
    bool isBusy() const;

    virtual SdlApplication& sdlApplication();
    SdlStage& sdlStage();
    OpenAlAudio& openAlAudio();

private:
    struct Backends;

    const Options mOptions;
    const std::unique_ptr<Backends> mBackends;
};

} // namespace tobrik::platform
