#include "baker/sound/Sounds.h"

#include "baker/sound/Studio.h"

#include <fmt/format.h>

namespace tobrik::baker {

namespace {

/// Leaves room for the overshoot that MP3 adds.
constexpr double CEILING = -1.5; // decibels of full scale

/// SoX clips at full scale, so its effects are given a sound whose peak lies well below.
constexpr double WORKING_PEAK = -12; // decibels of full scale

constexpr double SILENCE = -90; // decibels of full scale

/// The ear sums a short sound over about this long.
constexpr double EAR_WINDOW = 0.2; // seconds

/// In LUFS: the power after a filter that weighs frequencies as the ear does (ITU-R BS.1770).
double loudnessOf(const Wave& wave, double windowSeconds, const Studio& studio) {
    constexpr double CALIBRATION = -0.691; // decibels
    return studio.apply(wave, {"highpass", "38", "0.5q", "treble", "4", "1500", "1s"}).power(windowSeconds) +
           CALIBRATION;
}

Wave atWorkingLevel(Wave wave) {
    const double peak = wave.peak();
    if (peak < SILENCE) {
        throw std::runtime_error("makes no sound");
    }
    wave.amplify(WORKING_PEAK - peak);
    return wave;
}

Wave mix(const Recipe& recipe, const fs::path& instrumentBank, const Studio& studio) {
    Wave sum = recipe.score.empty() ? Wave() : atWorkingLevel(studio.perform(recipe.score, instrumentBank));
    for (const Recipe::Layer& layer : recipe.layers) {
        const Wave wave = studio.synthesise(layer.effects);
        for (const double start : layer.starts) {
            sum.add(wave, start);
        }
    }
    return atWorkingLevel(studio.apply(atWorkingLevel(std::move(sum)), recipe.mixEffects));
}

Bytes bakeSound(const Recipe& recipe, const fs::path& instrumentBank) {
    const Studio studio;
    Wave wave = mix(recipe, instrumentBank, studio);
    const bool loops = recipe.loopLength > 0;
    if (loops) {
        wave.foldIntoLoop(recipe.loopLength);
    }
    wave.amplify(recipe.loudness - loudnessOf(wave, loops ? recipe.loopLength : EAR_WINDOW, studio));
    if (const double excess = wave.peak() - CEILING; excess > 0) {
        throw std::runtime_error(fmt::format("would clip: lower its loudness by {:.1f}, or tame its peaks", excess));
    }
    if (!loops) {
        wave.trimSilentEnd();
    }
    return studio.toMp3(wave);
}

Output soundOutput(const fs::path& file, const fs::path& instrumentBank) {
    const bool isScore = file.extension() == ".abc";
    if (!isScore && file.extension() != ".recipe") {
        throw std::runtime_error("is neither an .abc score nor a .recipe");
    }
    const Bytes text = readFile(file);
    const Recipe recipe = Recipe::parse(text, isScore);
    const fs::path folder = file.parent_path().filename() == "effects" ? "embedded" : "sound";
    const Job job{file, Cache::key({text, file.extension().string(), instrumentBank.filename().string()}),
                  [=] { return bakeSound(recipe, instrumentBank); }};
    return {folder / file.filename().replace_extension(".mp3"), {job}};
}

} // namespace

void planSounds(Bake& bake, const fs::path& folder, const fs::path& instrumentBank) {
    for (const fs::path& file : listFiles(folder)) {
        bake.plan(file, [&] { return std::vector{soundOutput(file, instrumentBank)}; });
    }
}

} // namespace tobrik::baker
