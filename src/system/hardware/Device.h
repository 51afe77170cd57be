#pragma once

#include "system/hardware/DeviceListAndroid.h"

#include <optional>
#include <string>

namespace tobrik {

/// Names the device, for the few things that the game does differently on some. Whatever is not Android is looked up
/// among Apple's devices, so a desktop counts as an unknown one of those.
class Device final {
public:
    static constexpr int OS_UNKNOWN = -1;
    static constexpr int OS_ANDROID = 0;
    static constexpr int OS_IOS = 1;

    Device() = delete;

    /// Call it once, before anything asks.
    static void init();

    static int getOS() { return sOS; }

    /// A name from the two device lists, or the build model of an Android device that they lack.
    static const std::string& getDevice() { return sDevice; }

    static bool isFireTV() { return sDevice == DeviceListAndroid::FIRE_TV; }
    static bool isFireTVStick() { return sDevice == DeviceListAndroid::FIRE_TV_STICK; }
    static bool isAmazonFireTVModel() { return isFireTV() || isFireTVStick(); }

    /// Each is "unknown" unless the build properties tell.
    static const std::string& getCPU() { return sCPU; }
    static const std::string& getPlatform() { return sPlatform; }
    static const std::string& getAndroidVersion() { return sAndroidVersion; }
    static const std::string& getAndroidSdkVersion() { return sAndroidSdkVersion; }

    /// The first group of the pattern's first match. `^` matches at the start of every line.
    static std::optional<std::string> read(const std::string& properties, const char* pattern);

private:
    static void detectAndroid();
    static void detectApple();
    static void readModel(const std::string& properties);
    static void readProcessor(const std::string& properties);
    static void readPlatform(const std::string& properties);
    static void readAndroidVersion(const std::string& properties);

    static inline int sOS = OS_UNKNOWN;
    static inline std::string sDevice = "unknown";
    static inline std::string sCPU = "unknown";
    static inline std::string sPlatform = "unknown";
    static inline std::string sAndroidVersion = "unknown";
    static inline std::string sAndroidSdkVersion = "unknown";
};

} // namespace tobrik
