/*
 * Gives the attribute names one shared spelling, as compile-time constants that need no definition
 * elsewhere and can be included in many places.
 */
#pragma once

#include <string_view>

namespace tobrik {

/// The names of the attributes that every kind of element knows.
struct XAttribs {
    static constexpr std::string_view ATTRIB_NAME = "name";
    static constexpr std::string_view ATTRIB_X = "x";
    static constexpr std::string_view ATTRIB_Y = "y";
    static constexpr std::string_view ATTRIB_WIDTH = "width";
    static constexpr std::string_view ATTRIB_HEIGHT = "height";
    // A name of its own beside "scaleX" and "scaleY"; a lookup of one doesn't match the others.
    static constexpr std::string_view ATTRIB_SCALE = "scale";
    static constexpr std::string_view ATTRIB_SCALE_X = "scaleX";
    static constexpr std::string_view ATTRIB_SCALE_Y = "scaleY";
    static constexpr std::string_view ATTRIB_PIVOT_X = "pivotX";
    static constexpr std::string_view ATTRIB_PIVOT_Y = "pivotY";
    static constexpr std::string_view ATTRIB_ALPHA = "alpha";
    static constexpr std::string_view ATTRIB_COLOR = "color";
    static constexpr std::string_view ATTRIB_COLOR_OFFSET = "colorOffset";
    // Likewise separate from the four names for single sides.
    static constexpr std::string_view ATTRIB_MARGIN = "margin";
    static constexpr std::string_view ATTRIB_MARGIN_LEFT = "marginLeft";
    static constexpr std::string_view ATTRIB_MARGIN_RIGHT = "marginRight";
    static constexpr std::string_view ATTRIB_MARGIN_TOP = "marginTop";
    static constexpr std::string_view ATTRIB_MARGIN_BOTTOM = "marginBottom";
    // Lower case throughout, unlike "marginLeft". Comparing string views is exact, so "hAlign"
    // would be another name.
    static constexpr std::string_view ATTRIB_H_ALIGN = "halign";
    static constexpr std::string_view ATTRIB_V_ALIGN = "valign";
    static constexpr std::string_view ATTRIB_VISIBLE = "visible";
    static constexpr std::string_view ATTRIB_CLICKABLE = "clickable";
    static constexpr std::string_view ATTRIB_CLICKABLE_CHILDREN = "clickableChildren";
    static constexpr std::string_view ATTRIB_ENABLE = "enable";
    static constexpr std::string_view ATTRIB_WOBBLE = "wobble";
    static constexpr std::string_view ATTRIB_TEMPLATE = "template";
};

} // namespace tobrik
