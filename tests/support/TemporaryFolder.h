#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tobrik::test {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path() const { return mPath; }
    std::string path(std::string_view name) const { return mPath / name; }

    /// Creates the folders on the way, and returns the file's path.
    std::string write(std::string_view name, std::string_view content) const;

    /// Empty if there is no such file.
    std::string read(std::string_view name) const;

private:
    std::filesystem::path mPath;
};

} // namespace tobrik::test
