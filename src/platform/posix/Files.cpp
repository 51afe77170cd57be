#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tobrik::platform {
namespace {

constexpr const char* UNFINISHED_MARK = ".unfinished-";
constexpr std::chrono::minutes LONGEST_WRITE{1}; // a younger file may belong to a second copy of the game

class Descriptor final {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mNumber >= 0) {
            close(mNumber);
        }
    }

    operator int() const { return mNumber; }

private:
    int mNumber;
};

FileContent failure(int error, bool opened) {
    const bool isMissing = error == ENOENT || error == ENOTDIR;
    return {{}, std::generic_category().message(error), isMissing, !opened && error != ENOENT};
}

/// Removes a file without changing `errno`, which still tells why it is removed.
void discard(const std::string& path) {
    const int error = errno;
    unlink(path.c_str());
    errno = error;
}

/// Repeats a read or write until all bytes have been moved.
template <class Move>
bool moveAll(std::size_t size, Move move) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = TEMP_FAILURE_RETRY(move(done));
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

/// Renames the file to the first name of the form `path` + mark, `path` + mark + "2", ... that no file has. The rename
/// itself refuses to replace a file, so that two games at once cannot both take one name and write over a copy.
bool renameAside(const std::string& from, const std::string& path, std::string_view mark) {
    const std::string stem = path + std::string(mark);
    for (int number = 1;; ++number) {
        const std::string aside = number == 1 ? stem : stem + std::to_string(number);
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        // A file system that cannot rename so can still make a second name that refuses to replace.
        if ((errno == EINVAL || errno == ENOSYS) && link(from.c_str(), aside.c_str()) == 0) {
            unlink(from.c_str());
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
}

/// Writes the content to a new file of its own beside `path`, and gives its name; empty if that failed.
std::string writeTemporary(const std::string& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string temporary = path + UNFINISHED_MARK + "XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file < 0) {
        return {};
    }
    const auto writeRest = [&](std::size_t done) { return write(file, &content[done], content.size() - done); };
    if (!moveAll(content.size(), writeRest) || fsync(file) != 0) {
        discard(temporary);
        return {};
    }
    return temporary;
}

/// Puts a finished temporary file in its place, and makes sure that the move reaches the disk.
template <class Move>
bool putInPlace(const std::string& temporary, const std::string& path, Move move) {
    if (temporary.empty()) {
        return false;
    }
    if (!move(temporary)) {
        discard(temporary);
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    return true;
}

} // namespace

FileContent readFile(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        return failure(errno, file >= 0);
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, "Not a file"};
    }
    Bytes bytes(status.st_size);
    if (!moveAll(bytes.size(), [&](std::size_t done) { return read(file, &bytes[done], bytes.size() - done); })) {
        return failure(EIO, true);
    }
    return {std::move(bytes), {}};
}

bool writeFile(const std::string& path, std::string_view content) {
    return putInPlace(writeTemporary(path, content), path,
                      [&](const std::string& temporary) { return std::rename(temporary.c_str(), path.c_str()) == 0; });
}

void removeAbandonedWrites(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string prefix = fs::path(path).filename().string() + UNFINISHED_MARK;
    const auto cutOff = fs::file_time_type::clock::now() - LONGEST_WRITE;
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(path).parent_path(), error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix) && entry->last_write_time(error) < cutOff) {
            fs::remove(entry->path(), error);
        }
    }
}

bool setFileAside(const std::string& path) {
    return renameAside(path, path, ".broken");
}

bool writeFileAside(const std::string& path, std::string_view mark, std::string_view content) {
    return putInPlace(writeTemporary(path, content), path,
                      [&](const std::string& temporary) { return renameAside(temporary, path, mark); });
}

} // namespace tobrik::platform
