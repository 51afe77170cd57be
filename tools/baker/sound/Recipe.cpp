/*
 * Parses the lines that say how a sound is made, from a recipe or from the marked lines of a
 * score. Each line is dispatched on its first word, and its reader returns false if it cannot make
 * sense of the rest, which becomes an error quoting the line.
 */
#include "baker/sound/Recipe.h"

#include <fmt/format.h>

#include <iterator>
#include <regex>
#include <sstream>

namespace tobrik::baker {

namespace {

constexpr std::string_view SCORE_PREFIX = "%%bake ";

// Reading numbers until one fails leaves the stream in a failed state, which must be cleared
// before the words can be read.
Recipe::Words remainingWords(std::istream& line) {
    line.clear();
    return {std::istream_iterator<std::string>(line), {}};
}

// Q:1/4=120 gives 0.5 seconds. The note length before the equals sign is not used, and a tempo of
// 0 does not match, so nothing is divided by it.
double secondsPerBeat(const std::string& score) {
    std::smatch tempo;
    if (!std::regex_search(score, tempo, std::regex(R"(\nQ: *\d+/\d+=([1-9]\d*))"))) {
        throw std::runtime_error("a loop in beats needs a tempo such as Q:1/4=120");
    }
    return 60 / std::stod(tempo[1]);
}

// At that tempo "loop 16 beats" is 8 seconds. A length that cannot be read stays 0 and is refused.
bool readLoop(Recipe& recipe, std::istream& line) {
    double length = 0;
    std::string unit;
    line >> length >> unit;
    recipe.loopLength = length * (unit == "beats" ? secondsPerBeat(recipe.score) : 1);
    return length > 0 && (unit == "beats" || unit == "seconds");
}

// "at 0 0.5 synth 0.2 sine 440" starts the same sound at 0 and at 0.5 seconds; the first word that
// is no number begins the effects.
bool readLayer(Recipe& recipe, std::istream& line) {
    Recipe::Layer& layer = recipe.layers.emplace_back();
    for (double start = 0; line >> start;) {
        if (start < 0) {
            return false;
        }
        layer.starts.push_back(start);
    }
    layer.effects = remainingWords(line);
    // Without a length, SoX would go on until the disk is full.
    return !layer.starts.empty() && layer.effects.size() > 1 && layer.effects[0] == "synth" &&
           std::atof(layer.effects[1].c_str()) > 0;
}

bool readLine(Recipe& recipe, const std::string& text) {
    std::istringstream line(text);
    std::string keyword;
    if (!(line >> keyword) || keyword.starts_with('#')) {
        return true;
    }
    if (keyword == "mix") {
        std::ranges::copy(remainingWords(line), std::back_inserter(recipe.mixEffects));
        return true;
    }
    return (keyword == "loudness" && line >> recipe.loudness) || (keyword == "loop" && readLoop(recipe, line)) ||
           (keyword == "at" && readLayer(recipe, line));
}

} // namespace

Recipe Recipe::parse(const std::string& text, bool isScore) {
    Recipe recipe;
    // Must be set before the lines are read, as a loop in beats looks up its tempo here.
    recipe.score = isScore ? text : "";
    const std::string_view prefix = isScore ? SCORE_PREFIX : "";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix) && !readLine(recipe, line.substr(prefix.size()))) {
            throw std::runtime_error(fmt::format("cannot follow the line \"{}\"", line));
        }
    }
    // The default is 0, so this also catches a missing loudness line.
    if (recipe.loudness >= 0) {
        throw std::runtime_error("needs a loudness below 0");
    }
    return recipe;
}

} // namespace tobrik::baker
