/*
 * Forms the root of the UI's tree and brings input to its elements. A touch is converted from
 * pixels to UI units, given to the frontmost element under it and then announced to listeners.
 * Arrow keys move the focus among the elements of the newest screen, and releasing Enter triggers
 * the focused one. Conversions rest on the scale that `calcBounds` derives from the stage, so it
 * must be current before they are made.
 */
#include "system/ui/XUIManager.h"

#include "platform/Stage.h"
#include "system/clock/ClockManager.h"
#include "system/gfx/RenderManager.h"
#include "system/input/InputManager.h"
#include "system/ui/XScreen.h"
#include "system/ui/rendering/XUIRenderer.h"
#include "system/utils/Utils.h"

#include <ranges>

namespace tobrik {
namespace {

constexpr double MAX_FOCUS_DISTANCE = 1'000'000; // UI units

// Cosines of the angle between an arrow's direction and the way to an element.
constexpr double AHEAD = 0.3;
// In angles, `AHEAD` admits about 72 degrees to either side of the arrow, and this one about 26
// degrees around the opposite direction.
constexpr double STRAIGHT_BEHIND = -0.9;

/// The nearest candidate ahead, favouring those that lie straight; failing that, the farthest one straight behind.
XDisplayObject* nextInDirection(const std::vector<XDisplayObject*>& candidates, Point origin, Point direction) {
    XDisplayObject* best = nullptr;
    XDisplayObject* far = nullptr;
    double bestDistance = MAX_FOCUS_DISTANCE;
    double farDistance = 0;
    for (XDisplayObject* candidate : candidates) {
        const Point center = candidate->canvasBounds().center();
        const Point way{center.x - origin.x, center.y - origin.y};
        const double distance = way.length();
        // Skips the focused element itself, whose centre is the origin, and avoids a division by
        // zero below.
        if (distance == 0) {
            continue;
        }
        const double dot = (direction.x * way.x + direction.y * way.y) / distance;
        // The cosine shortens the distance that a newcomer has to beat. Against a best at 100, one
        // at 80 wins with a cosine of 0.9, as 80 is below 90, but loses with 0.6, as it is not
        // below 60.
        if (dot > AHEAD && distance < bestDistance * dot) {
            best = candidate;
            bestDistance = distance;
        }
        // Lets the focus wrap around: at the right end of a row, the right arrow goes to the
        // element farthest left.
        if (dot < STRAIGHT_BEHIND && distance * -dot > farDistance) {
            far = candidate;
            farDistance = distance;
        }
    }
    return best ? best : far;
}

// Takes the point into the element's own space, so that a scaled or rotated element can be tested
// as a plain rectangle. The right and bottom edges do not belong to it, so neighbours that share
// an edge are not both hit.
bool covers(XDisplayObject& element, int x, int y) {
    const Rectangle area = element.localBounds();
    const V3D local = V3D{double(x), double(y)}.multiplyMatrix(M3D(element.getGlobalTransform()).invert());
    return local.x >= area.left() && local.x < area.right() && local.y >= area.top() && local.y < area.bottom();
}

} // namespace

XUIManager::XUIManager() {
    setContext(this);
    // The manager is never a hit itself, so a touch that misses all elements yields null and is
    // announced as outside.
    setClickable(false);
    setName("XUI");
    ClockManager::getInstance().addClockObject(this);
}

void XUIManager::init() {
    InputManager& input = InputManager::getInstance();
    for (const EventType type :
         {InputManager::TOUCH_EVENT, InputManager::TOUCH_MOVE_EVENT, InputManager::TOUCH_FINISHED_EVENT}) {
        registerXEventListener(input, type, {this, &XUIManager::onTouch});
    }
    registerXEventListener(input, InputManager::KEY_DOWN, {this, &XUIManager::onKeyDown});
    registerXEventListener(input, InputManager::KEY_UP, {this, &XUIManager::onKeyUp});
    registerXEventListener(input, InputManager::KEYS_RELEASED, {this, &XUIManager::onKeysReleased});
    registerEventListener(Utils::stage(), platform::Stage::RESIZE, {this, &XUIManager::onResize});
    invalidate();
    setWorkingDirectory("ui/");
    start();
    RenderManager::getInstance().addRenderChild(this);
}

void XUIManager::draw() {
    XUIRenderer::setUpState();
    RenderManager::getInstance().setTexture(0, nullptr, true);
    XLibrary::draw();
    RenderManager::getInstance().setTexture(0, nullptr, true);
    XUIRenderer::unbind();
}

double XUIManager::scale() {
    // Called for its effect: if the bounds are stale, `calcBounds` runs and sets `mUIScale` as
    // well.
    bounds();
    return mUIScale;
}

// Rounds outwards to whole pixels, with at least one to spare at the right and bottom. At a scale
// of 1.5, a left of 10 and a right of 20.2 become 15 and 32, and so a width of 17.
void XUIManager::scaleRectangleToScreen(Rectangle& rect) {
    const double factor = scale();
    const double left = std::floor(rect.left() * factor);
    const double top = std::floor(rect.top() * factor);
    rect = {left, top, std::ceil(rect.right() * factor + 1) - left, std::ceil(rect.bottom() * factor + 1) - top};
}

// One side keeps its target size and the other grows to the stage's proportions: a stage wider
// than the target gets more width, any other gets more height. The scale is in pixels per UI unit,
// so 2000 pixels across 1000 units give 2.
void XUIManager::calcBounds() {
    const double stageWidth = Utils::stage().stageWidth();
    const double stageHeight = Utils::stage().stageHeight();
    mBounds = {0, 0, TARGET_WIDTH, TARGET_HEIGHT};
    if (stageWidth / stageHeight > TARGET_ASPECT_RATIO) {
        mBounds.width = std::trunc(TARGET_HEIGHT * stageWidth / stageHeight);
    } else {
        mBounds.height = std::trunc(TARGET_WIDTH * stageHeight / stageWidth);
    }
    mUIScale = stageWidth / mBounds.width;
}

void XUIManager::onResize() {
    invalidate();
    // Brought up to date before the event, since listeners such as `XTextInput::placeField`
    // convert with the new scale at once.
    bounds();
    dispatchSimpleXEvent(RESIZE);
}

void XUIManager::pushFocusScreen(XScreen& screen) {
    // A screen that is added again moves to the end, as the newest, instead of being listed twice.
    removeFocusScreen(screen);
    mFocusScreens.emplace_back(&screen);
}

void XUIManager::removeFocusScreen(const XScreen& screen) {
    // Also sweeps out entries whose screen no longer exists.
    std::erase_if(mFocusScreens, [&](const Weak<XScreen>& other) { return !other || other == &screen; });
}

XScreen* XUIManager::getFocusScreen() const {
    return mFocusScreens.empty() ? nullptr : mFocusScreens.back().get();
}

void XUIManager::setFocusElement(XDisplayObject* element) {
    if (mFocusElement == element) {
        return;
    }
    if (mFocusElement) {
        // `lock` holds the element for the length of the call, even if its handler lets go of the
        // last other reference.
        mFocusElement.lock()->onFocusLost();
    }
    mFocusElement = element;
    if (element) {
        element->onFocus();
    }
}

void XUIManager::forget(const XDisplayObject& element) {
    if (mFocusElement == &element) {
        // The focus is given up with the usual `onFocusLost`, whereas the element under the
        // pointer is dropped without a move-out event.
        setFocusElement(nullptr);
    }
    if (mMouseOverElement == &element) {
        mMouseOverElement = nullptr;
    }
}

// Searches the children from last to first, as later ones are drawn on top, and the element itself
// after them. If it is hidden, disabled or closed to clicks on its children, its whole branch is
// passed over, itself included. Children are searched even where they reach beyond their parent.
XDisplayObject* XUIManager::findInBounds(XDisplayObject& element, int uiMouseX, int uiMouseY) {
    if (!element.visible() || !element.enabled() || !element.clickableChildren()) {
        return nullptr;
    }
    for (const auto& child : element.getChildren() | std::views::reverse) {
        if (XDisplayObject* hit = findInBounds(*child, uiMouseX, uiMouseY)) {
            return hit;
        }
    }
    return element.clickable() && covers(element, uiMouseX, uiMouseY) ? &element : nullptr;
}

void XUIManager::onTouch(InputEvent& event) {
    const EventType type = event.getType();
    const bool mouseDown = event.getButtonDown();
    const int x = toInt(event.getX() / scale());
    const int y = toInt(event.getY() / scale());
    // The reference keeps the element alive through the calls below, any of which may dispose it.
    const Ref<XDisplayObject> hit = findInBounds(*this, x, y);

    // Remembered before anybody is called, so that an element which the touch disposes is forgotten again.
    const Ref<XDisplayObject> left = std::exchange(mMouseOverElement, hit).lock();
    if (left && left != hit) {
        left->onTouchAction(InputManager::TOUCH_MOVE_OUT_EVENT, *left, x, y, mouseDown);
    }
    if (hit) {
        hit->onTouchAction(type, *hit, x, y, mouseDown);
    }
    if (type == InputManager::TOUCH_EVENT) {
        // Sent after the element has handled the touch, and also for a miss, with null as its
        // data.
        dispatchSimpleXEvent(TOUCH_OBJECT, hit.get());
    }
    if (!hit) {
        announceOutside(type, x, y, mouseDown);
    }
}

void XUIManager::announceOutside(EventType inputType, int x, int y, bool mouseDown) {
    if (inputType == InputManager::TOUCH_EVENT) {
        mXUIMouseEvent.setType(TOUCH_OUTSIDE);
    } else if (inputType == InputManager::TOUCH_FINISHED_EVENT) {
        mXUIMouseEvent.setType(TOUCH_FINISHED_OUTSIDE);
    } else {
        mXUIMouseEvent.setType(TOUCH_MOVE_OUTSIDE);
    }
    // The same event object serves each announcement, so its contents hold only until the next
    // one.
    mXUIMouseEvent.setTo(x, y, mouseDown);
    dispatchXEvent(mXUIMouseEvent);
}

void XUIManager::onKeyDown(KeyEvent& event) {
    // Any key takes the lock, not just an arrow, so holding a key down moves the focus by one step
    // at most.
    if (std::exchange(mLocked, true)) {
        return;
    }
    switch (event.getKeyCode()) {
    case Keyboard::LEFT: selectElement({-1, 0}); break;
    case Keyboard::UP: selectElement({0, -1}); break;
    case Keyboard::RIGHT: selectElement({1, 0}); break;
    case Keyboard::DOWN: selectElement({0, 1}); break;
    default: break;
    }
}

void XUIManager::onKeyUp(KeyEvent& event) {
    const Ref<XDisplayObject> focused = mFocusElement.lock();
    // While something on the stage has the focus, such as an open native text field, Enter belongs
    // to that. The reference in `focused` outlasts an `onAction` that disposes the element.
    if (event.getKeyCode() == Keyboard::ENTER && focused && !Utils::stage().focus() && answersEnter(*focused)) {
        focused->onAction();
    }
}

// The focus may have stayed on an element beneath a newer screen, or on one since hidden or
// disabled. Only what the arrow keys could reach now, on a screen that is shown and not closing,
// gets an answer.
bool XUIManager::answersEnter(const XDisplayObject& element) const {
    XScreen* const screen = getFocusScreen();
    if (!screen || !screen->isShown() || screen->isGoing()) {
        return false;
    }
    return std::ranges::count(screen->getFocusElements(), &element) > 0;
}

void XUIManager::selectElement(Point direction) {
    if (XScreen* screen = getFocusScreen()) {
        // Without a focused element the search starts from a default `Point`.
        const Point origin = mFocusElement ? mFocusElement->canvasBounds().center() : Point();
        if (XDisplayObject* next = nextInDirection(screen->getFocusElements(), origin, direction)) {
            next->setFocus();
        }
    }
}

} // namespace tobrik
