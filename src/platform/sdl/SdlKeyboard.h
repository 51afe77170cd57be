#pragma once

#include "platform/events/Event.h"

#include <cstdint>
#include <vector>

struct SDL_KeyboardEvent;

namespace tobrik::platform {

class NativeTextField;
class Stage;

/// Hands each key either to the focused text field or to the stage's listeners. The listeners hear the repeats and the
/// release of exactly those keys whose press they heard, wherever the focus has gone since.
class SdlKeyboard final {
public:
    /// The game's code for one of SDL's; 0 for a key that has none.
    static std::uint32_t keyCodeOf(std::int32_t key);

    explicit SdlKeyboard(Stage& stage);

    void handle(const SDL_KeyboardEvent& event);
    void releaseAll();

private:
    void release(std::int32_t key);
    void typeInto(NativeTextField& field, const SDL_KeyboardEvent& event);
    void send(EventType type, std::int32_t key);

    Stage& mStage;
    std::vector<std::int32_t> mHeldKeys;
};

} // namespace tobrik::platform
