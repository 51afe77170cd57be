#pragma once

#include <string>

namespace tobrik::platform {

/// Keeps a second game out of a folder for as long as it lives. The kernel lets go of it when the process ends, however
/// it ends, so a game that was killed is no hindrance to the next.
class FolderLock final {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    /// Takes the lock on the folder unless another game holds it: on the folder itself, and on the file in it, which is
    /// made if need be and never written.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False also where no lock can be had, as for a folder that is not there or cannot be read.
    bool isTakenElsewhere() const { return mTakenElsewhere; }

private:
    /// Locks what was opened, and returns it, or -1 if it is not to be had.
    int take(int lock);

    int mFolder = -1;
    int mFile = -1;
    bool mTakenElsewhere = false;
};

} // namespace tobrik::platform
