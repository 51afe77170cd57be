#pragma once

#include "platform/base/StringMap.h"
#include "system/basic/BaseObject.h"

#include <cstdint>

namespace tobrik {

class ConsoleGraph;
class ConsoleTab;
class ConsoleTrace;

namespace platform {
class OverlayContainer;
class OverlayShape;
class OverlayText;
} // namespace platform

/// The diagnostic log, to which no name, password or token is ever passed, and an overlay for developers with the
/// frame rate, the memory in use and the last lines. `Console::init(&Utils::stage().overlay())` shows it.
class Console final : public BaseObject {
public:
    Console();

    static void log(std::string_view text, std::string_view tag = "APP");

    /// Logs the text with the milliseconds since the last such call.
    static void measure(std::string_view text, std::string_view tag = "Time");

    /// Builds the overlay, the first time, and adds it to the target.
    static void init(platform::OverlayContainer* target = nullptr);
    static platform::OverlayContainer& getContainer();

    /// Start and stop following the stage's size and frames.
    static void activate();
    static void deactivate();

    /// Shows or hides the overlay's content.
    static void enable(bool enable);

    static void addTab(Ref<ConsoleTab> tab);
    static const std::vector<Ref<ConsoleTab>>& getTabs();
    static constexpr int getHeight() { return 100; }

    /// Adds to this frame's counters.
    static void add3DStats(int numFaces, int drawCalls = 1);

    /// Sets a further line of the counter text.
    static void addExtraInfo(int value, std::string_view label);

private:
    void build();
    void layOut();
    void onEnterFrame();
    void takeReading();

    bool mInitialized = false;
    int mFrames = 0;
    double mFPS = 30;
    std::int64_t mNumFaces = 0;
    std::int64_t mDrawCalls = 0;
    std::uint32_t mTimer = 0;         // milliseconds
    std::uint32_t mLastFrameTime = 0; // milliseconds
    StringMap<int> mExtraData;

    const Ref<platform::OverlayContainer> mHolder;
    const Ref<platform::OverlayContainer> mContainer;
    const Ref<platform::OverlayShape> mBackground;
    const Ref<platform::OverlayText> mCounters;
    const Ref<ConsoleTrace> mTrace;
    const Ref<ConsoleGraph> mFPSGraph;
    const Ref<ConsoleGraph> mMemoryGraph;
    std::vector<Ref<ConsoleTab>> mTabs;
};

} // namespace tobrik
