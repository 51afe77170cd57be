#pragma once

#include "platform/Stage.h"
#include "platform/base/Rectangle.h"

#include <array>
#include <optional>

union SDL_Event;

namespace tobrik::platform {

class SdlWindow;

/// Turns mouse and fingers into the kind of event that the input mode asks for. In touch mode the mouse is one more
/// finger, so that it keeps working on a laptop with a touch screen; in mouse mode the first finger is the mouse.
class SdlPointers final {
public:
    static constexpr int MAX_TOUCH_POINTS = 10;

    SdlPointers(Stage& stage, const SdlWindow& window) : mStage(stage), mWindow(window) {}

    void setInputMode(Stage::InputMode mode) { mMode = mode; }
    void setMapTouchToMouse(bool map) { mMapTouchToMouse = map; }

    /// Ignores events of other kinds.
    void handle(const SDL_Event& event);
    void releaseAll();

private:
    /// A finger on the screen, or the mouse while its button is down.
    struct Contact {
        std::int64_t id;
        Point position;
        bool actsAsMouse;
    };

    void handleFinger(const SDL_Event& event);
    Point toStage(int x, int y) const;
    int slotOf(std::int64_t id) const;
    bool isButtonDown() const;

    void press(std::int64_t id, Point position);
    void move(std::int64_t id, Point position);
    void release(std::int64_t id, Point position);
    void sendTouch(EventType type, int slot, Point position);
    void sendMouse(EventType type, Point position, int wheelLines = 0);

    Stage& mStage;
    const SdlWindow& mWindow;
    Stage::InputMode mMode = Stage::InputMode::MOUSE;
    bool mMapTouchToMouse = true;
    std::array<std::optional<Contact>, MAX_TOUCH_POINTS> mContacts; // by touch point id
    std::optional<Point> mMousePosition;
};

} // namespace tobrik::platform
