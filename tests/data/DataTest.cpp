// A name that the data lacks fails quietly in the game: a picture stays blank, or a raw text id shows. These tests find
// the names by their look, in the string literals of the code, in the layouts and in the game balance.

#include "balance/Balance.h"
#include "data/Inventory.h"
#include "enums/Errors.h"
#include "enums/Resources.h"
#include "system/utils/Json.h"
#include "system/utils/Text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace tobrik::test {
namespace {

using inventory::Names;
using ::testing::IsEmpty;

// Each value doubles as the tag name that inventory::texts looks up below an entry of
// lang/lang.xml, so it must be spelt as it is there.
constexpr const char* LANGUAGES[] = {"de-DE", "en-US"};

// The expression has to fit the whole name, not just a piece of it, so the patterns of the callers
// need no anchors.
Names matching(const Names& names, const std::string& pattern) {
    const std::regex expression(pattern);
    Names result;
    std::ranges::copy_if(names, std::inserter(result, result.end()),
                         [&](const std::string& name) { return std::regex_match(name, expression); });
    return result;
}

/// Those of the wanted names that nothing answers to. A name with "{}" in it is built at run time, and needs one match.
Names missing(const Names& wanted, const Names& available) {
    // With nothing wanted, the result would be empty and look like success. A pattern that has
    // stopped matching anything is caught here instead.
    EXPECT_FALSE(wanted.empty()) << "Nothing to check";
    Names result;
    for (const std::string& name : wanted) {
        // Braces become ".*", so "bat_{}" is met by "bat_1". The expression stops at the first
        // closing brace, which keeps the text between two gaps: "a_{}_b_{}" turns into
        // "a_.*_b_.*". The rest of the name enters the pattern as it stands, so a dot in a file
        // name fits any character there.
        if (!available.contains(name) &&
            matching(available, std::regex_replace(name, std::regex(R"(\{.*?\})"), ".*")).empty()) {
            result.insert(name);
        }
    }
    return result;
}

// Leaves out "system", which the checks of files and texts search as well.
Names gameLiterals() {
    return inventory::literals({"game", "screens", "app"});
}

std::vector<Json> shopEntries() {
    // Needs a name of its own: the loop below refers into it, and a temporary could be gone before
    // the first round.
    const Json sections = Json::parse(embeddedBalance());
    std::vector<Json> entries;
    for (const Json& family : sections.at("shop")) {
        // The shop is a collection of families that hold the entries. Only the entries are kept,
        // in one flat list.
        entries.insert(entries.end(), family.begin(), family.end());
    }
    return entries;
}

/// What a layout can be sure to find: its own templates and regions, and those of the libraries that it imports.
struct Scope {
    explicit Scope(const std::string& layout) { add(layout); }

    // Follows "lib" elements by calling itself, so the imports must not form a circle. The
    // assertion leaves only the current call: a missing library is reported, and the rest of the
    // importing layout is still read.
    void add(const std::string& layout) {
        ASSERT_TRUE(inventory::hasFile(layout)) << layout;
        for (const XmlNode& node : inventory::flatten(XmlDocument::parse(inventory::readFile(layout)))) {
            if (node.tag() == "lib") {
                add(fmt::format("ui/{}", node.text()));
            } else if (node.tag() == "sheet") {
                pictures.merge(inventory::regions(std::string(node.attribute("atlas"))));
            } else if (node.tag() == "template") {
                templates.emplace(node.attribute("name"));
            }
        }
    }

    Names pictures;
    Names templates;
};

// These ids are put together at run time, so no literal shows them whole. They are rebuilt here
// from the same lists that supply their variable parts, and a new way of building ids needs a new
// step here.
Names builtTextIDs() {
    Names ids{"IDS_ENUM1", "IDS_ENUM2", "IDS_ENUM3", "IDS_ENUM4"};
    // Starts one past DEFAULT, for which no text is demanded, and includes VERSION_TOO_OLD. A code
    // added after that one is not checked until this bound moves.
    for (int code = Errors::DEFAULT + 1; code <= Errors::VERSION_TOO_OLD; ++code) {
        ids.insert(fmt::format("IDS_ERROR_{}", Errors::reverse(code)));
    }
    for (const auto& [type, name] : Resources::reverse) {
        ids.insert({fmt::format("IDS_RESOURCE_{}", name), fmt::format("IDS_RESOURCE_{}_SINGLE", name)});
    }
    for (const Json& entry : shopEntries()) {
        ids.insert({json::textAt(entry, "ids"), json::textAt(entry, "desc")});
        // A bonus with the key "speed" would need both IDS_BONUS_SPEED_SINGULAR and
        // IDS_BONUS_SPEED_PLURAL.
        for (const auto& bonus : entry.at("bonus").items()) {
            const std::string name = text::toUpper(bonus.key());
            ids.insert({fmt::format("IDS_BONUS_{}_SINGULAR", name), fmt::format("IDS_BONUS_{}_PLURAL", name)});
        }
    }
    return ids;
}

// Returns a set, so neither the order of the placeholders nor their repetition counts: a
// translation may turn a sentence round. The pattern is wider than the permitted placeholders,
// which lets the caller notice misspelt ones.
Names placeholders(const std::string& text) {
    static const std::regex placeholder(R"(_[A-Z]+\d*)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST(Data, HoldsEveryFileThatTheCodeNames) {
    const Names literals = inventory::literals({"system", "game", "screens", "app"});
    Names files;
    for (const char* extension : {".atf", ".atlas", ".jpg", ".mp3", ".png", ".ttf", ".xml"}) {
        files.merge(inventory::files(".", extension));
    }
    EXPECT_THAT(missing(matching(literals, R"(\w+/.+\.(atf|atlas|jpg|mp3|png|ttf|xml))"), files), IsEmpty());
    // A literal without a folder is a layout below "ui/". The pattern above asks for a slash, so
    // it passes these over.
    for (const std::string& layout : matching(literals, R"(\w+\.xml)")) {
        EXPECT_TRUE(inventory::hasFile("ui/" + layout)) << layout;
    }
    // Sheets are also named without an extension, and then stand for a pair of files. The
    // character class has no dot, so a full path such as "spritesheets/ui/shop.atlas" is left to
    // the first check.
    for (const std::string& sheet : matching(literals, R"(spritesheets/[\w/]+\w)")) {
        EXPECT_TRUE(inventory::hasFile(sheet + ".atlas") && inventory::hasFile(sheet + ".atf")) << sheet;
    }
}

TEST(Data, HoldsEveryPictureThatTheCodeNames) {
    // Of all the code's names, only those of pictures have underscores and small letters.
    Names pictures = matching(gameLiterals(), R"([A-Za-z][a-z]+(_[\w{}]+)+)");
    pictures.erase("user_friends"); // a permission of the social network
    Names available = inventory::allRegions();
    // Masks are loose files and not regions of a sheet. Their names count without folder and
    // extension: "bitmap/masks/a.png" answers to "a".
    for (const std::filesystem::path mask : inventory::files("bitmap/masks", ".png")) {
        available.insert(mask.stem());
    }
    EXPECT_THAT(missing(pictures, available), IsEmpty());
}

// This also finds a misspelt name that does not look like a picture's: it leaves its picture unused.
TEST(Data, HoldsNoPictureThatNothingNames) {
    const Names regions = inventory::allRegions();
    Names named = gameLiterals();
    // The roles are swapped in this test: the regions are wanted, and the braces are on the
    // available side, where missing() does not expand them. So a literal like "bat_{}" is replaced
    // by the regions that fit it with a number, such as "bat_12".
    for (const std::string& series : matching(named, R"(\w+_\{\})")) {
        named.merge(matching(regions, text::replaceAll(series, "{}", R"(\d+)")));
    }
    named.merge(inventory::layoutValues("image"));
    for (const Json& entry : shopEntries()) {
        named.insert({json::textAt(entry, "icon"), json::textAt(json::member(entry, "art"), "image")});
    }
    EXPECT_THAT(missing(regions, named), IsEmpty());
}

// Looks into the very sheets that must hold the goods. A region of the same name in some other
// sheet would satisfy the broader tests, but not this one.
TEST(Data, HoldsThePicturesOfTheShopsGoods) {
    const Names icons = inventory::regions("spritesheets/ui/shop.atlas");
    const Names wornStanding = inventory::regions("spritesheets/ui/tobrik.atlas");
    const Names wornFlying = inventory::regions("spritesheets/game/entities/tobrik.atlas");
    for (const Json& entry : shopEntries()) {
        EXPECT_TRUE(icons.contains(json::textAt(entry, "icon"))) << entry;
        // Only goods with a slot are worn, and they need their image twice: in the sheet for the
        // standing figure and in the one for the flying figure.
        if (entry.contains("slot")) {
            const std::string image = json::textAt(json::member(entry, "art"), "image");
            EXPECT_TRUE(wornStanding.contains(image) && wornFlying.contains(image)) << entry;
        }
    }
}

TEST(Data, LayoutsFindTheirPicturesAndTemplates) {
    for (const std::string& layout : inventory::files("ui", ".xml")) {
        Scope scope(layout);
        scope.add("ui/GameLibrary.xml"); // loaded at start-up
        for (const XmlNode& node : inventory::flatten(XmlDocument::parse(inventory::readFile(layout)))) {
            const std::string picture(node.attribute("image"));
            // The attribute may name a region or the path of a loose file. An element without it
            // gives an empty value and passes.
            EXPECT_TRUE(picture.empty() || scope.pictures.contains(picture) || inventory::hasFile(picture))
                << layout << ": " << picture;
            const std::string_view base = node.attribute("template");
            EXPECT_TRUE(base.empty() || scope.templates.contains(base)) << layout << ": " << base;
        }
    }
}

TEST(Data, LayoutsHoldEveryElementAndTemplateThatTheCodeNames) {
    // The capital after "ui" or "t" keeps ordinary words such as "title" out. Templates and
    // elements can be sought together, as both carry their name in the attribute "name".
    Names wanted = matching(gameLiterals(), R"((ui|t)[A-Z][\w{}:]*)");
    wanted.erase("uiLayer"); // made by the level itself
    EXPECT_THAT(missing(wanted, inventory::layoutValues("name")), IsEmpty());
}

TEST(Data, HoldsEveryTextInBothLanguages) {
    Names named = inventory::literals({"system", "game", "screens", "app"});
    named.merge(inventory::layoutValues("text"));
    named.merge(inventory::layoutValues("initialText"));
    // The last character must not be an underscore, so a mere prefix like "IDS_BONUS_", to which
    // code appends the rest, is not taken for an id.
    Names wanted = matching(named, R"(IDS_[\w{}]*[^_])");
    wanted.merge(builtTextIDs());
    for (const char* language : LANGUAGES) {
        Names ids;
        // texts() leaves out entries whose text is blank, so an id that exists without a
        // translation is reported as missing too.
        for (const auto& [id, text] : inventory::texts(language)) {
            ids.insert(id);
        }
        EXPECT_THAT(missing(wanted, ids), IsEmpty()) << language;
    }
}

TEST(Data, BothLanguagesHaveTheSameTextsAndPlaceholders) {
    const auto german = inventory::texts("de-DE");
    auto english = inventory::texts("en-US");
    // Counts the raw entries. The tables drop repeated ids and blank texts, so either of these
    // makes a table smaller than this number.
    const std::size_t entries = XmlDocument::parse(inventory::readFile("lang/lang.xml")).children().size();
    EXPECT_EQ(german.size(), entries) << "An id is there twice, or has no text";
    EXPECT_EQ(english.size(), entries);
    for (const auto& [id, text] : german) {
        const Names used = placeholders(text);
        // The lookup adds an empty text for an id that English lacks. That is why the table is not
        // const, and why its size has to be compared before this loop.
        EXPECT_EQ(used, placeholders(english[id])) << id;
        // Both languages could share the same mistake, so the form is checked as well: a known
        // word and exactly two digits. "_VALUE01" passes, "_VALUE1" does not.
        EXPECT_EQ(used, matching(used, R"(_(STRING|VALUE|NUMBER|ENUM|PERCENTAGE)\d\d)")) << id;
    }
}

TEST(Data, TheFontHasEveryCharacterOfTheTexts) {
    std::u32string glyphs;
    const XmlNode font = XmlDocument::parse(inventory::readFile("xml/grim_font_new.xml"));
    for (const XmlNode& glyph : font.child("chars").children()) {
        // The font lists its characters by decimal code point, so "65" stands for "A".
        glyphs += static_cast<char32_t>(std::stoi(std::string(glyph.attribute("id"))));
    }
    for (const char* language : LANGUAGES) {
        for (const auto& [id, text] : inventory::texts(language)) {
            EXPECT_EQ(text::decode(text).find_first_not_of(glyphs), std::u32string::npos) << id << ": " << text;
        }
    }
}

} // namespace
} // namespace tobrik::test
