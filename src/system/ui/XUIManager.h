#pragma once

#include "platform/base/Singleton.h"
#include "system/clock/IClockObject.h"
#include "system/gfx/IRenderObject.h"
#include "system/ui/XLibrary.h"
#include "system/ui/events/XUITouchEvent.h"

namespace tobrik {

class InputEvent;
class KeyEvent;

/// The root of the UI tree, where it meets the frame loop and the input. Its bounds are the canvas: 2048 by 1536 UI
/// units, made wider or higher to the shape of the stage.
class XUIManager final : public XLibrary, public IRenderObject, public IClockObject {
public:
    static constexpr int TARGET_WIDTH = 2048;
    static constexpr int TARGET_HEIGHT = 1536;
    static constexpr double TARGET_ASPECT_RATIO = static_cast<double>(TARGET_WIDTH) / TARGET_HEIGHT;

    static constexpr EventType RESIZE = "XUIResize";
    static constexpr EventType UI_READY = "uiReady";

    /// A touch that hit nothing is sent as an `XUITouchEvent` of one of these types.
    static constexpr EventType TOUCH_OUTSIDE = "clickOutside";
    static constexpr EventType TOUCH_FINISHED_OUTSIDE = "upOutside";
    static constexpr EventType TOUCH_MOVE_OUTSIDE = "moveOutside";

    /// Sent when a touch begins. Its data is the `XDisplayObject*` that was hit, which may be null.
    static constexpr EventType TOUCH_OBJECT = "touchObject";

    static XUIManager& getInstance() { return Singleton<XUIManager>::get(); }

    XUIManager();

    /// Starts to listen and to draw. The GPU context must be ready.
    void init();

    /// Announces `UI_READY`. `init` calls it.
    void start() { dispatchSimpleXEvent(UI_READY); }

    void update(double delta) override { XLibrary::update(delta); }
    void draw() override;

    /// Pixels for each UI unit.
    double scale();

    /// Turns UI units into the whole pixels that cover them.
    void scaleRectangleToScreen(Rectangle& rect);

    /// The folder of the layouts.
    const std::string& getWorkingDirectory() const { return mWorkingDirectory; }
    void setWorkingDirectory(std::string_view directory) { mWorkingDirectory = directory; }

    /// The keys work on the screen that was pushed last.
    void pushFocusScreen(XScreen& screen);
    void removeFocusScreen(const XScreen& screen);
    XScreen* getFocusScreen() const;
    /// The oldest first.
    const std::vector<Weak<XScreen>>& getFocusScreens() const { return mFocusScreens; }

    XDisplayObject* getFocusElement() const { return mFocusElement.get(); }
    void setFocusElement(XDisplayObject* element);

    /// The topmost element of a subtree that a touch at this point of the canvas hits, or null.
    static XDisplayObject* findInBounds(XDisplayObject& element, int uiMouseX, int uiMouseY);

    /// The element stops being the focused or the hovered one.
    void forget(const XDisplayObject& element);

private:
    void calcBounds() override;
    void onResize();

    void onTouch(InputEvent& event);
    void announceOutside(EventType inputType, int x, int y, bool mouseDown);

    void onKeyDown(KeyEvent& event);
    void onKeyUp(KeyEvent& event);
    void onKeysReleased() { mLocked = false; }
    void selectElement(Point direction);
    bool answersEnter(const XDisplayObject& element) const;

    Weak<XDisplayObject> mMouseOverElement;
    std::string mWorkingDirectory;
    double mUIScale = 1;
    Weak<XDisplayObject> mFocusElement;
    bool mLocked = false; // a key has gone down since all were last up
    XUITouchEvent mXUIMouseEvent{TOUCH_OUTSIDE};
    std::vector<Weak<XScreen>> mFocusScreens;
};

} // namespace tobrik
