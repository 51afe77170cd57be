#pragma once

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tobrik::test {

/// A data folder as links to the files of another, handed to the game as its `root`, so that a test or a script can
/// put a damaged file in the place of one without touching the others.
class DataCopy final {
public:
    /// Of the bundled data, in a folder that goes with the copy.
    DataCopy();

    /// Of the data in `from`, in the folder `to`, which stays.
    DataCopy(const std::filesystem::path& from, const std::filesystem::path& to);

    std::string path() const { return mFolder; }
    std::string read(const std::string& file) const;

    /// Writing through the link would damage the file of the data itself.
    void replace(const std::string& file, std::string_view content) const;

    /// Replaces the first `piece` of the file. Throws std::invalid_argument if the file lacks it, since the damage
    /// would then be no damage at all.
    void damage(const std::string& file, std::string_view piece, std::string_view replacement) const;

private:
    std::optional<TemporaryFolder> mTemporary;
    std::filesystem::path mFolder;
};

} // namespace tobrik::test
