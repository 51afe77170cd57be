#pragma once

#include "system/ui/XLibrary.h"

namespace tobrik {

class XTextInput;

/// The base of every screen. It is built from a layout, of which it is also the library; it fades in, and when it is
/// closed it fades out and disposes itself.
///
/// A subclass calls `block` and `load` from its `onCreated`. If the files are cached, `onLoadComplete` then runs before
/// `make` returns, and so before the screen has a parent.
class XScreen : public XLibrary {
public:
    static constexpr EventType SCREEN_LOADED = "screenLoaded";
    static constexpr EventType SCREEN_DISPOSED = "screenDisposed";

    /// Sends `SCREEN_DISPOSED` for every screen, with the `XScreen*` as its data.
    static XEventDispatcher& staticDispatcher();

    XScreen();

    /// `xmlFile` lies in the UI's working directory.
    void load(std::string_view xmlFile);

    /// Makes the screen modal: what misses its elements reaches nothing beneath. It works once, and before `load`.
    void block();
    void unblock();

    virtual void close();
    bool isClosed() const { return mClosed; }

    /// Closed, or held by a screen that is: a popup goes with the screen that holds it.
    bool isGoing() const;

    /// Whether `block` has made it modal.
    bool isBlocking() const { return mBlocker && mBlocker->parent() == this; }

    /// Passes an action of one of its buttons on to `onButtonClick`. An element that the handler looks for in vain is
    /// missing from the layout, and so ends the game with a message that names it.
    void click(XButton& button);

    /// Here, the button named "uiBtClose" closes the screen.
    virtual void onButtonClick(XButton& button);
    virtual void onTextInputChange(XTextInput&) {}

    /// The menu button or the Back key, for the newest screen alone. One that answers stops the event; else it goes on
    /// to whoever listens beneath the screens.
    virtual void onMenuButton(XEvent&) {}

    /// Appends the elements that the arrow keys can reach, in drawing order.
    std::vector<XDisplayObject*> getFocusElements(std::vector<XDisplayObject*> elements = {});

    /// As any object's call, but an element that the reply's callback looks for in vain ends the game with a message
    /// that names the layout, as `click` does.
    Ref<Request> call(std::string_view functionName, const nlohmann::ordered_json& params,
                      const RequestCallback& responseCB = nullptr, std::any additionalData = {}) override;
    using XLibrary::call;

protected:
    /// Makes a transition's animation.
    using TransitionClass = Ref<XAnimation> (*)();

    /// The elements exist from here on. A `std::runtime_error` thrown here, for an element that the layout lacks, ends
    /// the game with a message that names the layout.
    virtual void onLoadComplete() { dispatchSimpleXEvent(SCREEN_LOADED); }
    virtual void onInAnimationComplete() {}

    void onAddedToParent() override;
    void onRemoveFromParent() override;
    void onDispose() override;

    /// Null for a screen that comes, or goes, at once.
    TransitionClass mDefaultInTransitionClass;
    TransitionClass mDefaultOutTransitionClass;

private:
    class GuardedReply;

    void onLibraryLoaded();
    void readScreen(const XmlNode& xml);
    void onOutAnimationComplete();

    bool mClosed = false;
    Ref<XDisplayObject> mBlocker;
    std::vector<Ref<GuardedReply>> mGuardedReplies; // of the requests still on their way
};

} // namespace tobrik
