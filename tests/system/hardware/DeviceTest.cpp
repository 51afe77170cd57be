/*
 * Checks how device facts and motion readings follow from what the host's scripted hardware
 * reports. Each test sets the hardware first and then calls `init`, which reads it; the queries
 * afterwards return what was found. Calling `init` again takes up changed hardware.
 */
#include "system/hardware/Device.h"

#include "support/TestHost.h"
#include "system/hardware/MotionManager.h"

#include <gtest/gtest.h>

namespace tobrik::test {
namespace {

using platform::Orientation;

TEST(Device, IsNamedFromItsBuildModelOrMachineId) {
    // Rows show the rules of naming. The maker's text need only contain `android`, in either case,
    // and then the first uncommented `ro.product.model` decides, with its line ending removed.
    // AFTM therefore wins over AFTB. Model codes match by exact case, so `aftb` stays as it is.
    struct Case {
        const char* manufacturer;
        const char* system;
        // With nullopt the host has no build properties to offer.
        std::optional<std::string> properties;
        const char* name;
    };
    const Case cases[] = {
        {"Big ANDROID Works", "", "ro.product.model=AFTM\r\nro.product.model=AFTB\n", "Amazon Fire TV Stick"},
        {"Android", "", "#ro.product.model=AFTB\nro.product.model=Pocket 9", "Pocket 9"},
        {"Android", "", "ro.product.model=aftb", "aftb"},
        {"Android", "", "ro.product.name=AFTB", "unknown android"},
        {"Android", "iPad4,7", std::nullopt, "unknown android"},
        {"iOS", "iPhone OS 8.1 iPad4,7", std::nullopt, "IPad Mini3"},
        {"Linux", "Linux 6.1 x86_64", "ro.product.model=AFTB", "unknown IOS"},
    };
    TestHost host;
    for (const Case& device : cases) {
        host.hardware().manufacturerText = device.manufacturer;
        host.hardware().operatingSystemText = device.system;
        host.hardware().buildPropertiesText = device.properties;
        Device::init();
        EXPECT_EQ(Device::getDevice(), device.name);
        // The array decays to the address of its first element, so only the first row is expected
        // to be a Fire TV. This needs `device` to be a reference, as a copy would have another
        // address.
        EXPECT_EQ(Device::isAmazonFireTVModel(), &device == cases);
    }
    // No row supplies an SDK version.
    EXPECT_EQ(Device::getAndroidSdkVersion(), "unknown");
}

TEST(Device, AKindleIsToldItsLandscapeAgainAndAgain) {
    TestHost host;
    host.hardware().becomeAndroid("KFTHWI", 17);
    Device::init();
    EXPECT_EQ(Device::getAndroidSdkVersion(), "17");
    // The order of the rows matters: upside down is no landscape, and the stage must go on showing
    // ROTATED_LEFT from the row before.
    for (const auto& [held, shown] : {std::pair{Orientation::ROTATED_LEFT, Orientation::ROTATED_LEFT},
                                      {Orientation::UPSIDE_DOWN, Orientation::ROTATED_LEFT},
                                      {Orientation::ROTATED_RIGHT, Orientation::ROTATED_RIGHT}}) {
        host.hardware().heldAs = held;
        // Nothing announces the new position, so time has to pass before the stage is checked.
        host.runFor(500);
        EXPECT_EQ(host.stage().orientation(), shown);
    }
}

TEST(MotionManager, ReadsDegreesAndDoesWithoutASensor) {
    TestHost host;
    MotionManager& motion = MotionManager::getInstance();
    // A missing sensor is no error and the angles read 0.
    host.motionSensor().exists = false;
    motion.init();
    EXPECT_EQ(motion.pitch(), 0);

    host.motionSensor().exists = true;
    motion.init();
    host.tilt(30, -45, 90);
    // The comparison allows for rounding in the last places.
    EXPECT_DOUBLE_EQ(motion.pitch(), 30);
    EXPECT_DOUBLE_EQ(motion.roll(), -45);
    EXPECT_DOUBLE_EQ(motion.azimuth(), 90);
}

} // namespace
} // namespace tobrik::test
