/*
 * Gathers sets of names from two roots that the build supplies: the folder of the baked data and
 * that of the sources. Paths are relative to the data folder both on the way in and on the way
 * out, so what files() returns can go straight to readFile() or regions(). Nothing is cached, and
 * each call reads the disk again. A damaged atlas is reported as a failure of the running test,
 * while its readable regions are still returned.
 */
#include "data/Inventory.h"

#include "display/AtlasDescription.h"
#include "system/utils/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace tobrik::test::inventory {
namespace {

namespace fs = std::filesystem;

const fs::path DATA = TOBRIK_DATA_FOLDER;
const fs::path SOURCES = TOBRIK_SOURCE_FOLDER;

// The alternatives of the expression compete from left to right along the line. A comment, an
// include or a character literal is swallowed whole, so quotes inside it open no string; likewise,
// "//" inside a string starts no comment. Only the last alternative fills group 1. Escapes stay as
// they are written in the source.
void addLiterals(const fs::path& source, Names& found) {
    static const std::regex token(R"re(//.*|#include.*|'(?:[^'\\]|\\.)'|"((?:[^"\\]|\\.)*)")re");
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        if (line.find('"') == std::string::npos) {
            continue;
        }
        for (std::sregex_iterator match(line.begin(), line.end(), token), end; match != end; ++match) {
            // Group 1 is empty for the swallowed alternatives, and for the literal "", which names
            // nothing.
            if ((*match)[1].length() > 0) {
                found.insert((*match)[1]);
            }
        }
    }
}

} // namespace

bool hasFile(const std::string& path) {
    return fs::is_regular_file(DATA / path);
}

std::string readFile(const std::string& path) {
    std::ostringstream content;
    // A file that cannot be opened reads as an empty string, without an error. Ask hasFile() first
    // where the difference matters.
    content << std::ifstream(DATA / path).rdbuf();
    return content.str();
}

Names files(const std::string& folder, const std::string& extension) {
    Names paths;
    for (const auto& file : fs::recursive_directory_iterator(DATA / folder)) {
        if (file.path().extension() == extension) {
            // Normalising removes the "./" that a search from "." would leave in front, so the
            // paths compare equal to those in the code.
            paths.insert(file.path().lexically_relative(DATA).lexically_normal());
        }
    }
    return paths;
}

Names regions(const std::string& atlasPath) {
    const display::AtlasDescription atlas(display::AtlasDescription::splitLines(readFile(atlasPath)));
    EXPECT_EQ(atlas.damage, "") << atlasPath;
    Names names;
    for (const auto& region : atlas.regions) {
        names.insert(region.key);
    }
    return names;
}

Names allRegions() {
    Names names;
    for (const std::string& atlas : files("spritesheets", ".atlas")) {
        names.merge(regions(atlas));
    }
    return names;
}

std::map<std::string, std::string> texts(const char* language) {
    std::map<std::string, std::string> table;
    for (const XmlNode& entry : XmlDocument::parse(readFile("lang/lang.xml")).children()) {
        if (const std::string_view text = text::trim(entry.child(language).text()); !text.empty()) {
            // Of two entries with the same id, the first one stays.
            table.emplace(entry.attribute("id"), text);
        }
    }
    return table;
}

std::vector<XmlNode> flatten(const XmlNode& node) {
    std::vector<XmlNode> nodes{node};
    // Goes by index because the vector grows during the loop, which would invalidate iterators.
    // The order is level by level: a root with a and b, where a holds c, gives root, a, b, c.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        const auto children = nodes[next].children();
        nodes.insert(nodes.end(), children.begin(), children.end());
    }
    return nodes;
}

Names layoutValues(const char* attribute) {
    Names values;
    for (const std::string& layout : files("ui", ".xml")) {
        for (const XmlNode& node : flatten(XmlDocument::parse(readFile(layout)))) {
            values.emplace(node.attribute(attribute));
        }
    }
    // Elements without the attribute have left an empty value behind.
    values.erase("");
    return values;
}

Names literals(std::initializer_list<const char*> folders) {
    Names found;
    for (const char* folder : folders) {
        // A folder that does not exist throws here, so a renamed one cannot pass for a folder
        // without literals.
        for (const auto& file : fs::recursive_directory_iterator(SOURCES / folder)) {
            if (file.path().extension() == ".cpp" || file.path().extension() == ".h") {
                addLiterals(file.path(), found);
            }
        }
    }
    return found;
}

} // namespace tobrik::test::inventory
