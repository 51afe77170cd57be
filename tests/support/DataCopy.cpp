/*
 * Mirrors a data folder as real directories filled with symbolic links, then swaps single links
 * for real files. Both constructors fill the folder through linkFiles. To damage a file, its text
 * is read through the link, edited in memory and handed to replace.
 */
#include "support/DataCopy.h"

#include "support/TestHost.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

void linkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path copy = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            // A relative target would be resolved from the link's own folder, hence the absolute
            // path.
            fs::create_symlink(fs::absolute(entry.path()), copy);
        }
    }
}

} // namespace

DataCopy::DataCopy() : mTemporary(std::in_place), mFolder(mTemporary->path()) {
    linkFiles(TestHost::bundledDataFolder(), mFolder);
}

// mTemporary stays empty, so the folder outlives the copy. A link already present there makes
// create_symlink throw.
DataCopy::DataCopy(const fs::path& from, const fs::path& to) : mFolder(to) {
    linkFiles(from, mFolder);
}

std::string DataCopy::read(const std::string& file) const {
    std::ostringstream content;
    content << std::ifstream(mFolder / file, std::ios::binary).rdbuf();
    return content.str();
}

void DataCopy::replace(const std::string& file, std::string_view content) const {
    // Takes away the link, not its target. A missing file is no error, so replace can also add
    // one.
    fs::remove(mFolder / file);
    fs::create_directories((mFolder / file).parent_path());
    std::ofstream(mFolder / file, std::ios::binary) << content;
}

void DataCopy::damage(const std::string& file, std::string_view piece, std::string_view replacement) const {
    std::string content = read(file);
    const std::size_t at = content.find(piece);
    if (at == std::string::npos) {
        throw std::invalid_argument(file + " holds no " + std::string(piece));
    }
    replace(file, content.replace(at, piece.size(), replacement));
}

} // namespace tobrik::test
