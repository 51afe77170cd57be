/*
 * Works out where a player's files lie and makes the folder for them. Nothing but create() touches
 * the disk to change it; the rest only puts paths together.
 */
#include "app/UserFolder.h"

#include "platform/Crypto.h"

#include <cstdlib>

namespace tobrik {

namespace fs = std::filesystem;

namespace {

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

std::string UserFolder::standardPath() {
    // A relative or unset XDG_DATA_HOME falls through to HOME.
    if (const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "tobrik";
    }
    const fs::path home = pathFromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share/tobrik";
}

std::string UserFolder::create() const {
    std::error_code error;
    // True only if the folder was made just now, so one that was already there keeps its
    // permissions.
    if (fs::create_directories(mPath, error)) {
        fs::permissions(mPath, fs::perms::owner_all, error);
    }
    return error ? "cannot create the user folder " + mPath.string() + ": " + error.message() : "";
}

std::string UserFolder::fullPath() const {
    std::error_code ignored;
    return fs::absolute(mPath, ignored).lexically_normal();
}

fs::path UserFolder::serverFolder(const std::string& address) const {
    // The digest depends on every character, so an address must first have gone through
    // ServerAddress::parse, or one server could get two folders.
    return mPath / "servers" / (address.empty() ? "local" : platform::md5(address));
}

} // namespace tobrik
