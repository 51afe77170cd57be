#pragma once

#include "system/ui/XScreen.h"

#include <string_view>
#include <vector>

namespace tobrik {

class XTextInput;

namespace platform {
struct KeyboardEvent;
}

/// The base of the game's own screens: it hears the root's menu event, tabs between text fields and reports errors.
///
/// The screen that loaded last hears the menu event first. One that answers it overrides `onMenuButton` and stops it.
/// A screen that is closing no longer hears it, so the event goes on to what the player sees beneath.
class TobrikScreen : public XScreen {
public:
    /// Lets Tab go round these fields.
    void setTabItems(std::vector<Weak<XTextInput>> fields);

    /// Shows the price on a button made from "tMTXButton".
    void setMTXButton(XButton* button, std::string_view id, double costs = 0);

    /// Tells the player why a request failed, in a popup that closes with this screen. The callback gets its result.
    void defaultErrorCodeHandling(const Request& request, const Callback<int>& callback = nullptr);

protected:
    /// Opens the link that the text id makes of an address from the settings. An empty address opens nothing.
    static void openLink(std::string_view textID, std::string_view address);

    void onLoadComplete() override;

private:
    void onMenuEvent(XEvent& event);
    void onStageKeyDown(platform::KeyboardEvent& event);

    std::vector<Weak<XTextInput>> mTabItems;
};

} // namespace tobrik
