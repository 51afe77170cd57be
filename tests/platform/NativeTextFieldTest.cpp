/*
 * Drives a text field with scripted keys, clicks and pastes, and checks its text, its events and
 * the pixels it draws. The fixture puts the field on the overlay of a small white stage and gives
 * it the focus, so input reaches it at once. Listeners on the stage record the keys that the field
 * lets through, which is how the tests tell a key it swallowed from one it passed on.
 */
#include "platform/overlay/NativeTextField.h"

#include "platform/overlay/OverlayContainer.h"
#include "support/Listener.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class TextField : public testing::Test {
protected:
    TextField() {
        mStage.setColor(0xFFFFFF);
        mField->setFormat({mStage.registerFont(mHost.dataDirectory() + "embedded/font.ttf"), 24, 0x8B3DA8});
        // The field covers columns 20 to 179 of a stage 200 wide. The pixel tests rely on these
        // edges.
        mField->setPosition(20, 10);
        mField->setSize(160, 40);
        mField->addEventListener(NativeTextField::CHANGE, mChanges);
        mField->addEventListener(NativeTextField::FOCUS_OUT, mFocusLosses);
        mStage.addEventListener(KeyboardEvent::KEY_DOWN, mKeyListener);
        mStage.addEventListener(KeyboardEvent::KEY_UP, mKeyListener);
        mStage.overlay().addChild(mField);
        mStage.setFocus(mField.get());
    }

    // The tick comes first so that the shot shows the latest change to the field.
    Bytes pixels() {
        mHost.tick();
        const auto shot = mHost.screenshot();
        return {shot->pixels().begin(), shot->pixels().end()};
    }

    /// How many pixels between two columns are not the background.
    int inkBetween(int left, int right) {
        mHost.tick();
        const auto shot = mHost.screenshot();
        int count = 0;
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = left; x < right; ++x) {
                count += shot->getPixel32(x, y) != 0xFFFFFFFF;
            }
        }
        return count;
    }

    // The host comes first, as the two references below point into it.
    TestHost mHost{{.width = 200, .height = 60}};
    Stage& mStage = mHost.stage();
    ScriptedInput& mInput = mHost.input;
    const Ref<NativeTextField> mField = make<NativeTextField>();
    Listener<Event&> mChanges;
    Listener<Event&> mFocusLosses;
    std::vector<std::uint32_t> mKeysHeard;
    Listener<Event&> mKeyListener{
        [this](Event& event) { mKeysHeard.push_back(dynamic_cast<KeyboardEvent&>(event).keyCode); }};
};

TEST_F(TextField, EditsWholeCharactersAndKeepsTheKeysToItself) {
    // Seven characters make seven changes. Backspace then removes the euro sign, Delete the "ß"
    // after two steps to the left, and the "n" goes in there: ten changes. Moving the caret is
    // none.
    mInput.type("Grüß €x");
    mInput.pressKey(Keyboard::LEFT);
    mInput.pressKey(Keyboard::BACKSPACE);
    mInput.pressKey(Keyboard::LEFT);
    mInput.pressKey(Keyboard::LEFT);
    mInput.pressNamedKey("Delete");
    mInput.type("n");
    EXPECT_EQ(mField->text(), "Grün x");
    EXPECT_EQ(mChanges.calls(), 10);

    mInput.pressNamedKey("Home");
    // At the start there is nothing to delete, so no change is reported. Nor is one when the
    // program itself sets the text.
    mInput.pressKey(Keyboard::BACKSPACE);
    mInput.pressKey(Keyboard::UP);
    mField->setText("Bat");
    EXPECT_EQ(mChanges.calls(), 10);

    // The click lands one pixel inside the left edge, which puts the caret before the "B".
    mInput.click({21, 30});
    mInput.type("A ");
    EXPECT_EQ(mField->text(), "A Bat");
    mInput.pressKey(Keyboard::TAB);
    // Only Tab reaches the stage, once for the press and once for the release.
    EXPECT_THAT(mKeysHeard, ElementsAre(Keyboard::TAB, Keyboard::TAB));
}

TEST_F(TextField, PastesOnlyPrintableTextOfBoundedLength) {
    // Control characters and broken UTF-8 are dropped, including the first two bytes of a euro
    // sign that lacks its third.
    mInput.paste("a\tb\r\n\xFF\xC0\x80ö\xE2\x82");
    EXPECT_EQ(mField->text(), "abö");

    std::string flood;
    for (int i = 0; i < 10'000; ++i) {
        flood += "€";
    }
    mInput.pressNamedKey("A", true);
    mInput.paste(flood);
    // The bound is 255 bytes. At three bytes each that is exactly 85 euro signs, so no character
    // is cut.
    EXPECT_EQ(mField->text(), flood.substr(0, 255));
}

TEST_F(TextField, IsLeftByAPressThatNobodyElseHears) {
    for (const std::uint32_t key : {Keyboard::ENTER, Keyboard::ESCAPE, Keyboard::BACK}) {
        mStage.setFocus(mField.get());
        mInput.keyDown(key);
        EXPECT_EQ(mStage.focus(), nullptr);
        // The focus has gone by now, yet the repeat and the release still belong to the press that
        // the field took, so the stage must not hear them.
        mInput.keyRepeat(key);
        mInput.keyUp(key);
    }
    EXPECT_EQ(mFocusLosses.calls(), 3);
    EXPECT_THAT(mKeysHeard, ElementsAre());

    // A key that went down before the field opened must not stay held.
    mInput.keyDown(Keyboard::BACKSPACE);
    mStage.setFocus(mField.get());
    // The press went to the stage, so the release goes there too, although the field has the focus
    // by now.
    mInput.keyUp(Keyboard::BACKSPACE);
    EXPECT_THAT(mKeysHeard, ElementsAre(Keyboard::BACK, Keyboard::BACK));

    mStage.overlay().removeChild(mField.get());
    EXPECT_EQ(mStage.focus(), nullptr);
}

TEST_F(TextField, MasksPasswordsAndScrollsWithinItsBounds) {
    mField->setText("***");
    // The "ö" is two bytes but one character, so the masked text must look exactly like three
    // stars.
    const Bytes stars = pixels();
    mField->setText("aöc");
    EXPECT_NE(pixels(), stars);
    mField->setDisplayAsPassword(true);
    EXPECT_EQ(pixels(), stars);

    mField->setDisplayAsPassword(false);
    mField->setText(std::string(40, ' ') + "WWW");
    // The text is wider than the field, which scrolls to its end: the spaces fill the left half
    // and the letters stand on the right.
    EXPECT_EQ(inkBetween(0, 90), 0);
    EXPECT_GT(inkBetween(90, 180), 200);
    mField->setText(std::string(40, 'W'));
    // Neither count can be negative, so a sum of zero means that no ink lies on either side of the
    // field.
    EXPECT_EQ(inkBetween(0, 20) + inkBetween(180, 200), 0);
}

} // namespace
} // namespace tobrik::test
