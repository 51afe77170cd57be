/*
 * Keeps the results of jobs as files named by a digest of their inputs. A missing entry is baked
 * by provide() under a lock of its own key; result() only reads, so provide() must have succeeded
 * for that job first. Changed inputs lead to another key, and existing entries aren't rewritten.
 */
#include "baker/Cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace tobrik::baker {

namespace {

/// Raise this whenever the baker makes something else of the same sources.
constexpr int BAKE_FORMAT_VERSION = 4;

/// Held against other threads and other processes. The system lets go of it if the holder dies.
class FileLock final {
public:
    // Each lock opens the file anew, because flock() belongs to the open file: a shared descriptor
    // wouldn't hold off other threads.
    explicit FileLock(const fs::path& file) : mDescriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(mDescriptor); }

private:
    int mDescriptor;
};

} // namespace

Cache::Cache(fs::path folder) : mFolder(std::move(folder)) {
    // Opening a lock creates the file but not its folder.
    fs::create_directories(mFolder / "locks");
}

std::string Cache::key(std::initializer_list<std::string_view> inputs) {
    std::string joined = std::to_string(BAKE_FORMAT_VERSION);
    for (const std::string_view input : inputs) {
        // The lengths keep inputs apart: "ab", "c" joins as " 2:ab 1:c" and "a", "bc" as " 1:a
        // 2:bc".
        joined += fmt::format(" {}:{}", input.size(), input);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool Cache::provide(const Job& job) const {
    const fs::path entry = mFolder / job.key;
    if (fs::exists(entry)) {
        return false;
    }
    const FileLock lock(mFolder / "locks" / job.key);
    // Another baker may have finished the entry while this one waited for the lock.
    if (fs::exists(entry)) {
        return false;
    }
    // If baking throws, no entry appears, and the next run tries again.
    writeFile(entry, job.bake());
    return true;
}

Bytes Cache::result(const Job& job) const {
    return readFile(mFolder / job.key);
}

} // namespace tobrik::baker
