/*
 * Routes static calls to one shared instance that owns both the log and the overlay. The first
 * init builds the tabs and starts listening to the stage. While active, it counts frames, takes a
 * reading on every tenth for the counter text and the graphs, and zeroes the 3D counts on each.
 * Logging needs no init, since the trace exists from construction.
 */
#include "system/debug/Console.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/base/Singleton.h"
#include "platform/overlay/OverlayShape.h"
#include "platform/overlay/OverlayText.h"
#include "system/debug/ConsoleGraph.h"
#include "system/debug/ConsoleTrace.h"
#include "system/utils/Text.h"
#include "system/utils/Utils.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

using namespace platform;

constexpr double MARGIN = 10; // pixels
constexpr double BORDER = 2;  // pixels
constexpr double BACKGROUND_ALPHA = 0.5;
constexpr int FRAMES_PER_READING = 10;
constexpr int FRAMES_PER_REDRAW = 20;
constexpr double BYTES_PER_KB = 1024;

Console& console() {
    return Singleton<Console>::get();
}

// Rounds by way of text: 123456 is formatted as "1.2e+05", which is read back as 120000 and then
// written out. If the text cannot be read back, the value is used unrounded.
std::string withTwoSignificantDigits(double value) {
    return text::fromNumber(text::toNumber(fmt::format("{:.2g}", value)).value_or(value));
}

} // namespace

Console::Console()
    : mHolder(make<OverlayContainer>()),
      mContainer(make<OverlayContainer>()),
      mBackground(make<OverlayShape>()),
      mCounters(make<OverlayText>(TextFormat{.family = "", .color = 0xFFFFFF})),
      mTrace(make<ConsoleTrace>()),
      mFPSGraph(make<ConsoleGraph>("FPS", 0xAFAF00)),
      mMemoryGraph(make<ConsoleGraph>("Memory", 0x7070FF, "KB")) {}

void Console::log(std::string_view text, std::string_view tag) {
    console().mTrace->log(text, tag);
}

void Console::measure(std::string_view text, std::string_view tag) {
    const std::uint32_t now = Platform::get().milliseconds();
    // The exchange restarts the timer as it reads it, so consecutive calls measure adjoining
    // stretches of time. The first call after the overlay is built counts from the build.
    log(fmt::format("{} {}ms", text, now - std::exchange(console().mTimer, now)), tag);
}

void Console::init(OverlayContainer* target) {
    if (!console().mInitialized) {
        console().build();
    }
    // Without a target the overlay is built but attached nowhere, which is all that getContainer
    // needs.
    if (target) {
        target->addChild(console().mHolder);
    }
}

OverlayContainer& Console::getContainer() {
    init();
    return *console().mHolder;
}

void Console::activate() {
    // Dropping the listeners first keeps a repeated call, such as one after build has already
    // activated, from registering them twice.
    deactivate();
    Console& self = console();
    self.mLastFrameTime = Platform::get().milliseconds();
    self.registerEventListener(Utils::stage(), Stage::RESIZE, {&self, &Console::layOut});
    self.registerEventListener(Utils::stage(), Stage::ENTER_FRAME, {&self, &Console::onEnterFrame});
}

void Console::deactivate() {
    Console& self = console();
    self.releaseEventListener(Utils::stage(), Stage::RESIZE, {&self, &Console::layOut});
    self.releaseEventListener(Utils::stage(), Stage::ENTER_FRAME, {&self, &Console::onEnterFrame});
}

void Console::enable(bool enable) {
    if (enable) {
        // Only the inner container comes and goes. The holder keeps its place in the target, and
        // the frame listener goes on taking readings while the content is hidden.
        console().mHolder->addChild(console().mContainer);
    } else {
        Utils::removeFromParent(console().mContainer.get());
    }
}

void Console::addTab(Ref<ConsoleTab> tab) {
    // This has to come before the move below, which empties the reference.
    console().mContainer->addChild(tab);
    console().mTabs.push_back(std::move(tab));
    console().layOut();
}

const std::vector<Ref<ConsoleTab>>& Console::getTabs() {
    return console().mTabs;
}

void Console::add3DStats(int numFaces, int drawCalls) {
    console().mNumFaces += numFaces;
    console().mDrawCalls += drawCalls;
}

void Console::addExtraInfo(int value, std::string_view label) {
    console().mExtraData[std::string(label)] = value;
}

void Console::build() {
    mTimer = Platform::get().milliseconds();
    mTrace->setTagHexColor("Time", "FFFF00");
    mTrace->setTagHexColor("GFX", "0000FF");
    mInitialized = true;
    mHolder->addChild(mContainer);
    // Index 0 puts the background beneath the tabs, and the counters are added after them to lie
    // on top.
    mContainer->addChildAt(mBackground, 0);
    addTab(mMemoryGraph);
    addTab(mFPSGraph);
    addTab(mTrace);
    mContainer->addChild(mCounters);
    activate();
    layOut();
}

void Console::layOut() {
    const Stage& stage = Utils::stage();
    // On a stage of 800 by 600 the area starts at (10, 490) and measures 780 by 100; the
    // background reaches 2 pixels further on each side.
    const Rectangle area{MARGIN, stage.stageHeight() - getHeight() - MARGIN, stage.stageWidth() - 2 * MARGIN,
                         getHeight()};
    mCounters->setPosition(MARGIN, MARGIN);
    mBackground->clear();
    mBackground->drawRoundRect({area.x - BORDER, area.y - BORDER, area.width + 2 * BORDER, area.height + 2 * BORDER},
                               BORDER, 0x000000, BACKGROUND_ALPHA);
    for (const Ref<ConsoleTab>& tab : mTabs) {
        tab->resize(area);
    }
}

void Console::onEnterFrame() {
    if (++mFrames % FRAMES_PER_READING == 0) {
        // The reading comes before the reset, so the faces and draw calls shown are those added
        // since the previous frame event, not a sum over ten frames.
        takeReading();
    }
    mNumFaces = 0;
    mDrawCalls = 0;
}

void Console::takeReading() {
    const std::uint32_t now = Platform::get().milliseconds();
    // Ten frames in 160 ms give 62.5. The lower bound of 1 ms avoids a division by zero, and the
    // unsigned difference stays right when the millisecond count wraps.
    mFPS = FRAMES_PER_READING * 1000.0 / std::max(now - std::exchange(mLastFrameTime, now), 1U);
    const double memory = static_cast<double>(Platform::get().application().memoryInUse()) / BYTES_PER_KB;

    std::string counters = fmt::format("{}FPS\n{}KB\n{} faces\n{} drawcalls\n", withTwoSignificantDigits(mFPS),
                                       withTwoSignificantDigits(memory), mNumFaces, mDrawCalls);
    for (const auto& [label, value] : mExtraData) {
        counters += fmt::format("{} {}\n", value, label);
    }
    mCounters->setText(counters);

    // Both graphs store every reading but redraw only on every second one, at frames 20, 40 and so
    // on.
    const bool draw = mFrames % FRAMES_PER_REDRAW == 0;
    mFPSGraph->addValue(mFPS, draw);
    mMemoryGraph->addValue(memory, draw);
}

} // namespace tobrik
