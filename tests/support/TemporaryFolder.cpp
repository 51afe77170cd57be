/*
 * Creates a uniquely named folder under the system's temporary directory, and writes and reads
 * files by names relative to it.
 */
#include "support/TemporaryFolder.h"

#include "platform/Files.h"

#include <cstdlib>
#include <fstream>

namespace tobrik::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tobrik-XXXXXX";
    // Replaces the X's in place, so the string must be writable.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot create " + pattern);
    }
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
    std::filesystem::create_directories((mPath / name).parent_path());
    std::ofstream(mPath / name, std::ios::binary) << content;
    return path(name);
}

std::string TemporaryFolder::read(std::string_view name) const {
    return std::string(asText(platform::readFile(path(name)).bytes));
}

} // namespace tobrik::test
