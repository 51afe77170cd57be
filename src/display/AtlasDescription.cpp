#include "display/AtlasDescription.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tobrik::display {
namespace {

constexpr std::size_t PICTURE_LINE = 1;
constexpr std::size_t HEADER_LINES = 6;
constexpr int NO_INDEX = -1;

enum RegionLine { NAME, SETTING, POSITION, SIZE, SIZE_IN_UNITS, OFFSET, INDEX, REGION_LINES };

std::string_view withoutIndent(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// The whole number with which the text starts, after spaces; nothing if it starts with none, or one too big.
std::optional<int> leadingWhole(std::string_view text) {
    text = withoutIndent(text);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

/// The first or second value after the label; nothing if it is missing or no whole number.
std::optional<int> valueOf(std::string_view line, int position = 1) {
    if (line.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    for (; position > 0; --position) {
        const std::size_t separator = line.find_first_of(":,");
        line.remove_prefix(separator == std::string_view::npos ? line.size() : separator + 1);
    }
    return leadingWhole(line);
}

Point pairOf(std::string_view line) {
    return {static_cast<double>(*valueOf(line, 1)), static_cast<double>(*valueOf(line, 2))};
}

/// Whether a line holds its label and as many whole numbers as it should.
bool readsWhole(std::string_view line, RegionLine kind) {
    return valueOf(line, 1) && (kind == INDEX || valueOf(line, 2));
}

bool statesDensity(std::string_view line) {
    return withoutIndent(line).starts_with("density:");
}

/// Only call it for lines that read whole.
AtlasDescription::Region readRegion(std::span<const std::string> lines, bool pageHasDensity) {
    const Point position = pairOf(lines[POSITION]);
    const Point texels = pairOf(lines[SIZE]);
    AtlasDescription::Region region{lines[NAME], {position.x, position.y, texels.x, texels.y}, texels};
    if (const int index = *valueOf(lines[INDEX]); index != NO_INDEX) {
        region.key += '_' + std::to_string(index);
    }
    // Texels are whole, so dividing by a fractional density would miss the picture's size by a little.
    if (pageHasDensity || statesDensity(lines[SETTING])) {
        region.size = pairOf(lines[SIZE_IN_UNITS]);
    }
    return region;
}

/// The first line of a region that does not read whole, counted from the region's name; nothing if they all do.
std::optional<std::size_t> damagedLine(std::span<const std::string> lines) {
    for (const RegionLine kind : {POSITION, SIZE, SIZE_IN_UNITS, OFFSET, INDEX}) {
        if (!readsWhole(lines[kind], kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

constexpr const char* XML_TEXELS[] = {"x", "y", "width", "height"};

/// The element's density, or the given one where it states none; nothing if it states one that cannot be.
std::optional<double> densityOf(const tinyxml2::XMLElement* element, double otherwise) {
    double density = otherwise;
    if (element && element->QueryDoubleAttribute("density", &density) == tinyxml2::XML_WRONG_ATTRIBUTE_TYPE) {
        return std::nullopt;
    }
    return density > 0 && std::isfinite(density) ? std::optional(density) : std::nullopt;
}

} // namespace

bool AtlasDescription::Region::fits(int pageWidth, int pageHeight) const {
    const auto isLength = [](double length) { return length > 0 && std::isfinite(length); };
    return isLength(size.x) && isLength(size.y) && isLength(texels.width) && isLength(texels.height) && texels.x >= 0 &&
           texels.y >= 0 && texels.right() <= pageWidth && texels.bottom() <= pageHeight;
}

std::string AtlasDescription::fault(int pageWidth, int pageHeight) const {
    if (!damage.empty()) {
        return damage;
    }
    if (regions.empty()) {
        return "it describes no picture";
    }
    const auto outside =
        std::ranges::find_if(regions, [&](const Region& region) { return !region.fits(pageWidth, pageHeight); });
    return outside != regions.end() ? "region " + outside->key + " does not lie inside its page" : "";
}

AtlasDescription::Lines AtlasDescription::splitLines(std::string_view text) {
    Lines lines;
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        lines.emplace_back(text.substr(0, end));
    }
    lines.emplace_back(text);
    return lines;
}

AtlasDescription::AtlasDescription(std::span<const std::string> lines) {
    if (lines.size() > PICTURE_LINE) {
        pictureFile = lines[PICTURE_LINE];
    }
    const bool pageHasDensity = std::ranges::any_of(lines.first(std::min(lines.size(), HEADER_LINES)), statesDensity);
    std::size_t first = HEADER_LINES;
    for (; first + REGION_LINES <= lines.size(); first += REGION_LINES) {
        const auto region = lines.subspan(first, REGION_LINES);
        if (const auto line = damagedLine(region)) {
            damage = "line " + std::to_string(first + *line + 1) + " does not read as its label and numbers";
            return;
        }
        regions.push_back(readRegion(region, pageHasDensity));
    }
    // A final line feed leaves an empty line; anything else there is a region that was cut off.
    const auto isText = [](const std::string& line) { return !line.empty(); };
    if (lines.size() < HEADER_LINES || std::ranges::any_of(lines.subspan(first), isText)) {
        damage = "it is cut short";
    }
}

AtlasDescription::AtlasDescription(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* const root = document.RootElement();
    const std::optional<double> pageDensity = densityOf(root, 1);
    if (!pageDensity) {
        damage = "its density is no positive number";
        return;
    }
    int position = 0;
    for (auto* node = root ? root->FirstChildElement() : nullptr; node; node = node->NextSiblingElement()) {
        const char* const name = node->Attribute("name");
        ++position;
        if (!name) {
            damage = "region " + std::to_string(position) + " has no name";
            return;
        }
        std::optional<int> texels[std::size(XML_TEXELS)];
        for (std::size_t i = 0; i < std::size(XML_TEXELS); ++i) {
            const char* const wording = node->Attribute(XML_TEXELS[i]);
            if (!(texels[i] = wording ? leadingWhole(wording) : std::nullopt)) {
                damage = "region " + std::string(name) + " has no whole number for " + XML_TEXELS[i];
                return;
            }
        }
        const std::optional<double> density = densityOf(node, *pageDensity);
        if (!density) {
            damage = "the density of region " + std::string(name) + " is no positive number";
            return;
        }
        const Rectangle rectangle{static_cast<double>(*texels[0]), static_cast<double>(*texels[1]),
                                  static_cast<double>(*texels[2]), static_cast<double>(*texels[3])};
        regions.push_back({name, rectangle, {rectangle.width / *density, rectangle.height / *density}});
    }
}

} // namespace tobrik::display
