/*
 * Checks text by drawing it with a font whose letters are plain coloured cells and reading the
 * cells back as a string. The text tests vary wrapping, alignment, size and length and compare the
 * picture with measures such as the text's bounds and whether it was cut. The input tests also
 * follow the switch between the drawn text and the native field that stands in for it while the
 * user types.
 */
#include "platform/Stage.h"
#include "platform/overlay/NativeTextField.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/ui/UITest.h"
#include "system/ui/XTextInput.h"
#include "system/ui/font/XBitmapFont.h"
#include "system/ui/rendering/XUIRenderer.h"

namespace tobrik::test {
namespace {

using testing::ElementsAre;

class TextTest : public UITest {
protected:
    /// What stands in the canvas's top left corner, in cells of 100 units: rows of five, joined by a bar.
    std::string cells(int numRows = 1) {
        const std::map<std::uint32_t, char> letters{{RED, 'a'}, {BLUE, 'b'}, {GREEN, '*'}, {BLACK, '.'}};
        const auto picture = frame();
        std::string read;
        for (int row = 0; row < numRows; ++row) {
            for (int column = 0; column < 5; ++column) {
                const auto found = letters.find(picture->getPixel32(25 + 50 * column, 25 + 50 * row) | BLACK);
                read += found == letters.end() ? '?' : found->second;
            }
            read += row + 1 < numRows ? "|" : "";
        }
        return read;
    }
};

TEST_F(TextTest, WrapsAndAligns) {
    // Five cells by three lines. A word moves to the next line whole and is broken only if it is
    // longer than a line itself, as "aaaaaab" is. A blank at the end of a wrapped line still
    // counts when aligned right, hence "..aa.". With "block" the last line is not stretched. The
    // damaged string is written in two pieces because \xC3 followed by b would be read as one
    // longer escape.
    const std::pair<std::string, const char*> cases[] = {
        {R"(text="aa bbb")", "aa...|bbb..|....."},
        {R"(text="a&#10;&#10;b")", "a....|.....|b...."},
        {R"(text="b aaaaaab")", "b....|aaaaa|ab..."},
        {R"(text="aaaaa b")", "aaaaa|b....|....."},
        {"text=\"&#228;?\xC3"
         "b\"",
         "ab...|.....|....."},
        {R"(text="aa bbb" haligntext="right" valigntext="bottom")", ".....|..aa.|..bbb"},
        {R"(text="aba " haligntext="left" valigntext="center")", ".....|aba..|....."},
        {R"(text="aaaaa " valigntext="center")", ".....|aaaaa|....."},
        {R"(text="a" haligntext="center")", "..a..|.....|....."},
        {R"(text="a b aaa" haligntext="block")", "a...b|aaa..|....."},
        {R"(text="a b" password="true")", "***..|.....|....."},
        {R"(text="a,b,a,b")", "abab.|.....|....."},
        {R"(text="IDS_AB")", "ab...|.....|....."},
        {R"(text="ab" font="unknown")", ".....|.....|....."},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto text = add<XText>(R"(<text template="tFont" width="500" height="300" )" + attributes + "/>");
        EXPECT_EQ(cells(3), expected) << attributes;
        EXPECT_FALSE(text->isCut()) << attributes;
        text->dispose();
    }
}

TEST_F(TextTest, FollowsItsTextAndItsSizeAndLeavesOutLinesThatDoNotFit) {
    const auto text = add<XText>(R"(<text template="tFont" text="a b a" width="500" height="250" valigntext="top"/>)");
    EXPECT_EQ(cells(3), "a.b.a|.....|.....");

    // Two cells hold one letter and the blank after it, so the text needs three lines. Only two
    // fit into 250 units; the third is left out of the picture but still counted in the height of
    // 300.
    text->setWidth(200);
    EXPECT_EQ(cells(3), "a....|b....|.....");
    EXPECT_TRUE(text->isCut());
    EXPECT_EQ(text->getTextHeight(), 300);

    text->setText("");
    EXPECT_EQ(cells(), ".....");
}

TEST_F(TextTest, KnowsWhereItsLinesLie) {
    // Centred, one cell lies at 1000 + (500 - 100) / 2 = 1200 and 400 + (300 - 100) / 2 = 500. In
    // the fourth case the text needs four lines and only the three that fit are counted; the width
    // of 200 includes the blank after the letter. Empty text gives an empty rectangle at the
    // element's corner.
    const std::pair<std::string, Rectangle> cases[] = {
        {R"(text="aa bbb" width="500" haligntext="right" valigntext="bottom")", {1200, 500, 300, 200}},
        {R"(text="a" width="500" haligntext="center" valigntext="center")", {1200, 500, 100, 100}},
        {R"(text="a b aaa" width="500" haligntext="block")", {1000, 400, 500, 200}},
        {R"(text="a b a b" width="200" valigntext="bottom")", {1000, 400, 200, 300}},
        {R"(text="" width="500")", {1000, 400, 0, 0}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto text = add<XText>(R"(<text template="tFont" x="1000" y="400" height="300" )" + attributes + "/>");
        EXPECT_EQ(text->canvasTextBounds(), expected) << attributes;
        text->dispose();
    }
}

TEST_F(TextTest, RendererGrowsWithTheTextUpToItsLimit) {
    const auto text = add<XText>(R"(<text template="tFont" width="10000" height="10000"/>)");
    // 129 letters in lines of 100 cells: the second row read here is the wrapped rest. They need
    // more than 128 quads, and the renderer then has room for 256.
    text->setText("b" + std::string(128, 'a'));
    EXPECT_EQ(cells(2), "baaaa|aaaaa");
    EXPECT_EQ(text->getRenderer()->capacity(), 256);

    text->setText(std::string(XUIRenderer::MAX_QUADS, 'b'));
    EXPECT_FALSE(text->isCut());
    // One letter more than the renderer can hold: the text counts as cut, but its beginning is
    // still drawn.
    text->setText(std::string(XUIRenderer::MAX_QUADS + 1, 'b'));
    EXPECT_TRUE(text->isCut());
    EXPECT_EQ(cells(), "bbbbb");
}

TEST_F(TextTest, FontKeepsItsKerningAndRefusesADescriptionThatCannotBeUsed) {
    const XBitmapFont& font = *XText::getBitmapFont("Blocks");
    EXPECT_EQ(font.getChar('b')->getKerning('a'), -3);
    // All three are well-formed XML, so the exception has to come from the font and not from the
    // parser.
    for (const char* description : {
             R"(<font><chars><char id="97"/></chars></font>)",
             R"(<font><info size="0"/><chars><char id="32"/></chars></font>)",
             R"(<font><chars><char id="32" x="25" width="8"/></chars></font>)",
         }) {
        EXPECT_THROW(make<XBitmapFont>("Broken", font.texture(), XmlDocument::parse(description)), std::runtime_error)
            << description;
    }
}

TEST_F(TextTest, InputKeepsExactlyWhatWasTypedAndMasksAllButItsPlaceholder) {
    const auto input =
        add<XTextInput>(R"(<input template="tFont" height="100" initialText="IDS_AB" password="true"/>)");
    std::vector<std::string> changes;
    Listener<XEvent&> onChange([&](XEvent& event) { changes.push_back(*event.getData<std::string>()); });
    input->addXEventListener(XTextInput::CHANGE_EVENT, onChange);
    // The placeholder is shown readable in spite of the password attribute, and it is not part of
    // the input's text.
    EXPECT_EQ(cells(), "ab...");
    EXPECT_EQ(input->text(), "");

    tap(50, 50);
    host.input.type("ab");
    EXPECT_TRUE(host.stage().focus()->displayAsPassword());
    // While the native field is open the element draws nothing, or the text would show twice.
    EXPECT_EQ(cells(), ".....");
    tap(1000, 1000);
    EXPECT_FALSE(input->isInputMode());
    EXPECT_EQ(cells(), "**...");
    EXPECT_THAT(changes, ElementsAre("a", "ab"));

    input->setText("");
    input->showNativeTextInput();
    // Typed text is kept letter by letter, even where it matches the key of a translation; only
    // the layout's own text is looked up.
    host.input.type("IDS_AB");
    EXPECT_EQ(input->text(), "IDS_AB");
}

TEST_F(TextTest, NativeFieldLiesOverItsInputAndGoesWithIt) {
    const auto screen =
        open(R"(<input name="input" template="tFont" height="200" halign="right" valigntext="bottom"/>)");
    const XTextInput& input = *screen->findAs<XTextInput>("input");
    host.input.pressKey(Keyboard::RIGHT);
    host.input.pressKey(Keyboard::ENTER);
    ASSERT_TRUE(input.hasStageFocus());

    // Holds on to the field so that it can still be asked after the screen has been disposed and
    // the stage has let go of it.
    const Ref field = host.stage().focus();
    EXPECT_EQ(std::tuple(field->x(), field->format().size), std::tuple(824, 50));
    // Half the stage size halves position and font size, 824 to 412 and 50 to 25, while the field
    // stays open. The input's 200 units are now 50 pixels high, and the bottom-aligned text ends
    // at 51.
    host.resize(512, 384);
    EXPECT_EQ(std::tuple(field->x(), field->format().size), std::tuple(412, 25));
    EXPECT_EQ(field->y() + field->textHeight(), 51);

    host.input.pressKey(Keyboard::ENTER);
    EXPECT_FALSE(input.isInputMode());
    host.input.pressKey(Keyboard::ENTER);
    EXPECT_TRUE(input.isInputMode());

    screen->dispose();
    // Disposing the screen must take the field along, as it lies on the stage and not among the
    // screen's elements.
    EXPECT_FALSE(host.stage().focus() || field->isOnStage());
}

} // namespace
} // namespace tobrik::test
