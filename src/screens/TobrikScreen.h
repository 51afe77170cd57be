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

    void onLoadComplete() override;

private:
    void onMenuEvent(XEvent& event);
    void onStageKeyDown(platform::KeyboardEvent& event);

    void onPendingReply(Request& request);
    void onPendingDone();

    std::vector<Weak<XTextInput>> mTabItems;
    RequestCallback mOnReply;
    Callback<> mOnDone;
    bool mIsRequestPending = false;
};

} // namespace tobrik
