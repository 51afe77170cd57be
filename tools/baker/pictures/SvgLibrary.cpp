/*
 * Loads SVG files and merges into each picture the definitions it borrows from other files.
 * Reading a file strips its comments, gathers its ids, shortens its references to bare #ids and
 * notes which files they need. Loading then follows those notes from file to file, checks that
 * each noted id is defined somewhere among the files found, and appends their definitions to the
 * picture's text. Files that have been read stay in a map shared by all later loads.
 */
#include "baker/pictures/SvgLibrary.h"

#include "baker/Xml.h"

#include <algorithm>

namespace tobrik::baker {

namespace {

constexpr size_t NOWHERE = std::string::npos;

void collectIds(const tinyxml2::XMLElement& element, std::set<std::string>& ids) {
    if (const char* id = element.Attribute("id")) {
        ids.insert(id);
    }
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        collectIds(*child, ids);
    }
}

/// Rewording a comment then bakes nothing anew, and a comment may show a reference as an example.
std::string withoutComments(std::string text) {
    constexpr std::string_view CLOSING = "-->";
    // The search resumes where the comment was cut out, as the text behind it has moved up. A
    // comment that is never closed takes the rest of the text with it.
    for (size_t start = text.find("<!--"); start != NOWHERE; start = text.find("<!--", start)) {
        const size_t end = text.find(CLOSING, start);
        text.erase(start, end == NOWHERE ? NOWHERE : end + CLOSING.size() - start);
    }
    return text;
}

// Reaches from the first opening tag to the last closing one, so whatever stands between several
// such blocks comes along.
std::string_view definitionsOf(const fs::path& file, std::string_view text) {
    constexpr std::string_view CLOSING = "</defs>";
    const size_t start = text.find("<defs");
    const size_t end = text.rfind(CLOSING);
    if (start == NOWHERE || end == NOWHERE) {
        throw SourceError(file, "is referred to, but has no <defs>");
    }
    return text.substr(start, end + CLOSING.size() - start);
}

/// A part's ids begin with its file's name, so among parts the id alone says where a drawing is. Empty if it does not.
fs::path partNamedBy(const std::string& id, const fs::path& referrer) {
    // For "hero-body" this is hero.svg beside the referrer. An id without a hyphen is taken whole
    // as the file's name.
    const fs::path part = referrer.parent_path() / (id.substr(0, id.find('-')) + ".svg");
    return referrer.parent_path().filename() == "parts" && fs::exists(part) ? part : fs::path();
}

} // namespace

// The path is normalised because references are too; otherwise one file could be stored under two
// keys. The picture's own definitions are skipped below, as its text already has them.
Picture SvgLibrary::load(const fs::path& file) {
    const Source& picture = read(file.lexically_normal());
    std::vector<const Source*> sources;
    collect(picture, sources);
    checkReferences(sources);

    std::string definitions;
    for (const Source* part : sources) {
        if (part != &picture) {
            definitions += definitionsOf(part->file, part->text);
        }
    }
    return Picture(file, picture.rootAttributes, withLastChild(picture.text, definitions));
}

// The result stays valid while more files are read, since a std::map does not move its elements.
// The pointers gathered in collect rely on this.
const SvgLibrary::Source& SvgLibrary::read(const fs::path& file) {
    if (const auto known = mSources.find(file); known != mSources.end()) {
        return known->second;
    }
    const Bytes text = readFile(file);
    const auto document = parseXml(file, text);
    const tinyxml2::XMLElement& root = *document->RootElement();

    Source source{file, withoutComments(text), {}, {}, {}};
    for (const auto* attribute = root.FirstAttribute(); attribute; attribute = attribute->Next()) {
        source.rootAttributes[attribute->Name()] = attribute->Value();
    }
    // The ids must be known before the references are localised, which is where a file's own ids
    // are told from foreign ones.
    collectIds(root, source.ids);
    for (const std::string_view opening : {"href=\"", "href='", "url("}) {
        localiseReferences(source, opening);
    }
    return mSources[file] = std::move(source);
}

// In `href="../parts/hero.svg#hero-body"` the # is at 17, so 17 characters are erased and
// "#hero-body" remains, which works once the definitions are in the same document. The file is
// only noted here, not read.
void SvgLibrary::localiseReferences(Source& source, std::string_view opening) {
    std::string& text = source.text;
    for (size_t start = text.find(opening); start != NOWHERE; start = text.find(opening, start)) {
        start = text.find_first_not_of("\"' ", start + opening.size());
        const std::string target = text.substr(start, text.find_first_of("\"')", start) - start);
        const size_t hash = target.find('#');
        if (hash == NOWHERE) {
            throw SourceError(source.file, fmt::format("the reference \"{:.40}\" names no #id", target));
        }
        const std::string id = target.substr(hash + 1);
        if (hash > 0) {
            source.references.push_back({(source.file.parent_path() / target.substr(0, hash)).lexically_normal(), id});
        } else if (!source.ids.contains(id)) {
            source.references.push_back({partNamedBy(id, source.file), id});
        }
        text.erase(start, hash);
    }
}

// A source is added before its references are followed, so parts that refer to each other, or to
// themselves, end the recursion instead of looping.
void SvgLibrary::collect(const Source& source, std::vector<const Source*>& sources) {
    if (std::ranges::find(sources, &source) != sources.end()) {
        return;
    }
    sources.push_back(&source);
    for (const Reference& reference : source.references) {
        // No file is known for this id, so there is nothing to follow; checkReferences still
        // demands that one of the sources defines it.
        if (reference.file.empty()) {
            continue;
        }
        if (!mSources.contains(reference.file) && !fs::exists(reference.file)) {
            throw SourceError(source.file, fmt::format("refers to the missing file {}", reference.file.string()));
        }
        collect(read(reference.file), sources);
    }
}

// The renderer would silently leave out whatever it cannot find.
void SvgLibrary::checkReferences(const std::vector<const Source*>& sources) {
    for (const Source* source : sources) {
        for (const Reference& reference : source->references) {
            if (std::ranges::none_of(sources, [&](const Source* any) { return any->ids.contains(reference.id); })) {
                throw SourceError(source->file, fmt::format("refers to #{}, which is not defined", reference.id));
            }
        }
    }
}

} // namespace tobrik::baker
