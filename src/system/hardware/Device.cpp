/*
 * Works out which device the game runs on and stores the answer in Device's static members. The
 * manufacturer's text selects the branch: Android devices are read from their build properties,
 * others from the last word of the operating system's name. Model ids become names through the
 * device lists, and for some tablets a repeating timer is started at the end.
 */
#include "system/hardware/Device.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/base/Singleton.h"
#include "system/hardware/DeviceListApple.h"
#include "system/utils/Text.h"

#include <regex>
#include <span>

namespace tobrik {
namespace {

using platform::Orientation;

constexpr std::uint32_t ORIENTATION_REFRESH_INTERVAL = 500; // milliseconds
constexpr std::array NEED_ORIENTATION_REFRESH{
    DeviceListAndroid::KINDLE_FIRE_HD_7, DeviceListAndroid::KINDLE_FIRE_HD_8_9, DeviceListAndroid::KINDLE_FIRE_HDX_8_9,
    DeviceListAndroid::KINDLE_FIRE_HDX_7};

/// Some tablets forget which way up their landscape is unless they are told again and again.
class OrientationRefresh final : public IDisposable {
public:
    OrientationRefresh() {
        Platform::get().timers().setInterval(ORIENTATION_REFRESH_INTERVAL, {this, &OrientationRefresh::refresh});
    }

private:
    void refresh() {
        const Orientation held = Platform::get().hardware().orientation();
        // Only the two landscape positions are passed on; in any other the stage is left alone.
        if (held == Orientation::ROTATED_LEFT || held == Orientation::ROTATED_RIGHT) {
            Platform::get().stage().setOrientation(held);
        }
    }
};

// The id must match exactly, including case. The result may be a view of the fallback, so callers
// copy it into a string while that still exists.
std::string_view nameOf(std::span<const DeviceModel> models, std::string_view id, std::string_view fallback) {
    const auto model = std::ranges::find(models, id, &DeviceModel::id);
    return model == models.end() ? fallback : model->name;
}

} // namespace

void Device::init() {
    if (text::toLower(Platform::get().hardware().manufacturer()).find("android") != std::string::npos) {
        detectAndroid();
    } else {
        detectApple();
    }
    // This needs the detected name, so it comes last. Creating the object is enough, since its
    // constructor starts the timer.
    if (std::ranges::count(NEED_ORIENTATION_REFRESH, sDevice) > 0) {
        Singleton<OrientationRefresh>::get();
    }
}

std::optional<std::string> Device::read(const std::string& properties, const char* pattern) {
    std::smatch match;
    if (!std::regex_search(properties, match, std::regex(pattern, std::regex::ECMAScript | std::regex::multiline))) {
        return std::nullopt;
    }
    // A dot does not match a line break, so `(.*)` takes the rest of one line. A key with nothing
    // after its equals sign gives an empty string, which value_or does not replace.
    return match.str(1);
}

void Device::detectAndroid() {
    sOS = OS_ANDROID;
    sDevice = DeviceListAndroid::UNKNOWN;
    if (const auto properties = Platform::get().hardware().buildProperties()) {
        readModel(*properties);
        readProcessor(*properties);
        readPlatform(*properties);
        readAndroidVersion(*properties);
    }
}

void Device::detectApple() {
    sOS = OS_IOS;
    const std::string system = text::toLower(Platform::get().hardware().operatingSystem());
    // A text ending in " iphone8,1" is looked up as "iphone8,1". Without a space rfind returns
    // npos, and adding 1 wraps to 0, so the whole text is used.
    sDevice = nameOf(DeviceListApple::MODEL_MAP, system.substr(system.rfind(' ') + 1), DeviceListApple::UNKNOWN);
}

void Device::readModel(const std::string& properties) {
    if (const auto model = read(properties, R"(^ro\.product\.model=(.*))")) {
        // "AFTB" becomes "Amazon Fire TV", while an unlisted model serves as its own name.
        sDevice = nameOf(DeviceListAndroid::MODEL_MAP, *model, *model);
    }
}

void Device::readProcessor(const std::string& properties) {
    // The processor entry wins over the ABI; with neither, the old value stays.
    sCPU = read(properties, R"(^ro\.product\.processor=(.*))")
               .value_or(read(properties, R"(^ro\.product\.cpu\.abi=(.*))").value_or(sCPU));
}

void Device::readPlatform(const std::string& properties) {
    sPlatform = read(properties, R"(^ro\.board\.platform=(.*))").value_or(sPlatform);
}

void Device::readAndroidVersion(const std::string& properties) {
    sAndroidVersion = read(properties, R"(^ro\.build\.version\.release=(.*))").value_or(sAndroidVersion);
    sAndroidSdkVersion = read(properties, R"(^ro\.build\.version\.sdk=(.*))").value_or(sAndroidSdkVersion);
}

} // namespace tobrik
