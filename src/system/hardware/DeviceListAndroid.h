/*
 * Gives known Android models a readable name through a table from build model to name.
 * Device::readModel searches it for the exact id, and several ids may share one name. The
 * constants are also what Device compares the stored name with, so code should use them rather
 * than repeat their text.
 */
#pragma once

#include "system/hardware/DeviceModel.h"

/// The Android devices that we know by name, and their build models.
namespace tobrik::DeviceListAndroid {

// Remains only if the build properties are absent or name no model; an unlisted model keeps its id
// instead.
constexpr std::string_view UNKNOWN = "unknown android";
// A model mapped to one of the four Kindle Fire names also gets the orientation timer in
// Device::init.
constexpr std::string_view KINDLE_FIRE_HD_7 = "Kindle Fire HD 7";
constexpr std::string_view KINDLE_FIRE_HD_8_9 = "Kindle Fire HD 8.9";
constexpr std::string_view KINDLE_FIRE_HDX_8_9 = "Kindle Fire HDX 8.9";
constexpr std::string_view KINDLE_FIRE_HDX_7 = "Kindle Fire HDX 7";
constexpr std::string_view FIRE_TV = "Amazon Fire TV";
constexpr std::string_view FIRE_TV_STICK = "Amazon Fire TV Stick";
constexpr std::string_view LG_G2 = "LG G2";
// Ids are compared whole, so "GT-I9100" leads here but "GT-I9100P" does not.
constexpr std::string_view GALAXY_S2 = "Samsung Galaxy S2";
constexpr std::string_view GALAXY_S3 = "Samsung Galaxy S3";
constexpr std::string_view GALAXY_S4 = "Samsung Galaxy S4";
constexpr std::string_view GALAXY_S5 = "Samsung Galaxy S5";
constexpr std::string_view GALAXY_NOTE_3 = "Samsung Galaxy Note3";
constexpr std::string_view GALAXY_NOTE_4 = "Samsung Galaxy Note4";
constexpr std::string_view TEGRA_3 = "Tegra 3";
constexpr std::string_view TEGRA_4 = "Tegra 4";
constexpr std::string_view TEGRA_K1 = "Tegra K1";

// clang-format off
inline constexpr auto MODEL_MAP = std::to_array<DeviceModel>({
    {"KFSOWI", KINDLE_FIRE_HD_7},
    {"KFAPWA", KINDLE_FIRE_HD_8_9},
    {"KFAPWI", KINDLE_FIRE_HDX_8_9},
    {"KFTHWA", KINDLE_FIRE_HDX_7}, {"KFTHWI", KINDLE_FIRE_HDX_7},
    {"AFTB", FIRE_TV},
    {"AFTM", FIRE_TV_STICK},
    {"LG-D800", LG_G2}, {"LG-D801", LG_G2}, {"LG-D802", LG_G2},
    {"GT-I9100", GALAXY_S2},
    {"GT-I9300", GALAXY_S3}, {"GT-I9301", GALAXY_S3}, {"GT-I9305", GALAXY_S3}, {"SHG-Ii747M", GALAXY_S3},
    {"GT-I9500", GALAXY_S4}, {"GT-I9505", GALAXY_S4}, {"GT-I9506", GALAXY_S4},
    {"GT-I9600", GALAXY_S5},
    {"SM-N900", GALAXY_NOTE_3}, {"SM-N9005", GALAXY_NOTE_3},
    {"SM-N910F", GALAXY_NOTE_4},
    {"KAL", TEGRA_3}, {"KAL-EL", TEGRA_3},
    {"WAYNE", TEGRA_4},
    {"LOGAN", TEGRA_K1},
});
// clang-format on

} // namespace tobrik::DeviceListAndroid
