#pragma once

#include "platform/base/Rectangle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

namespace tobrik::display {

/// Where the pictures of a sprite sheet lie, as its `.atlas` file or an XML document tells it.
///
/// Line 1 of an `.atlas` file names the sheet's picture, and lines 2 to 5 are page settings, among them perhaps
/// `density: 2`, the texels per unit. Then come seven lines for each region:
///
///     tomato
///       density: 0.5      its own density; any other setting leaves it the page's
///       xy: 2, 2          in texels
///       size: 64, 60      in texels
///       orig: 128, 120    in units; read only where a density is stated
///       offset: 0, 0      not read
///       index: -1         any other number is appended to the name, as in tomato_3
///
/// In XML every child of the root is a region, like `<region name="tomato" x="2" y="2" width="64" height="60"/>`, and
/// both may have a `density`.
struct AtlasDescription {
    using Lines = std::vector<std::string>;

    struct Region {
        std::string key;
        Rectangle texels;
        Point size; ///< in units

        /// Whether the region has a size and lies inside a page; a damaged file may say anything.
        bool fits(int pageWidth, int pageHeight) const;
    };

    /// Cuts a text at every line feed.
    static Lines splitLines(std::string_view text);

    explicit AtlasDescription(std::span<const std::string> lines);
    explicit AtlasDescription(const tinyxml2::XMLDocument& document);

    std::string pictureFile; ///< empty if none is named
    std::vector<Region> regions;
};

} // namespace tobrik::display
