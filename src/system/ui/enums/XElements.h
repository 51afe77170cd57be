#pragma once

#include <string_view>

/// The tags of a layout's elements.
namespace tobrik::XElements {

constexpr std::string_view DISPLAY_OBJECT = "element";
constexpr std::string_view IMAGE = "image";
constexpr std::string_view TEXT = "text";
constexpr std::string_view BUTTON = "button";
constexpr std::string_view INPUT = "input";
constexpr std::string_view GROUP = "group";
constexpr std::string_view STATE = "state";
constexpr std::string_view TEMPLATE = "template";

/// Reserved, and builds nothing: a nine-slice is an image with an `nss` attribute.
constexpr std::string_view NINE_SLICE_IMAGE = "nineSlice";

} // namespace tobrik::XElements
