/*
 * Follows layout files from their text to finished elements. The tests write small libraries and
 * screens, let a screen or the library manager load them, and check values, templates, states and
 * imports on the result. Broken documents go the same way: loading must end in a failure text that
 * names the file and the cause. Loading needs host.settle() to complete, except where a library is
 * already there, in which case the answer comes at once.
 */
#include "platform/base/Printable.h"
#include "system/ui/UITest.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/XUtils.h"

namespace tobrik::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using LayoutFileTest = UITest;

// Lists direct children only, in the order in which the parent holds them.
std::vector<std::string> childNames(const XDisplayObject& element) {
    std::vector<std::string> names;
    for (const auto& child : element.getChildren()) {
        names.push_back(child->name());
    }
    return names;
}

TEST(AttributeValueTest, TakesTheFirstReadingThatFitsAndKeepsItsWording) {
    // Whole numbers, fractions, hexadecimal, four-part rectangles and booleans are recognised;
    // what fits none stays text. An unreadable part after 0x or in a rectangle counts as 0, while
    // three parts or "True" in capitals make no value. 0x202020 is 32 * 65536 + 32 * 256 + 32 =
    // 2105376.
    const std::pair<const char*, XValue> cases[] = {
        {"", ""},
        {"-25", -25},
        {" .33", 0.33},
        {"+100", 100},
        {"0x202020", 2105376},
        {"0xnothing", 0},
        {"27,35, 248,none", Rectangle{27, 35, 248, 0}},
        {"1, 2, 3", "1, 2, 3"},
        {"100%", "100%"},
        {"true", true},
        {"True", "True"},
    };
    for (const auto& [wording, expected] : cases) {
        EXPECT_EQ(XValue::read(wording), expected) << wording;
        EXPECT_EQ(XValue::read(wording).text(), wording);
    }
    // Unlike text(), which repeats the wording of the file, this writes the rectangle afresh, with
    // a blank after each comma.
    EXPECT_EQ(XUtils::writeValueAsString(XUtils::parseValue("16,16,16,32")), "16, 16, 16, 32");
    // A negative number, a fraction, a number one past 32 bits and a word all give 0.
    for (const char* noColor : {"-1", "1.5", "0x100000000", "red"}) {
        EXPECT_EQ(XValue::read(noColor).color(), 0u) << noColor;
    }
    // Each channel is multiplied as a fraction of 255: 0x80 by 0x80 gives 0x40, 0xFF by 0x80 gives
    // 0x80, and 0x40 by 0 gives 0.
    EXPECT_EQ(XUtils::multiplyColor(0xFF80FF40, 0x808000), 0x408000u);
    // Each channel stops at 0xFF, so 0xF0 + 0x20 does not carry into its neighbour.
    EXPECT_EQ(XUtils::addColor(0xF01020, 0x202020), 0xFF3040u);
}

TEST_F(LayoutFileTest, TemplatesApplyFromTheBaseUpAndTheNodeWins) {
    // Also covers loose spelling: two attributes without a blank between them, a tag written
    // "Image", an unknown tag whose content is dropped, and "State", which is not taken for a
    // state.
    writeLibrary("Own.xml", R"(<templates>
        <template name="tBase" x="1" y="-120"width="250"><group name="ofBase"/></template>
        <template name="tTop" template="tBase" x="2" width="3"><group name="ofTop"/></template></templates>)",
                 R"(<element name="built" width="4" template="tTop" shiny="yes">
                        <Image name="own"/><video><group name="lost"/></video><State name="pressed" alpha="0"/>
                    </element><button name="button" template="tButton" text="IDS_AB"/>)");
    const auto screen = make<RecordingScreen>("Own.xml");
    host.settle();

    const XDisplayObject& built = *screen->find("built");
    // x is 1 in the base and 2 in the top template; y comes from the base alone; width goes from
    // 250 through 3 to the node's own 4, although the node names its template after its width.
    EXPECT_EQ(std::tuple(built.x(), built.y(), built.width()), std::tuple(2, -120, 4));
    // For children the order is the other way round: those of the top template come before those
    // of its base, and the node's own come last.
    EXPECT_THAT(childNames(built), ElementsAre("ofTop", "ofBase", "own"));
    EXPECT_TRUE(screen->findImage("own"));
    EXPECT_FALSE(built.hasState("pressed"));
    EXPECT_THAT(host.application().traceLines, Contains("Unhandled attrib: shiny"));
    EXPECT_EQ(screen->findText("uiLabel")->text(), "ab");
    EXPECT_EQ(&screen->find("uiLabel")->context(), screen.get());
    // tTop belongs to the library of that screen, and an element built outside the screen must not
    // find it.
    EXPECT_THROW(makeElement(R"(<element template="tTop"/>)"), std::runtime_error);
}

TEST_F(LayoutFileTest, StatesOverrideAndRestoreAndReachChildrenOnlyThroughAnElementThatHasThem) {
    const auto outer = add(R"(<element alpha=".8" width="50%">
        <state name="highlighted" alpha=".5" width="25%"/><state name="disabled" colorOffset="0x10"/>
        <element name="inner"><state name="highlighted" x="7"/><state name="pressed" x="9"/></element></element>)");
    const XDisplayObject& inner = *outer->find("inner");

    outer->setState("highlighted");
    EXPECT_EQ(std::tuple(outer->alpha(), outer->relativeWidth(), inner.x()), std::tuple(0.5, 0.25, 7));
    // The outer element has no "pressed", so it keeps what it shows and passes nothing on: the
    // inner one stays at 7 although it has a 9 for that state.
    outer->setState("pressed");
    EXPECT_EQ(std::tuple(outer->alpha(), inner.x()), std::tuple(0.5, 7));
    // Values that only the previous state had set go back to those of the node before the new
    // state's are applied, hence alpha 0.8 and width 0.5.
    outer->setState("disabled");
    EXPECT_EQ(std::tuple(outer->alpha(), outer->relativeWidth(), outer->colorOffset()), std::tuple(0.8, 0.5, 0x10));
    // "normal" is declared nowhere, yet it resets the element and reaches its children.
    outer->setState("normal");
    EXPECT_EQ(std::tuple(outer->colorOffset(), inner.x()), std::tuple(0, 0));

    EXPECT_THROW(outer->getValue("scale"), std::runtime_error);
}

TEST_F(LayoutFileTest, RequestsShareALibraryAndWaitForItEvenIfLibrariesImportEachOther) {
    // A.xml imports itself as well as B.xml, which imports A.xml again. Waiting for every import
    // in turn would never end here.
    writeLibrary("A.xml", "<imports><lib>B.xml</lib><lib>A.xml</lib></imports>");
    writeLibrary("B.xml", R"(<imports><lib>A.xml</lib></imports><templates><template name="tOfB"/></templates>)");
    XLibraryManager& manager = XLibraryManager::getInstance();
    // Runs at the moment of the call, so it checks that the imports are in place by then and not
    // merely at the end of the test.
    Listener<> done([&] { EXPECT_TRUE(manager.getTemplate("tOfB")); });

    manager.loadLibraries({"A.xml"});
    const XLibrary* first = manager.getSubLibrary("A.xml");
    // A.xml is still loading from the first request. This one must join that load and be answered
    // once, after the last of its libraries.
    manager.loadLibraries({"Shared.xml", "A.xml"}, done);
    EXPECT_EQ(done.calls(), 0);
    host.settle();
    EXPECT_EQ(done.calls(), 1);

    // Everything is loaded, so the listener is called before the function returns, and the
    // unchanged pointer shows that A.xml was not read again.
    manager.loadLibraries({"A.xml", "B.xml"}, done);
    EXPECT_EQ(done.calls(), 2);
    EXPECT_EQ(manager.getSubLibrary("A.xml"), first);
}

// A layout that cannot be used, and a part of the failure text that it must lead to.
struct BrokenLayout {
    const char* document;
    const char* message;
};

class BrokenLayoutTest : public UITest, public testing::WithParamInterface<BrokenLayout> {};

TEST_P(BrokenLayoutTest, EndsTheGameAndNamesTheFile) {
    data.write("ui/Broken.xml", GetParam().document);
    const auto screen = make<RecordingScreen>("Broken.xml");
    host.settle();
    EXPECT_FALSE(screen->loaded);
    EXPECT_THAT(host.application().failure, AllOf(HasSubstr("Broken."), HasSubstr(GetParam().message)));
}

// The cases go from a document cut off in a tag, through bad sheets and numbers, to templates.
// "-inf" stands in a template that no element uses and still counts. In the last two, tA comes
// back to itself, once through its base and once through a child.
INSTANTIATE_TEST_SUITE_P(
    , BrokenLayoutTest,
    testing::Values(
        BrokenLayout{"<data><library><templ", "ui/Broken.xml"}, BrokenLayout{"<data><screen/></data>", "no library"},
        BrokenLayout{R"(<data><library><sheet atlas="Broken.atlas"/></library></data>)", "Broken.atlas"},
        BrokenLayout{R"(<data><library><sheet atlas="ui/Broken.xml"/></library></data>)",
                     "ui/Broken.xml: ui/Broken.xml is no sprite sheet"},
        BrokenLayout{R"(<data><library/><screen><element name="card" width="nan"/></screen></data>)",
                     R"(ui/Broken.xml: width="nan" is not a finite number)"},
        BrokenLayout{R"(<data><library><templates><template name="tA" x="-inf"/></templates></library></data>)",
                     R"(x="-inf" is not a finite number)"},
        BrokenLayout{R"(<data><library/><screen height="1e999"><image nss="1,2,3,4px"/></screen></data>)",
                     R"(height="1e999" is not a finite number)"},
        BrokenLayout{R"(<data><library/><screen><image nss="16, 16, 16, 32px"/></screen></data>)",
                     R"(nss="16, 16, 16, 32px" is not a finite number)"},
        BrokenLayout{R"(<data><library/><screen><text template="tNone"/></screen></data>)",
                     "Template tNone not found "},
        BrokenLayout{R"(<data><library><templates><template name="tA" template="tB"/><template name="tB" template="tA"/>
                        </templates></library><screen template="tA"/></data>)",
                     "tA builds on itself"},
        BrokenLayout{R"(<data><library><templates><template name="tA"><group template="tA"/></template>
                        </templates></library><screen template="tA"/></data>)",
                     "tA builds on itself"}));

TEST_F(LayoutFileTest, NamesFromADamagedFileReachTheMessageEscapedAndCut) {
    std::string garbage;
    for (int i = 0; i < 2000; ++i) {
        // Even positions give 0x01 and odd ones 0x81 to 0xFF, so there is no zero, quote or angle
        // bracket that would end the attribute early. Escaped, each byte takes four characters,
        // which makes 8000 and forces the cut.
        garbage += static_cast<char>(i % 2 == 0 ? 0x01 : 0x80 + i % 0x80);
    }
    data.write("ui/Broken.xml", R"(<data><library/><screen><text template="t)" + garbage + R"("/></screen></data>)");
    const auto screen = make<RecordingScreen>("Broken.xml");
    host.settle();
    EXPECT_THAT(host.application().failure, StartsWith(R"(Cannot load ui/Broken.xml: Template t\x01\x81\x01)"));
    EXPECT_THAT(host.application().failure, EndsWith("..."));
    // The limit holds for the whole message, including the dots at its end.
    EXPECT_LE(host.application().failure.size(), READABLE_LENGTH);
}

TEST_F(LayoutFileTest, AnUnknownAttributeReachesTheTraceEscaped) {
    // U+009B, which a terminal may take for the start of a command.
    open("<element name=\"e\" a\xC2\x9B=\"1\"/>");
    // The raw string holds literal backslashes: both bytes of the character must appear spelled
    // out. An unknown attribute is only traced and does not end the game.
    EXPECT_THAT(host.application().traceLines, testing::Contains(R"(Unhandled attrib: a\xc2\x9b)"));
}

} // namespace
} // namespace tobrik::test
