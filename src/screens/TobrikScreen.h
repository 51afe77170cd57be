#pragma once

#include "system/ui/XScreen.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tobrik {

class XTextInput;

namespace platform {
struct KeyboardEvent;
}

/// The base of the game's own screens: it answers the root's menu event, tabs between text fields and reports errors.
///
/// The menu event comes only to the newest screen (see `Root`). Here, once the layout has loaded, a screen answers it
/// as its close button does; a modal one without such a button takes it and does nothing, and any other leaves it to
/// the game beneath. A screen that answers otherwise overrides `onMenuButton`, and names its picture with
/// `setMenuButton`.
class TobrikScreen : public XScreen {
public:
    void onMenuButton(XEvent& event) override;

    /// What the root's menu button shows while this is the newest screen. Nothing for a screen that does not answer
    /// the menu event at all, but leaves the picture and the event to the game beneath.
    std::optional<std::string_view> getMenuButton() const { return mMenuButton; }

    /// Lets Tab go round these fields.
    void setTabItems(std::vector<Weak<XTextInput>> fields);

    /// Shows the price on the emerald of a button made from "tMTXButton", smaller where it has many digits.
    void setMTXButton(XButton* button, std::string_view id, double costs = 0);

    /// Tells the player why a request failed, in a popup that closes with this screen. The callback gets its result.
    void defaultErrorCodeHandling(const Request& request, const Callback<int>& callback = nullptr);

protected:
    /// The callback for the request that the player's tap starts, or null while the last one is still on its way, and
    /// then the tap should send nothing. Whatever sends the request (`call`, the profile) calls it back with the reply,
    /// which goes on to `onReply`. So a form never sends twice what the player meant once.
    RequestCallback replyOnce(const RequestCallback& onReply);

    /// The same for an operation that calls back without its request, such as the profile's refresh.
    Callback<> doneOnce(const Callback<>& onDone);

    bool isRequestPending() const { return mIsRequestPending; }

    /// Opens the link that the text id makes of an address from the settings. An empty address opens nothing.
    static void openLink(std::string_view textID, std::string_view address);

    /// One of the root's pictures, set before this class's `onLoadComplete`. Without it a screen with a close button
    /// shows the cross, a modal one none, and any other leaves the picture to the game.
    void setMenuButton(std::string_view style) { mMenuButton = style; }

    void onLoadComplete() override;

private:
    void onStageKeyDown(platform::KeyboardEvent& event);

    void onPendingReply(Request& request);
    void onPendingDone();

    std::vector<Weak<XTextInput>> mTabItems;
    RequestCallback mOnReply;
    Callback<> mOnDone;
    bool mIsRequestPending = false;
    std::optional<std::string_view> mMenuButton;
};

} // namespace tobrik
