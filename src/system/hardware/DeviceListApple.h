/*
 * Translates Apple machine ids into readable names, through a constexpr array of `DeviceModel`
 * pairs built from the constants above it. Several ids may lead to one name: `iphone5,1` and
 * `iphone5,2` both give IPhone5. The array is grouped by device and not sorted as text, since the
 * iphone rows come before the ipad rows, so a binary search by id would miss entries.
 */
#pragma once

#include "system/hardware/DeviceModel.h"

/// The Apple devices that we know by name, and their machine ids in lower case.
namespace tobrik::DeviceListApple {

constexpr std::string_view UNKNOWN = "unknown IOS";
// Shared by `iphone1,1`, `iphone1,2` and `iphone2,1`.
constexpr std::string_view OLDER_IPHONE = "older IPhone";
constexpr std::string_view IPHONE_3GS = "IPhone3GS";
constexpr std::string_view IPHONE_4 = "IPhone4";
constexpr std::string_view IPHONE_4S = "IPhone4S";
constexpr std::string_view IPHONE_5 = "IPhone5";
constexpr std::string_view IPHONE_5C = "IPhone5C";
constexpr std::string_view IPHONE_5S = "IPhone5S";
// The number in the id is not the one in the name: `iphone7,1` is the 6 Plus and `iphone7,2` the
// 6.
constexpr std::string_view IPHONE_6_PLUS = "IPhone6 Plus";
constexpr std::string_view IPHONE_6 = "IPhone6";
// The `ipad2` ids are split: 1 to 4 get this name, 5 to 7 are the IPad Mini.
constexpr std::string_view OLDER_IPAD = "older IPad";
constexpr std::string_view IPAD_MINI = "IPad Mini";
constexpr std::string_view IPAD_NEW = "IPad New";
constexpr std::string_view IPAD_4 = "IPad4";
constexpr std::string_view IPAD_AIR = "IPad Air";
constexpr std::string_view IPAD_MINI_2 = "IPad Mini2";
constexpr std::string_view IPAD_MINI_3 = "IPad Mini3";
constexpr std::string_view IPAD_AIR_2 = "IPad Air2";

// clang-format off
inline constexpr auto MODEL_MAP = std::to_array<DeviceModel>({
    {"iphone1,1", OLDER_IPHONE}, {"iphone1,2", OLDER_IPHONE}, {"iphone2,1", OLDER_IPHONE},
    {"iphone3,1", IPHONE_4}, {"iphone3,2", IPHONE_4}, {"iphone3,3", IPHONE_4},
    {"iphone4,1", IPHONE_4S},
    {"iphone5,1", IPHONE_5}, {"iphone5,2", IPHONE_5},
    {"iphone5,3", IPHONE_5C}, {"iphone5,4", IPHONE_5C},
    {"iphone6,1", IPHONE_5S}, {"iphone6,2", IPHONE_5S},
    {"iphone7,1", IPHONE_6_PLUS},
    {"iphone7,2", IPHONE_6},
    {"ipad1,1", OLDER_IPAD}, {"ipad2,1", OLDER_IPAD}, {"ipad2,2", OLDER_IPAD}, {"ipad2,3", OLDER_IPAD},
    {"ipad2,4", OLDER_IPAD},
    {"ipad2,5", IPAD_MINI}, {"ipad2,6", IPAD_MINI}, {"ipad2,7", IPAD_MINI},
    {"ipad3,1", IPAD_NEW}, {"ipad3,2", IPAD_NEW}, {"ipad3,3", IPAD_NEW},
    {"ipad3,4", IPAD_4}, {"ipad3,5", IPAD_4}, {"ipad3,6", IPAD_4},
    {"ipad4,1", IPAD_AIR}, {"ipad4,2", IPAD_AIR},
    {"ipad4,3", IPAD_MINI_2}, {"ipad4,4", IPAD_MINI_2},
    {"ipad4,7", IPAD_MINI_3}, {"ipad4,9", IPAD_MINI_3},
    {"ipad5,3", IPAD_AIR_2}, {"ipad5,4", IPAD_AIR_2},
});
// clang-format on

} // namespace tobrik::DeviceListApple
