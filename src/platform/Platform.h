#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tobrik::platform {

class Application;
class Audio;
class CredentialStore;
class GpuSurface;
class Hardware;
class Http;
class LocalStorage;
class MotionSensor;
class SocialSdk;
class Stage;
class Timers;
class Tracker;
class Worker;

/// The one door to the device. Whoever builds a platform keeps it alive for as long as the game runs.
class Platform {
public:
    static Platform& get();

    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    virtual Application& application() = 0;
    virtual Stage& stage() = 0;
    virtual GpuSurface& gpuSurface() = 0;
    virtual Audio& audio() = 0;
    virtual Hardware& hardware() = 0;
    virtual MotionSensor& motionSensor() = 0;
    virtual Timers& timers() = 0;
    virtual Worker& worker() = 0;
    virtual Http& http() = 0;
    virtual LocalStorage& storage() = 0;
    virtual CredentialStore& credentials() = 0;
    virtual SocialSdk& socialSdk() = 0;

    /// Null where the platform has no analytics.
    virtual std::unique_ptr<Tracker> createTracker(const std::string& propertyID) = 0;

    /// The folder of the game's own files, with a slash at its end.
    virtual const std::string& dataDirectory() const = 0;

    /// The time since the program started.
    virtual std::uint32_t milliseconds() const = 0;

    /// A number in [0, 1) from a source that differs from launch to launch.
    virtual double random() = 0;
};

} // namespace tobrik::platform

namespace tobrik {

using platform::Platform;

} // namespace tobrik
