#pragma once

#include "support/Listener.h"
#include "support/RenderTest.h"
#include "system/ui/XButton.h"
#include "system/ui/XScreen.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"

#include <gmock/gmock.h>

namespace tobrik {

void PrintTo(const Rectangle& rectangle, std::ostream* out);

namespace test {

/// A screen that loads any layout, and writes down what happens to it.
class RecordingScreen final : public XScreen {
public:
    explicit RecordingScreen(std::string file, bool modal = false) : mFile(std::move(file)), mModal(modal) {}

    void onCreated() override;
    void onButtonClick(XButton& button) override;

    bool loaded = false;
    bool shown = false;
    std::vector<std::string> clicks;
    std::string lacks; ///< an element that each click looks for in vain

private:
    void onLoadComplete() override { loaded = true; }
    void onInAnimationComplete() override { shown = true; }

    const std::string mFile;
    const bool mModal;
};

/// A running UI on a black stage of 1024 by 768, where a pixel is two UI units.
///
/// Its shared library, "Shared.xml", has the pictures "white", "halves" (32 by 16: red beside blue) and "frame"
/// (64 by 64: green in a red border). In its font, at size 100, every character takes 100 by 100 units: "a" is a red
/// block, "b" a blue one and "*" a green one.
class UITest : public RenderTest {
protected:
    UITest();

    void writeLibrary(const std::string& file, std::string_view library, std::string_view screen = {});
    void writeAtf(const std::string& file, int side, const Painter& painter);

    /// Adds an element to the root, and nothing more.
    template <class Kind = XDisplayObject>
    Ref<Kind> add(std::string_view xml) {
        const auto element = makeElement<Kind>(xml);
        ui.addChild(element);
        return element;
    }

    /// Opens a screen with these children, and waits until it has faded in.
    Ref<RecordingScreen> open(std::string_view children, bool modal = false);

    /// Ticks the clock and draws, frame after frame.
    void play(std::uint32_t milliseconds);

    /// Draws a frame and returns the colour at a point of the canvas.
    std::uint32_t colorAt(double x, double y);

    Point pixel(double x, double y) { return {x * ui.scale(), y * ui.scale()}; }
    void tap(double x, double y) { host.input.click(pixel(x, y)); }

    XUIManager& ui = XUIManager::getInstance();

private:
    int mNumScreens = 0;
};

} // namespace test
} // namespace tobrik
