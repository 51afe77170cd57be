#pragma once

#include "baker/Files.h"
#include "baker/SourceError.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <memory>

namespace tobrik::baker {

/// A well-formed document with a root element, or an error that names the file and the line.
inline std::unique_ptr<tinyxml2::XMLDocument> parseXml(const fs::path& file, std::string_view text) {
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document->RootElement()) {
        throw SourceError(file, fmt::format("bad XML at line {}: {}", document->ErrorLineNum(), document->ErrorName()));
    }
    return document;
}

} // namespace tobrik::baker
