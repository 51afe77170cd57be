#pragma once

#include "baker/Files.h"

namespace tobrik::baker {

/// How one sound is made; docs/data.md has the syntax. A `.recipe` file is nothing but such lines. An `.abc` file is a
/// score, which may carry them as well, each after "%%bake".
struct Recipe {
    using Words = std::vector<std::string>;

    struct Layer {
        std::vector<double> starts; // seconds
        Words effects;              // SoX's, beginning with one that makes a sound
    };

    std::string score;
    std::vector<Layer> layers;
    Words mixEffects;
    double loudness = 0;   // LUFS
    double loopLength = 0; // seconds; 0 for a sound that plays once

    static Recipe parse(const std::string& text, bool isScore);
};

} // namespace tobrik::baker
