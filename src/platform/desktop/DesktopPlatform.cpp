/*
 * Puts the desktop backends together and drives the program from one loop. `run` alternates
 * between `pump`, which delivers events and polls each backend that has work waiting, and either a
 * frame or a sleep, as the pacer decides. The sleep ends at the next frame, the next timer or an
 * event, whichever comes first. The backends live in one struct whose order of declaration is
 * their order of dependence, and the accessors only lend references to them. Singletons are shut
 * down before the backends go, as they may still use them.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/Timers.h"
#include "platform/Tracker.h"
#include "platform/Worker.h"
#include "platform/base/Singleton.h"
#include "platform/curl/CurlHttp.h"
#include "platform/desktop/DesktopSocialSdk.h"
#include "platform/desktop/FramePacer.h"
#include "platform/gles/GlesSurface.h"
#include "platform/openal/OpenAlAudio.h"
#include "platform/overlay/OverlayContainer.h"
#include "platform/posix/FileCredentialStore.h"
#include "platform/posix/FileStorage.h"
#include "platform/posix/FolderLock.h"
#include "platform/posix/Heap.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlEventQueue.h"
#include "platform/sdl/SdlHardware.h"
#include "platform/sdl/SdlMotionSensor.h"
#include "platform/sdl/SdlStage.h"
#include "platform/secret/KeyringCredentialStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>

namespace tobrik::platform {
namespace {

using Clock = FramePacer::Clock;

constexpr const char* FONT_PATH = "embedded/font.ttf";
constexpr const char* ICON_PATH = "embedded/icon.png";
constexpr const char* CREDENTIALS_STORE = "credentials";

/// Secrets are texts, so a file of them that holds anything else has been damaged.
bool holdsOnlyTexts(const nlohmann::ordered_json& data) {
    // An empty object passes, so a store without any secrets counts as undamaged.
    return std::ranges::all_of(data, [](const nlohmann::ordered_json& member) { return member.is_string(); });
}

/// Whether the copy has lost a secret that the other has: none is ever emptied, and it may be the only key to an
/// account.
bool lacksASecret(const nlohmann::ordered_json& copy, const nlohmann::ordered_json& other) {
    const auto isSecret = [](const nlohmann::ordered_json& value) {
        return value.is_string() && !value.get_ref<const std::string&>().empty();
    };
    // With {"a": "x"} on the other side, a copy without "a" or with an empty "a" has lost a
    // secret. Entries that are empty on the other side do not count.
    return std::ranges::any_of(other.items(), [&](const auto& entry) {
        const auto kept = copy.find(entry.key());
        return isSecret(entry.value()) && (kept == copy.end() || !isSecret(*kept));
    });
}

// The HTTP client cannot end the loop's sleep, and a signal that reaches another thread does not.
constexpr std::uint32_t MAX_SLEEP_WITH_TRANSFERS = 3; // milliseconds
constexpr std::uint32_t MAX_SLEEP = 250;              // milliseconds

DesktopPlatform::Options normalised(DesktopPlatform::Options options) {
    if (!options.dataFolder.ends_with('/')) {
        // The paths below are appended as plain text: without the slash, "data" would become
        // "dataembedded/icon.png".
        options.dataFolder += '/';
    }
    return options;
}

std::string fullPath(const std::string& path) {
    std::error_code ignored;
    // Makes the text independent of the working directory and of detours: "./a/../b" in "/home"
    // becomes "/home/b". Symbolic links are not resolved.
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

} // namespace

/// Each may use those before it, also while it is being destroyed.
struct DesktopPlatform::Backends {
    explicit Backends(const Options& options)
        : userFolderLock(options.userFolder),
          application(options.launchParameters),
          stage({{options.width, options.height}, options.fullScreen, options.headless, options.dataFolder + ICON_PATH},
                options.dataFolder + FONT_PATH),
          audio(options.dataFolder, options.headless ? OpenAlAudio::Output::LOOPBACK : OpenAlAudio::Output::SPEAKERS),
          storage(options.userFolder, options.serverFolder) {}

    // Comes first, so it is made before the storage that works in this folder and destroyed after
    // it.
    FolderLock userFolderLock;
    const Clock::time_point startTime = Clock::now();
    std::mt19937 random{std::random_device()()};
    SdlEventQueue events;
    SdlApplication application;
    SdlStage stage;
    GlesSurface surface{stage};
    OpenAlAudio audio;
    SdlHardware hardware;
    SdlMotionSensor motionSensor;
    Timers timers;
    FileStorage storage;
    // Null until `credentials()` is first called, because the choice of store needs the opened
    // file.
    std::unique_ptr<CredentialStore> credentials;
    DesktopSocialSdk socialSdk;
    CurlHttp http;
    // The callback lets the worker cut short the loop's sleep. As the last member the worker is
    // destroyed first, while `events` still exists.
    Worker worker{[this] { events.wake(); }};
};

std::string DesktopPlatform::bundledDataFolder() {
    std::error_code ignored;
    // Goes from the executable to the folder beside its own: /opt/game/bin/game leads to
    // /opt/game/data/.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "data/";
}

DesktopPlatform::DesktopPlatform(Options options)
    : mOptions(normalised(std::move(options))), mBackends(std::make_unique<Backends>(mOptions)) {
    prepareHeap();
    // A write beyond the file-size limit then fails as any other, and the game plays on without saving.
    std::signal(SIGXFSZ, SIG_IGN);
    // No window is opened for a headless run or while another holds the user folder. The object is
    // complete all the same, so a caller can still ask `ownsUserFolder`.
    if (mOptions.headless || !ownsUserFolder()) {
        return;
    }
    if (const std::string error = sdlStage().window().open(); !error.empty()) {
        mBackends->application.fail("Cannot open a window: " + error);
    }
    sdlStage().followWindow();
}

DesktopPlatform::~DesktopPlatform() {
    // Runs before the members are destroyed, so singletons can still reach the backends. After
    // `run` the list is already empty, unless something has made a singleton since.
    Singletons::shutDown();
}

int DesktopPlatform::run() {
    FramePacer pacer;
    // Pumps once before the first check and again after each frame or sleep, so an exit status set
    // by a callback ends the loop before another frame is drawn.
    for (pump(); !sdlApplication().exitStatus(); pump()) {
        if (pacer.beginFrame(Clock::now(), stage().frameRate())) {
            sdlStage().enterFrame();
        } else {
            const std::chrono::milliseconds sleep(
                timers().timeLeft(mBackends->http.isBusy() ? MAX_SLEEP_WITH_TRANSFERS : MAX_SLEEP));
            // Whichever is sooner: the next frame or the end of the sleep, which a due timer
            // shortens and which is at most 3 ms while transfers run.
            mBackends->events.waitUntil(std::min(pacer.nextFrame(stage().frameRate()), Clock::now() + sleep));
        }
    }
    Singletons::shutDown();
    return *sdlApplication().exitStatus();
}

// Runs on every turn of the loop, also between frames, so replies and timers need not wait for the
// next frame.
void DesktopPlatform::pump() {
    mBackends->events.deliver(sdlStage(), application());
    mBackends->motionSensor.poll();
    mBackends->worker.poll();
    mBackends->http.poll();
    mBackends->timers.poll();
    mBackends->audio.poll();
}

bool DesktopPlatform::ownsUserFolder() const {
    return !mBackends->userFolderLock.isTakenElsewhere();
}

bool DesktopPlatform::isBusy() const {
    return mBackends->worker.isBusy() || mBackends->http.isBusy();
}

CredentialStore& DesktopPlatform::credentials() {
    // Made on first use and kept. A headless run keeps secrets in the file store alone; otherwise
    // the keyring store gets the file as well, and the full path of the server folder, which stays
    // the same wherever the program is started.
    if (!mBackends->credentials) {
        LocalStore& file =
            storage().open(CREDENTIALS_STORE, LocalStorage::Scope::SERVER, {holdsOnlyTexts, lacksASecret});
        if (mOptions.headless) {
            mBackends->credentials = std::make_unique<FileCredentialStore>(file);
        } else {
            mBackends->credentials = std::make_unique<KeyringCredentialStore>(file, fullPath(mOptions.serverFolder));
        }
    }
    return *mBackends->credentials;
}

std::unique_ptr<Tracker> DesktopPlatform::createTracker(const std::string&) {
    // There is no tracker here, so callers must cope with null.
    return nullptr;
}

const std::string& DesktopPlatform::dataDirectory() const {
    return mOptions.dataFolder;
}

std::uint32_t DesktopPlatform::milliseconds() const {
    // Whole milliseconds since the backends were made, with the fraction dropped: 1.9 ms gives 1.
    // The 32 bits start again at 0 after about 49.7 days.
    return (Clock::now() - mBackends->startTime) / std::chrono::milliseconds(1);
}

double DesktopPlatform::random() {
    // From 0 to just below 1. The generator is seeded once, when the backends are made.
    return std::uniform_real_distribution()(mBackends->random);
}

Application& DesktopPlatform::application() {
    return sdlApplication();
}

Stage& DesktopPlatform::stage() {
    return mBackends->stage;
}

GpuSurface& DesktopPlatform::gpuSurface() {
    return mBackends->surface;
}

Audio& DesktopPlatform::audio() {
    return mBackends->audio;
}

Hardware& DesktopPlatform::hardware() {
    return mBackends->hardware;
}

MotionSensor& DesktopPlatform::motionSensor() {
    return mBackends->motionSensor;
}

Timers& DesktopPlatform::timers() {
    return mBackends->timers;
}

Worker& DesktopPlatform::worker() {
    return mBackends->worker;
}

Http& DesktopPlatform::http() {
    return mBackends->http;
}

LocalStorage& DesktopPlatform::storage() {
    return mBackends->storage;
}

SocialSdk& DesktopPlatform::socialSdk() {
    return mBackends->socialSdk;
}

SdlApplication& DesktopPlatform::sdlApplication() {
    return mBackends->application;
}

// The same object as `stage()`, but with its SDL type, which the loop needs to open the window and
// enter frames.
SdlStage& DesktopPlatform::sdlStage() {
    return mBackends->stage;
}

OpenAlAudio& DesktopPlatform::openAlAudio() {
    return mBackends->audio;
}

} // namespace tobrik::platform
