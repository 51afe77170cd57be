/*
 * Describes the texture formats in one table and uses it to compress bitmaps and wrap the result
 * as an ATF file. Encoding and page assembly share the same block arithmetic, so blocks written in
 * one order are found again by offset.
 */
#include "baker/pictures/TextureFormat.h"

#include "baker/pictures/Dxt.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace tobrik::baker {

namespace {

constexpr char ATF_LONG_HEADER = '\xFF';
constexpr char ATF_VERSION = 1;
constexpr char MIP_LEVELS = 1;

void encodeBgra(const Bitmap& bitmap, Point corner, uint8_t* block) {
    const Pixel& pixel = bitmap.at(corner.x, corner.y);
    std::ranges::copy(std::array{pixel.blue, pixel.green, pixel.red, pixel.alpha}, block);
}

constexpr std::array<TextureFormat, 3> FORMATS = {{
    {"bgra", 1, 1, 4, encodeBgra},
    {"dxt1", 3, DXT_BLOCK_SIDE, 8, encodeDxt1},
    {"dxt5", 5, DXT_BLOCK_SIDE, 16, encodeDxt5},
}};

Bytes bigEndian(size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// Right only for powers of two: 64 gives 6, but 48 would give 4.
char exponentOf(int powerOfTwo) {
    return static_cast<char>(std::countr_zero(static_cast<unsigned>(powerOfTwo)));
}

} // namespace

// The result refers to the static table, so callers may keep its address.
const TextureFormat& TextureFormat::named(std::string_view name) {
    const auto format = std::ranges::find(FORMATS, name, &TextureFormat::name);
    if (format == FORMATS.end()) {
        throw std::runtime_error(fmt::format("the format \"{}\" is none of bgra, dxt1 and dxt5", name));
    }
    return *format;
}

// In dxt5, texel 8, 4 of a texture 64 wide is in block 1 * 16 + 2 = 18, at byte 288. A texel at y
// = height yields the size of the whole data.
size_t TextureFormat::offsetOf(Point texel, int width) const {
    return (static_cast<size_t>(texel.y / blockSide) * (width / blockSide) + texel.x / blockSide) * blockBytes;
}

Bytes TextureFormat::encode(const Bitmap& bitmap) const {
    Bytes data(offsetOf({0, bitmap.height()}, bitmap.width()), '\0');
    auto* block = reinterpret_cast<uint8_t*>(data.data());
    for (int y = 0; y < bitmap.height(); y += blockSide) {
        for (int x = 0; x < bitmap.width(); x += blockSide) {
            encodeBlock(bitmap, {x, y}, block);
            block += blockBytes;
        }
    }
    return data;
}

// The length in the header counts what follows it. A dxt5 page of 64 by 32 has 2048 bytes of data
// and 8 of fields, so it says 2056, and the file has 2068.
Bytes TextureFormat::toAtf(Size size, std::string_view data) const {
    const Bytes fields =
        Bytes{static_cast<char>(atfCode), exponentOf(size.width), exponentOf(size.height), MIP_LEVELS} +
        bigEndian(data.size());
    Bytes file = Bytes{'A', 'T', 'F', 0, 0, 0, ATF_LONG_HEADER, ATF_VERSION} + bigEndian(fields.size() + data.size());
    file.append(fields).append(data);
    return file;
}

} // namespace tobrik::baker
