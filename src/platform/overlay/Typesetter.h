#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <string>

namespace tobrik::platform {

class Bitmap;

struct TextFormat {
    enum class Align { LEFT, CENTER, RIGHT };

    std::string family; ///< of a registered font; any other name gives the device's sans-serif font
    double size = 12;   // pixels
    std::uint32_t color = 0;
    Align align = Align::LEFT;

    /// The x at which a line starts, in a box that is wider than the line by `room`.
    double indent(double room) const { return align == Align::LEFT ? 0 : align == Align::CENTER ? room / 2 : room; }

    bool operator==(const TextFormat&) const = default;
};

/// Measures and draws single lines of UTF-8 text. With no font to be had, texts are invisible and have no width.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual double lineHeight(const TextFormat& format) = 0;
    virtual double measure(const std::string& line, const TextFormat& format) = 0;

    /// The line in white, anti-aliased; null if there is nothing to see.
    virtual Ref<Bitmap> render(const std::string& line, const TextFormat& format) = 0;
};

} // namespace tobrik::platform
