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
    // The folder itself can be locked whether or not it may be written, and the folders below it may be written even
    // where it may not. The file is what older games lock.
    mFolder = take(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string path = folder + "/" + FILE_NAME;
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (file < 0) {
        // A folder that can no longer be written may still hold the file, from a game that could.
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    mFile = take(file);
}

FolderLock::~FolderLock() {
    for (const int lock : {mFolder, mFile}) {
        if (lock >= 0) {
            close(lock);
        }
    }
}

int FolderLock::take(int lock) {
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0) {
        mTakenElsewhere = mTakenElsewhere || errno == EWOULDBLOCK;
        close(lock);
        return -1;
    }
    return lock;
}

} // namespace tobrik::platform
