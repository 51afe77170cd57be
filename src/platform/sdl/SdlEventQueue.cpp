/*
 * Empties SDL's queue into the stage, with a quit request going to the application instead, and
 * puts the main loop to sleep between frames.
 */
#include "platform/sdl/SdlEventQueue.h"

#include "platform/Application.h"
#include "platform/sdl/SdlStage.h"

#include <SDL.h>

#include <thread>

namespace tobrik::platform {

SdlEventQueue::SdlEventQueue() : mEvents(SDL_INIT_EVENTS) {}

void SdlEventQueue::deliver(SdlStage& stage, Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            application.exit();
        } else {
            stage.handle(event);
        }
    }
    // Runs after each drain, even an empty one, so a change that came without an event is noticed
    // too.
    stage.followWindow();
}

void SdlEventQueue::waitUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    // SDL waits in whole milliseconds and may overshoot by one, so the last stretch is slept off exactly.
    const milliseconds coarse = floor<milliseconds>(deadline - steady_clock::now()) - 1ms;
    // The null event leaves what arrived in the queue for `deliver`. With 5.4 ms left, `coarse` is
    // 4; with 0.9 ms left it is -1, which SDL would take as a wait without end.
    if (coarse <= 0ms || !SDL_WaitEventTimeout(nullptr, static_cast<int>(coarse.count()))) {
        std::this_thread::sleep_until(deadline);
    }
}

void SdlEventQueue::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

} // namespace tobrik::platform
