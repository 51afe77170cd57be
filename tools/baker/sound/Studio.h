#pragma once

#include "baker/sound/Recipe.h"
#include "baker/sound/Wave.h"

namespace tobrik::baker {

/// The sound programs (abc2midi, FluidSynth, SoX and LAME), and a scratch folder in which they hand each other files.
/// A warning of theirs counts as an error: it means a bar of the wrong length, or clipping.
class Studio final {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    Wave perform(const std::string& score, const fs::path& instrumentBank) const;
    Wave synthesise(const Recipe::Words& effects) const;
    Wave apply(const Wave& wave, const Recipe::Words& effects) const;

    /// The file's first frame tells a decoder how much of the encoder's padding to drop, so that loops have no gap.
    Bytes toMp3(const Wave& wave) const;

private:
    Wave runSox(const std::string& input, const Recipe::Words& effects) const;

    /// Returns what the program printed.
    std::string run(Recipe::Words command) const;
    void runSilently(const Recipe::Words& command) const;

    fs::path mFolder;
};

} // namespace tobrik::baker
