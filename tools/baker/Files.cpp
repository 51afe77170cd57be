/*
 * Reads, writes and lists whole files, reporting stream failures as a SourceError that names the
 * file.
 */
#include "baker/Files.h"

#include "baker/SourceError.h"

#include <algorithm>
#include <fstream>

namespace tobrik::baker {

Bytes readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw SourceError(file, "cannot be read");
    }
    Bytes content(fs::file_size(file), '\0');
    if (!stream.read(content.data(), std::ssize(content))) {
        throw SourceError(file, "cannot be read");
    }
    return content;
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step.
    const fs::path draft = fs::path(file) += ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a full disk may show only now; the check has to come after
    // it.
    stream.close();
    if (!stream) {
        throw SourceError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // The iterator would throw for a missing folder, which here just counts as empty.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

} // namespace tobrik::baker
