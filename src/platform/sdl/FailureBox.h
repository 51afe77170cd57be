#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct SDL_Window;

namespace tobrik::platform {

/// Shows an error box over the window and waits until the player closes it. Meanwhile SIGINT and SIGTERM end the game
/// at once, and the box, which SDL shows from a process of its own, goes with the game however the game ends.
void showFailureBox(const std::string& message, SDL_Window* window);

/// Each line of the text broken into lines of at most `columns` characters: at spaces where it can be, within a word
/// where it must.
std::string wrapLines(std::string_view text, std::size_t columns);

} // namespace tobrik::platform
