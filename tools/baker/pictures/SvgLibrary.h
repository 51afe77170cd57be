#pragma once

#include "baker/pictures/Picture.h"

#include <map>
#include <set>

namespace tobrik::baker {

/// Reads SVG sources, each file once, and makes pictures that stand alone: a reference such as
/// `href="../parts/hero.svg#hero-body"` brings that file's `<defs>` into the picture.
class SvgLibrary final {
public:
    Picture load(const fs::path& file);

private:
    struct Reference {
        fs::path file; // empty if any file of the picture may define it
        std::string id;
    };

    struct Source {
        fs::path file;
        std::string text; // without comments, and with the file names taken out of its references
        Picture::Attributes rootAttributes;
        std::set<std::string> ids;
        std::vector<Reference> references;
    };

    const Source& read(const fs::path& file);
    static void localiseReferences(Source& source, std::string_view opening);
    void collect(const Source& source, std::vector<const Source*>& sources);
    static void checkReferences(const std::vector<const Source*>& sources);

    std::map<fs::path, Source> mSources;
};

} // namespace tobrik::baker
