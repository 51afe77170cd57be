#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tobrik::baker {

namespace fs = std::filesystem;

/// The content of a file, text or not.
using Bytes = std::string;

Bytes readFile(const fs::path& file);

/// Makes the folders on the way. A reader sees the old content or the new, never a part.
void writeFile(const fs::path& file, std::string_view content);

/// Every file below the folder in a fixed order, without hidden files and editors' backups.
std::vector<fs::path> listFiles(const fs::path& folder);

} // namespace tobrik::baker
