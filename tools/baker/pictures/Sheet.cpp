/*
 * Turns one folder of pictures into a compressed texture page and the text atlas that locates each
 * region on it. Sizes are settled first: the density gives a region's texels, the border gives its
 * tile, and packing the tiles fixes the page. Each tile then becomes a job of its own, and
 * assembling the page only copies finished blocks. Regions, tile sizes, corners and jobs all keep
 * the order of the pictures, so one index serves for them all.
 */
#include "baker/pictures/Sheet.h"

#include "baker/SourceError.h"
#include "baker/pictures/Packing.h"
#include "baker/pictures/TextureFormat.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tobrik::baker {

namespace {

/// A region's edge is repeated this far, so that filtering never reaches a neighbour, nor round the page's edge.
constexpr int BORDER = DXT_BLOCK_SIDE; // texels

constexpr double MAX_DENSITY = 16; // texels per picture unit

struct Settings {
    double density = 1; // texels per picture unit
    const TextureFormat* format = &TextureFormat::named("dxt5");
};

// Without a sheet.json the defaults hold, as they do for either key it leaves out. An unknown
// format name throws inside the try block too, so that error also names this file.
Settings readSettings(const fs::path& file) {
    Settings settings;
    if (!fs::exists(file)) {
        return settings;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(readFile(file));
        settings.density = json.value("density", settings.density);
        settings.format = &TextureFormat::named(json.value("format", std::string(settings.format->name)));
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
    return settings;
}

double densityOf(const Picture& picture, const Settings& settings, const fs::path& sheetPath) {
    const std::string own = picture.attribute("data-density");
    const double density = own.empty() ? settings.density : std::atof(own.c_str());
    // atof gives 0 for text that is no number, which fails here. The condition is negated as a
    // whole so that NaN fails as well.
    if (!(density > 0 && density <= MAX_DENSITY)) {
        throw SourceError(picture.file(), fmt::format("its density must be above 0 and at most {}", MAX_DENSITY));
    }
    if (density != 1 && sheetPath.parent_path() == "spritesheets/ui") {
        throw SourceError(picture.file(), "the UI measures its pictures in texels, so the density must be 1");
    }
    return density;
}

// Rounds to the nearest texel, but never down to nothing: 25 units at density 1.5 become 38
// texels, and 1 unit at 0.3 becomes 1.
Size texelsOf(Size units, double density) {
    const auto scaled = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    return {scaled(units.width), scaled(units.height)};
}

/// A tile is a region with its border.
Size tileSizeOf(Size region) {
    return {wholeBlocks(region.width) + 2 * BORDER, wholeBlocks(region.height) + 2 * BORDER};
}

// The job outlives this call. It may hold the format by reference because formats live in a static
// table.
Job tileJob(const Picture& picture, Size texels, const TextureFormat& format) {
    return picture.job(texels, fmt::format("{} tile", format.name), [&format](Bitmap bitmap) {
        bitmap.bleed();
        return format.encode(bitmap.extruded({BORDER, BORDER}, tileSizeOf(bitmap.size())));
    });
}

Bytes assemblePage(const std::vector<Bytes>& tiles, const std::vector<Size>& regions, const Packing& packing,
                   const TextureFormat& format) {
    const Size page = packing.page;
    // The offset of the row just below the page is the size of all its blocks. Those that no tile
    // covers stay zero.
    Bytes data(format.offsetOf({0, page.height}, page.width), '\0');
    for (size_t index = 0; index < tiles.size(); ++index) {
        const Size tile = tileSizeOf(regions[index]);
        const Point corner = packing.corners[index];
        const size_t rowBytes = format.offsetOf({tile.width, 0}, tile.width);
        // Copies one row of blocks at a time: in dxt5, a tile 16 texels wide has rows of 4 blocks,
        // or 64 bytes. offsetOf rounds down to a block, so a corner off the block grid would shift
        // the tile.
        for (int y = 0; y < tile.height; y += format.blockSide) {
            tiles[index].copy(&data[format.offsetOf({corner.x, corner.y + y}, page.width)], rowBytes,
                              format.offsetOf({0, y}, tile.width));
        }
    }
    return format.toAtf(page, data);
}

} // namespace

std::vector<Output> sheetOutputs(const fs::path& folder, const std::vector<Picture>& pictures, const fs::path& path) {
    const Settings settings = readSettings(folder / "sheet.json");
    std::vector<double> densities;
    std::vector<Size> regions;
    std::vector<Size> tileSizes;
    for (const Picture& picture : pictures) {
        densities.push_back(densityOf(picture, settings, path));
        regions.push_back(texelsOf(picture.size(), densities.back()));
        tileSizes.push_back(tileSizeOf(regions.back()));
    }
    const Packing packing = Packing::of(tileSizes);

    // Captures copies, since the locals are gone when the page is assembled. The tiles must arrive
    // in the order of the jobs added below.
    Output texture{fs::path(path) += ".atf", {}, [=](const std::vector<Bytes>& tiles) {
                       return assemblePage(tiles, regions, packing, *settings.format);
                   }};
    std::string atlas =
        fmt::format("\n{}.png\nsize: {},{}\nformat: {}\nfilter: linear\ndensity: {}\n", path.filename().string(),
                    packing.page.width, packing.page.height, settings.format->name, settings.density);
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        texture.jobs.push_back(tileJob(picture, regions[index], *settings.format));
        // The atlas shows the region without its border: a tile packed at 16, 32 is listed at 20,
        // 36. The size is in texels, orig in picture units.
        atlas += fmt::format(
            "{}\n  density: {}\n  xy: {}, {}\n  size: {}, {}\n  orig: {}, {}\n  offset: 0, 0\n  index: -1\n",
            picture.name(), densities[index], packing.corners[index].x + BORDER, packing.corners[index].y + BORDER,
            regions[index].width, regions[index].height, picture.size().width, picture.size().height);
    }
    return {texture, readyOutput(fs::path(path) += ".atlas", atlas)};
}

} // namespace tobrik::baker
