#include "platform/sdl/FailureBox.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tobrik::platform {
namespace {

constexpr const char* TITLE = "Tobrik";
constexpr std::size_t COLUMNS = 80; // characters: some 560 pixels in the box's font
constexpr std::array ENDING_SIGNALS{SIGINT, SIGTERM};

/// The game's process while it shows the box, else 0.
std::atomic<pid_t> sShowingBox = 0;

/// The byte at which the character of this index starts, or the length of the text if it has no more.
std::size_t byteOfCharacter(std::string_view text, std::size_t index) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (startsCharacter && index-- == 0) {
            return at;
        }
    }
    return text.size();
}

/// The line broken into lines of at most `columns` characters: at spaces where it can be, within a word where it must.
std::string wrapLine(std::string_view line, std::size_t columns) {
    std::string wrapped;
    while (byteOfCharacter(line, columns) < line.size()) {
        const std::size_t end = byteOfCharacter(line, columns);
        const std::size_t space = line.rfind(' ', end);
        const bool breaksWord = space == line.npos || space == 0;
        wrapped.append(line.substr(0, breaksWord ? end : space)).append("\n");
        line.remove_prefix(breaksWord ? end : space + 1);
    }
    return wrapped.append(line);
}

/// Runs in each process that the game forks. SDL shows the box from one of its own, which must not outlive the game.
void tieToGame() {
    const pid_t game = sShowingBox;
    if (game == 0) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) {
        // The game ended before the kernel was asked to tell.
        _exit(EXIT_FAILURE);
    }
}

/// For as long as it lives, SIGINT and SIGTERM end the game at once, where SDL would only queue a request to end that
/// nobody reads while the box is up; unless the game was started to ignore them.
class EndingAtOnce final {
public:
    EndingAtOnce() {
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
            sigaction(ENDING_SIGNALS[i], nullptr, &mFormer[i]);
            if (mFormer[i].sa_handler != SIG_IGN) {
                std::signal(ENDING_SIGNALS[i], SIG_DFL);
            }
        }
    }
    EndingAtOnce(const EndingAtOnce&) = delete;
    EndingAtOnce& operator=(const EndingAtOnce&) = delete;

    ~EndingAtOnce() {
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
            sigaction(ENDING_SIGNALS[i], &mFormer[i], nullptr);
        }
    }

private:
    std::array<struct sigaction, ENDING_SIGNALS.size()> mFormer{};
};

} // namespace

void showFailureBox(const std::string& message, SDL_Window* window) {
    [[maybe_unused]] static const int TIED = pthread_atfork(nullptr, nullptr, tieToGame);
    const EndingAtOnce ending;
    sShowingBox = getpid();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITLE, wrapLines(message, COLUMNS).c_str(), window);
    sShowingBox = 0;
}

std::string wrapLines(std::string_view text, std::size_t columns) {
    std::string wrapped = wrapLine(text.substr(0, text.find('\n')), columns);
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        text.remove_prefix(end + 1);
        wrapped.append("\n").append(wrapLine(text.substr(0, text.find('\n')), columns));
    }
    return wrapped;
}

} // namespace tobrik::platform
