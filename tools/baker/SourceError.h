#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tobrik::baker {

/// What is wrong with a file, worded like a compiler's message so that editors can jump to it.
class SourceError final : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": error: " + problem) {}
};

} // namespace tobrik::baker
