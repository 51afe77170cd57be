#pragma once

#include "system/ui/XScreen.h"

#include <string_view>

namespace tobrik {

class KeyEvent;

/// The first screen and the parent of all others. It holds the vignette and the menu and sound buttons, and turns the
/// menu button and the Back key into one menu event.
///
/// One press is one step back. The event goes to the newest screen that stays alone, and no screen beneath it ever
/// hears it: a screen that does not answer it (the HUD) leaves it to the root's own listeners, the play mode. While the
/// screen that a press closed is still going in view, or soon after a press, that press's step is not over, and another
/// does nothing; a tap ends it. The menu button shows the picture that the newest screen which stays names for it, or,
/// where that one leaves the event to the game, the next one down.
class Root final : public XScreen {
public:
    // The menu button's pictures. The newest screen names the one that shows what the menu event does there.
    static constexpr const char* MENU_BUTTON_X = "tobrik_x_button_default";
    static constexpr const char* MENU_BUTTON_PAUSE = "tobrik_pause_button_default";
    static constexpr const char* MENU_BUTTON_BACK = "tobrik_back_button_default";
    static constexpr const char* MENU_BUTTON_HOME = "tobrik_home_button_default";
    static constexpr const char* MENU_BUTTON_OPTIONS = "tobrik_options_button_default";
    static constexpr const char* MENU_BUTTON_NONE = ""; ///< hides it, where the event does nothing

    static constexpr EventType MENU_BUTTON_EVENT = "overlayMenubutton"; ///< with a `MenuEventData`

    static constexpr std::string_view SOURCE_UI = "ui";         ///< the menu button
    static constexpr std::string_view SOURCE_SYSTEM = "system"; ///< the Back key

    struct MenuEventData {
        std::string_view source;
    };

    /// Null until the root has been made.
    static Root* getInstance();

    /// Puts a screen on top of all others. It does nothing before the root's layout has loaded.
    static void addScreen(const Ref<XScreen>& screen);

    /// Calls back once its layout has loaded. Throws if there already is a root.
    explicit Root(const Callback<>& callback = nullptr);
    void onCreated() override;

    void enableFullscreenButton(bool enabled);

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void update(double delta) override;
    void onKeyDown(KeyEvent& event);
    void onTouchObject(XEvent& event);
    void sendMenuEvent(std::string_view source);
    void changeMenuButton(std::string_view style); ///< `MENU_BUTTON_NONE` hides it
    void onDispose() override;

    static inline Weak<Root> sInstance;

    Callback<> mCallback;
    // A second press this soon after one that the game took belongs to the same step back, and does nothing.
    static constexpr std::uint32_t STEP_TIME = 450; // milliseconds
    std::uint32_t mStepEnd = 0;                     // on the millisecond clock
    Weak<XScreen> mStepScreen;                      // that the last press closed

    Weak<XDisplayObject> mScreens;
    Weak<XButton> mMenuButton;
    Weak<XButton> mSoundButton;
    Weak<XButton> mFullscreenButton;
};

} // namespace tobrik
