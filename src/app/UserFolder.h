#pragma once

#include <filesystem>
#include <string>

namespace tobrik {

/// The folder in which everything of one player lives, and the place of each thing in it.
class UserFolder final {
public:
    /// `tobrik` in the XDG data home; empty if the environment names no home.
    static std::string standardPath();

    explicit UserFolder(std::filesystem::path path) : mPath(std::move(path)) {}

    /// Makes the folder, for the user's eyes only, unless it is there. Returns what kept it from doing so.
    std::string create() const;

    /// As the player would look for it.
    std::string fullPath() const;

    std::filesystem::path settings() const { return mPath / "settings.json"; }

    // Of the built-in server.
    std::filesystem::path database() const { return mPath / "server.sqlite"; }
    std::filesystem::path bonusCodes() const { return mPath / "codes.json"; }

    /// Where the account on a server is kept, so that no other server is sent its password or replaces it. The empty
    /// address is the built-in server's.
    std::filesystem::path serverFolder(const std::string& address) const;

private:
    std::filesystem::path mPath;
};

} // namespace tobrik
