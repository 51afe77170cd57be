#pragma once

#include <string_view>

/// Where an element lies in its parent, or a text in its element.
namespace tobrik::XAlign {

constexpr std::string_view LEFT = "left";
constexpr std::string_view RIGHT = "right";
constexpr std::string_view TOP = "top";
constexpr std::string_view BOTTOM = "bottom";
constexpr std::string_view CENTER = "center";

/// For texts only: the spaces stretch until the line fills the width.
constexpr std::string_view BLOCK = "block";

/// How far something moves right in a space that is wider than it by `room`.
constexpr double offsetX(std::string_view align, double room) {
    return align == CENTER ? room / 2 : align == RIGHT ? room : 0;
}

/// How far something moves down in a space that is higher than it by `room`.
constexpr double offsetY(std::string_view align, double room) {
    return align == CENTER ? room / 2 : align == BOTTOM ? room : 0;
}

} // namespace tobrik::XAlign
