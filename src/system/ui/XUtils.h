#pragma once

#include "system/ui/XValue.h"

/// Reads and writes attribute values, and does arithmetic on colours of the form 0xRRGGBB.
namespace tobrik::XUtils {

/// A number if the text is one, a rectangle if it is a list of four, else the text itself.
XValue parseValue(std::string_view value);
std::string writeValueAsString(const XValue& value);

Rectangle ToRectangle(const XValue& x, const XValue& y, const XValue& width, const XValue& height);

/// The default for a value without a digit; NaN for one that has a digit and still is no number.
double ToNumber(const XValue& value, double defaultValue = 0);

/// Whether there is a digit anywhere in the text.
bool IsNumeric(std::string_view text);

std::uint32_t multiplyColor(std::uint32_t col1, std::uint32_t col2);
std::uint32_t addColor(std::uint32_t col1, std::uint32_t col2);

struct Channels {
    double red;
    double green;
    double blue;
};

/// A colour's channels, each from 0 to 1. The top byte is ignored.
Channels channelsOf(std::uint32_t color);

} // namespace tobrik::XUtils
