/*
 * Decides by folder what each SVG becomes: a compressed texture, an embedded image, a hit mask or
 * a region of a sprite sheet. Each file is planned on its own, and those for sheets are also
 * collected by folder. The sheets are planned after that loop, when their lists are complete.
 * Pixels are rendered later, when the jobs made here run.
 */
#include "baker/pictures/Pictures.h"

#include "baker/SourceError.h"
#include "baker/pictures/Sheet.h"
#include "baker/pictures/SvgLibrary.h"
#include "baker/pictures/TextureFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace tobrik::baker {

namespace {

constexpr Pixel SOLID{255, 255, 255, 255};
// Opaque too, so a mask tells hit from miss by colour and not by alpha.
constexpr Pixel AIR{0, 0, 0, 255};

bool isTextureSide(int length) {
    return length >= DXT_BLOCK_SIDE && length <= MAX_TEXTURE_SIDE && std::has_single_bit(static_cast<unsigned>(length));
}

Output textureOutput(const Picture& picture, fs::path path) {
    if (!isTextureSide(picture.size().width) || !isTextureSide(picture.size().height)) {
        throw SourceError(picture.file(), fmt::format("a texture's sides must be powers of two from {} to {}",
                                                      DXT_BLOCK_SIDE, MAX_TEXTURE_SIDE));
    }
    const TextureFormat& format = TextureFormat::named(picture.attribute("data-format", "dxt5"));
    // Runs after this function has returned, so `format` must refer to an object that lives on.
    const auto encode = [&format](Bitmap bitmap) {
        bitmap.bleed();
        return format.toAtf(bitmap.size(), format.encode(bitmap));
    };
    return {path.replace_extension(".atf"), {picture.job(picture.size(), format.name, encode)}};
}

Output imageOutput(const Picture& picture, fs::path path) {
    const std::string format = picture.attribute("data-format", "png");
    if (format != "png" && format != "jpeg") {
        throw SourceError(picture.file(), fmt::format("the format \"{}\" is neither png nor jpeg", format));
    }
    const bool isJpeg = format == "jpeg";
    const auto encode = [isJpeg](Bitmap bitmap) {
        // Must precede the encoding, which would otherwise store whatever colour lies under
        // transparent pixels.
        bitmap.bleed();
        return isJpeg ? bitmap.toJpeg() : bitmap.toPng();
    };
    return {path.replace_extension(isJpeg ? ".jpg" : ".png"), {picture.job(picture.size(), format, encode)}};
}

/// Carries the row that lies `foot` rows above the lower edge down to that edge, and one row beyond: a point on the
/// edge itself then hits as well.
Bitmap withFoot(const Bitmap& mask, int foot) {
    // With height 10 and foot 3 the result has 11 rows: 0 to 7 are copied, and 8 to 10 repeat row
    // 7. The foot must be at least 1, or the last rows would be read from below the mask.
    Bitmap result({mask.width(), mask.height() + 1});
    for (int y = 0; y < result.height(); ++y) {
        std::copy_n(&mask.at(0, std::min(y, mask.height() - foot)), mask.width(), &result.at(0, y));
    }
    return result;
}

Output maskOutput(const Picture& picture, fs::path path) {
    // A missing attribute gives an empty text, which atoi reads as 0: no foot.
    const int foot = std::atoi(picture.attribute("data-mask-foot").c_str());
    if (foot < 0 || foot > picture.size().height) {
        throw SourceError(picture.file(), "data-mask-foot must lie inside the picture");
    }
    const auto encode = [foot](Bitmap bitmap) {
        for (Pixel& pixel : bitmap.pixels()) {
            // Alpha 128 and above is solid, 127 and below is air.
            pixel = pixel.alpha > SOLID.alpha / 2 ? SOLID : AIR;
        }
        return foot > 0 ? withFoot(bitmap, foot).toPng() : bitmap.toPng();
    };
    // Decor is hidden first, so it never counts as a hit.
    return {path.replace_extension(".png"), {picture.withoutDecor().job(picture.size(), "mask", encode)}};
}

/// What a picture gives besides a region of a sheet.
std::vector<Output> outputsOf(const Picture& picture, const fs::path& path) {
    // The folders are given with their closing slash, so that "compress/" does not match a folder
    // whose name merely begins alike.
    const auto isIn = [&](std::string_view folder) { return path.generic_string().starts_with(folder); };
    std::vector<Output> outputs;
    if (isIn("compress/")) {
        outputs.push_back(textureOutput(picture, path));
    } else if (isIn("embedded/")) {
        outputs.push_back(imageOutput(picture, path));
    } else if (isIn("bitmap/masks/")) {
        // Returns at once, so data-mask has no effect on a picture that is itself a mask.
        return {maskOutput(picture, path)};
    } else if (!isIn("spritesheets/")) {
        throw SourceError(picture.file(), "belongs below spritesheets, compress, embedded, bitmap/masks or parts");
    }
    if (const std::string level = picture.attribute("data-mask"); !level.empty()) {
        // With data-mask="3", compress/rock.svg also yields bitmap/masks/3/rock.png.
        outputs.push_back(maskOutput(picture, fs::path("bitmap/masks") / level / path.filename()));
    }
    return outputs;
}

} // namespace

void planPictures(Bake& bake, const fs::path& folder) {
    SvgLibrary library;
    std::map<fs::path, std::vector<Picture>> sheets;
    for (const fs::path& file : listFiles(folder)) {
        const fs::path path = file.lexically_relative(folder);
        if (file.extension() != ".svg" || *path.begin() == "parts") {
            continue;
        }
        // Must be called before plan returns: it refers to the loop's variables, and the sheets it
        // fills are read right after the loop.
        bake.plan(file, [&] {
            const Picture picture = library.load(file);
            if (*path.begin() == "spritesheets") {
                // The parent folder is the sheet: spritesheets/ui/a.svg and spritesheets/ui/b.svg
                // share spritesheets/ui.
                sheets[path.parent_path()].push_back(picture);
            }
            return outputsOf(picture, path);
        });
    }
    for (const auto& [path, pictures] : sheets) {
        bake.plan(folder / path, [&] { return sheetOutputs(folder / path, pictures, path); });
    }
}

} // namespace tobrik::baker
