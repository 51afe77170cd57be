/*
 * Runs the external sound programs, one after another, in a private scratch folder. Sounds travel
 * as raw float files: a Wave is written out, a program transforms it, and the result is read back
 * into memory. Calls reuse the same file names, so two calls on one Studio must not overlap, even
 * though its methods are const.
 */
#include "baker/sound/Studio.h"

#include <fmt/format.h>
#include <glib.h>

#include <memory>
#include <system_error>

namespace tobrik::baker {

namespace {

const std::string RATE = std::to_string(Wave::RATE);
const std::string CHANNELS = std::to_string(Wave::CHANNELS);

std::runtime_error complaint(std::string_view program, std::string_view printed) {
    return std::runtime_error(fmt::format("{} says:\n{}", program, printed));
}

/// Takes over a text that GLib allocated.
std::string adopt(char* text) {
    const std::unique_ptr<char, decltype(&g_free)> owner(text, g_free);
    return text ? text : "";
}

} // namespace

// mkdtemp replaces the Xs in place, so the pattern must be a string that can be written to.
Studio::Studio() {
    std::string pattern = fs::temp_directory_path() / "tobrik-studio-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
    }
    mFolder = pattern;
}

// Passing an error code keeps remove_all from reporting a failure by throwing, which would end the
// program in a destructor.
Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
}

Wave Studio::perform(const std::string& score, const fs::path& instrumentBank) const {
    writeFile(mFolder / "score.abc", score);
    const std::string printed = run({"abc2midi", "score.abc", "-o", "score.mid"});
    // abc2midi prints messages even when all is well, so its output is searched for complaints
    // instead of having to be empty.
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
        throw complaint("abc2midi", printed);
    }
    // The programs run inside the scratch folder, so a relative instrumentBank would be looked up
    // there; it must be absolute. The empty configuration file keeps a user's own settings out of
    // the result. Rate and sample type must match what Wave expects, as the raw file does not
    // state them.
    run({"fluidsynth", "-niq",
         "-f",         "/dev/null",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.reverb.room-size=0.6",
         "-o",         "synth.reverb.damp=0.4",
         "-o",         "synth.reverb.width=1",
         "--chorus=0", "-r",
         RATE,         "-T",
         "raw",        "-O",
         "float",      "-F",
         "score.raw",  instrumentBank,
         "score.mid"});
    return Wave(readFile(mFolder / "score.raw"));
}

// With -n SoX reads no input, so the first effect has to generate the sound.
Wave Studio::synthesise(const Recipe::Words& effects) const {
    return runSox("-n", effects);
}

Wave Studio::apply(const Wave& wave, const Recipe::Words& effects) const {
    writeFile(mFolder / "in.f32", wave.toRaw());
    return runSox("in.f32", effects);
}

Bytes Studio::toMp3(const Wave& wave) const {
    writeFile(mFolder / "in.f32", wave.toRaw());
    runSilently({"sox", "-R", "-r", RATE, "-c", CHANNELS, "in.f32", "-b", "24", "out.wav"});
    runSilently({"lame", "--quiet", "--noreplaygain", "-V", "2", "out.wav", "out.mp3"});
    return readFile(mFolder / "out.mp3");
}

// Raw files have no header, so rate and channels are given for the input, and again for the
// output, whatever the effects do in between.
Wave Studio::runSox(const std::string& input, const Recipe::Words& effects) const {
    // -R makes noise the same in every bake.
    Recipe::Words command = {"sox", "-R", "-r", RATE, "-c", CHANNELS, input, "-r", RATE, "-c", CHANNELS, "out.f32"};
    command.insert(command.end(), effects.begin(), effects.end());
    runSilently(command);
    return Wave(readFile(mFolder / "out.f32"));
}

// Takes a copy because GLib wants writable strings. The arguments point into its words, so the
// command must not change until the program has ended.
std::string Studio::run(Recipe::Words command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(mFolder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &status, nullptr)) {
        throw std::runtime_error(fmt::format("cannot start {}; scripts/setup installs it", command.front()));
    }
    const std::string printed = adopt(output) + adopt(errors);
    // This is the raw wait status, so it is nonzero both for a failing exit code and for a program
    // killed by a signal.
    if (status != 0) {
        throw complaint(command.front(), printed);
    }
    return printed;
}

void Studio::runSilently(const Recipe::Words& command) const {
    if (const std::string printed = run(command); !printed.empty()) {
        throw complaint(command.front(), printed);
    }
}

} // namespace tobrik::baker
