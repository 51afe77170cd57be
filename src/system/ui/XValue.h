#pragma once

#include "platform/base/Rectangle.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tobrik {

/// The value of an attribute: nothing, a boolean, a number, a rectangle or a text. Its readers never fail, so an
/// element asks for the kind that it needs.
class XValue final {
public:
    XValue() = default;
    XValue(std::same_as<bool> auto truth) : mValue(truth) {}
    XValue(double number) : mValue(number) {}
    XValue(const Rectangle& rectangle) : mValue(rectangle) {}
    template <std::convertible_to<std::string_view> Text>
    XValue(const Text& text) : mValue(std::string(text)) {}

    /// The value of an attribute in a document. It remembers its wording, so that a label like "+10" stays as it is.
    static XValue read(std::string_view wording);

    /// Like `read`, but throws std::runtime_error for a number that is not finite: no element can be laid out by it,
    /// so only a damaged document holds one.
    static XValue readAttribute(std::string_view key, std::string_view wording);

    /// Null if the value is of another kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&mValue);
    }

    /// 0 for anything but a number.
    double number() const;

    /// 0 for anything but a whole number that fits 32 bits.
    std::uint32_t color() const;

    /// A number is true unless 0, a text unless empty.
    bool truth() const;

    /// 0.5 for "50%"; nothing without a percent sign.
    std::optional<double> fraction() const;

    std::string text() const;

    bool operator==(const XValue& other) const { return mValue == other.mValue; }

private:
    std::variant<std::monostate, bool, double, Rectangle, std::string> mValue;
    std::string mWording;
};

} // namespace tobrik
