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
/// The last five lines hold their label and whole numbers even where they are not read, and nothing but empty lines
/// follows the last region: a file that breaks that is damaged.
///
/// In XML every child of the root is a region, like `<region name="tomato" x="2" y="2" width="64" height="60"/>`, and
/// both may have a `density`. A region without its name or one of its numbers makes a damaged file, as in lines.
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

    /// What is wrong with the description of a page of this size; empty if nothing is. Lines that do not read whole and
    /// regions that leave the page make a damaged file, not a sheet with fewer pictures.
    std::string fault(int pageWidth, int pageHeight) const;

    std::string pictureFile; ///< empty if none is named
    std::vector<Region> regions;
    std::string damage; ///< why the lines do not read whole; empty if they do
};

} // namespace tobrik::display
