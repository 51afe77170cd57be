#include "platform/posix/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tobrik::platform {

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    const std::string path = folder + "/" + FILE_NAME;
    mFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (mFile < 0) {
        // A folder that can no longer be written may still hold the file, from a game that could.
        mFile = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (mFile < 0) {
        // Where the file cannot be made, the folder itself is locked: the folders below it may still be written.
        mFile = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (mFile >= 0 && flock(mFile, LOCK_EX | LOCK_NB) != 0) {
        mTakenElsewhere = errno == EWOULDBLOCK;
        close(mFile);
        mFile = -1;
    }
}

FolderLock::~FolderLock() {
    if (mFile >= 0) {
        close(mFile);
    }
}

} // namespace tobrik::platform
