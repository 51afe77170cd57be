/*
 * A start that succeeded is matched by one SDL_QuitSubSystem, and SDL_Quit follows once no
 * subsystem is left running.
 */
#include "platform/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace tobrik::platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : mFlags(flags), mIsRunning(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (mIsRunning) {
        SDL_QuitSubSystem(mFlags);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

} // namespace tobrik::platform
