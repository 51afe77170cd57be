#include "system/ui/XScreen.h"

#include "system/basic/DisposeManager.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XUIManager.h"
#include "system/ui/animation/XAnimations.h"

namespace tobrik {
namespace {

// Twice the screen's size, so that it covers the canvas even at the half size from which the screen fades in.
constexpr std::string_view BLOCKER_XML =
    R"(<element name="clickBlocker" width="200%" height="200%" halign="center" valign="center"/>)";

class ScreenEvents final : public XEventDispatcher {};

template <class Animation>
Ref<XAnimation> makeTransition() {
    return make<Animation>();
}

void collectFocusable(XDisplayObject& element, std::vector<XDisplayObject*>& found) {
    if (element.isFocusable()) {
        found.push_back(&element);
    }
    for (const auto& child : element.getChildren()) {
        if (child->visible() && child->enabled()) {
            collectFocusable(*child, found);
        }
    }
}

} // namespace

XEventDispatcher& XScreen::staticDispatcher() {
    return Singleton<ScreenEvents>::get();
}

XScreen::XScreen()
    : mDefaultInTransitionClass(makeTransition<XFadeInAnimation>),
      mDefaultOutTransitionClass(makeTransition<XFadeOutAnimation>) {
    setContext(this);
    setClickable(false);
    setName("screen");

    // Until its layout says otherwise the screen fills its parent, so that a modal one blocks while it loads.
    setRelativeWidth(1);
    setRelativeHeight(1);
}

void XScreen::load(std::string_view xmlFile) {
    invalidate();
    loadDocument(xmlFile, {this, &XScreen::onLibraryLoaded});
}

void XScreen::onLibraryLoaded() {
    // A layout that lacks what the screen needs is as damaged as one that cannot be read.
    if (!attempt([this] {
            readScreen(document().child("screen"));
            onLoadComplete();
        }) ||
        !isValid()) {
        return;
    }
    if (mDefaultInTransitionClass) {
        playAnimation(mDefaultInTransitionClass(), {this, &XScreen::onInAnimationComplete});
    } else {
        onInAnimationComplete();
    }
}

void XScreen::readScreen(const XmlNode& xml) {
    if (!xml.attribute(ATTRIB_WIDTH.data()).empty()) {
        setRelativeWidth(UNSET);
    }
    if (!xml.attribute(ATTRIB_HEIGHT.data()).empty()) {
        setRelativeHeight(UNSET);
    }

    // A popup that was added while the layout loaded belongs above the layout's elements.
    std::vector<Ref<XDisplayObject>> early(getChildren().begin(), getChildren().end());
    std::erase(early, mBlocker);
    readXML(xml);
    for (const auto& child : early) {
        addChild(child);
    }
    invalidate();
}

void XScreen::block() {
    if (!mBlocker) {
        mBlocker = makeElement(BLOCKER_XML, this);
        addChild(mBlocker);
    }
}

void XScreen::unblock() {
    removeChild(mBlocker.get());
}

void XScreen::close() {
    if (std::exchange(mClosed, true)) {
        return;
    }
    setEnabled(false);
    if (mDefaultOutTransitionClass) {
        playAnimation(mDefaultOutTransitionClass(), {this, &XScreen::onOutAnimationComplete});
    } else {
        DisposeManager::getInstance().add(this);
    }
}

bool XScreen::isGoing() const {
    for (const XScreen* holder = this; holder; holder = holder->getParentScreen()) {
        if (holder->isClosed()) {
            return true;
        }
    }
    return false;
}

void XScreen::onOutAnimationComplete() {
    DisposeManager::getInstance().add(this);
    setAlpha(0);
}

void XScreen::click(XButton& button) {
    attempt([&] { onButtonClick(button); });
}

/// Stands between a request and the callback that a screen gave for it, and passes the reply on inside the screen's
/// guard. It belongs to the screen until the reply has come.
class XScreen::GuardedReply final : public IDisposable {
public:
    GuardedReply(XScreen& screen, const RequestCallback& callback) : mScreen(&screen), mCallback(callback) {}

    void onReply(Request& request) {
        const Ref hold(this);
        if (const Ref<XScreen> screen = mScreen.lock()) {
            std::erase(screen->mGuardedReplies, hold);
            screen->attempt([&] { mCallback.callOnce(request); });
        }
    }

private:
    const Weak<XScreen> mScreen;
    RequestCallback mCallback;
};

Ref<Request> XScreen::call(std::string_view functionName, const Json& params, const RequestCallback& responseCB,
                           std::any additionalData) {
    if (!responseCB) {
        return XLibrary::call(functionName, params, nullptr, std::move(additionalData));
    }
    const auto guard = make<GuardedReply>(*this, responseCB);
    mGuardedReplies.push_back(guard);
    return XLibrary::call(functionName, params, {guard.get(), &GuardedReply::onReply}, std::move(additionalData));
}

void XScreen::onButtonClick(XButton& button) {
    if (button.name() == "uiBtClose") {
        close();
    }
}

std::vector<XDisplayObject*> XScreen::getFocusElements(std::vector<XDisplayObject*> elements) {
    collectFocusable(*this, elements);
    return elements;
}

void XScreen::onAddedToParent() {
    XLibrary::onAddedToParent();
    XUIManager::getInstance().pushFocusScreen(*this);
}

void XScreen::onRemoveFromParent() {
    XLibrary::onRemoveFromParent();
    XUIManager::getInstance().removeFocusScreen(*this);
}

void XScreen::onDispose() {
    dispatchSimpleXEvent(SCREEN_DISPOSED);
    if (ScreenEvents* events = Singleton<ScreenEvents>::find()) {
        events->dispatchSimpleXEvent(SCREEN_DISPOSED, this);
    }
    XLibrary::onDispose();
    mGuardedReplies.clear();
    mBlocker = kill(mBlocker);
}

} // namespace tobrik
