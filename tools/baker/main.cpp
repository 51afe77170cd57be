/*
 * Checks the command line, plans the outputs for sounds, pictures, font and all other assets on
 * one Bake, then runs it with a cache folder and the data folder. Exceptions that reach main are
 * printed and end in a failure code, as does a run that returns false.
 */
#include "baker/Bake.h"
#include "baker/Xml.h"
#include "baker/font/BitmapFont.h"
#include "baker/pictures/Pictures.h"
#include "baker/sound/Sounds.h"

#include <fmt/format.h>

#include <cstdlib>

namespace tobrik::baker {
namespace {

/// Texts and layouts go into the data folder as they are. The game balance does not: it is compiled in.
void planCopies(Bake& bake, const fs::path& assets) {
    const std::set<fs::path> notCopied = {"config", "pictures", "sound"};
    for (const fs::path& file : listFiles(assets)) {
        const fs::path path = file.lexically_relative(assets);
        // Only the topmost folder counts: a file in layouts/sound is still copied.
        if (notCopied.contains(*path.begin())) {
            continue;
        }
        // Captures the loop's variables by reference, so it must be called before this pass of the
        // loop ends.
        bake.plan(file, [&] {
            const Bytes content = readFile(file);
            if (file.extension() == ".xml") {
                // Parsed only as a check: the result is dropped and the bytes go out unchanged.
                parseXml(file, content);
            }
            return std::vector{readyOutput(path, content)};
        });
    }
}

bool bakeAll(const fs::path& assets, const fs::path& dataFolder, const fs::path& cacheFolder) {
    if (!fs::is_directory(assets)) {
        throw SourceError(assets, "no such folder");
    }
    Bake bake;
    planSounds(bake, assets / "sound", TOBRIK_INSTRUMENTS); // first, because a tune is the longest job
    planPictures(bake, assets / "pictures");
    bake.plan(TOBRIK_FONT, [] { return fontOutputs(TOBRIK_FONT); });
    planCopies(bake, assets);
    return bake.run(Cache(cacheFolder), dataFolder);
}

} // namespace
} // namespace tobrik::baker

int main(int argc, char** argv) {
    // The program's own name counts too, so four means three arguments.
    if (argc != 4) {
        fmt::print(stderr, "Usage: baker ASSETS DATA CACHE\n"
                           "Bakes the folder ASSETS into the folder DATA, and removes everything else from DATA.\n"
                           "The environment variable TOBRIK_BAKE_CACHE overrides the folder CACHE.\n");
        return EXIT_FAILURE;
    }
    const char* sharedCache = std::getenv("TOBRIK_BAKE_CACHE");
    try {
        // A variable that is set but empty counts as unset.
        const char* cache = sharedCache && *sharedCache ? sharedCache : argv[3];
        return tobrik::baker::bakeAll(argv[1], argv[2], cache) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
