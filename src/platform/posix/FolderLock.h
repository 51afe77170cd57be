#pragma once

#include <string>

namespace tobrik::platform {

/// Keeps a second game out of a folder for as long as it lives. The kernel lets go of it when the process ends, however
/// it ends, so a game that was killed is no hindrance to the next.
class FolderLock final {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    /// Takes the lock on the folder unless another game holds it. The file in the folder is made if need be, and never
    /// written.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False also where no lock can be had, as in a folder that cannot be written: no game saves anything there.
    bool isTakenElsewhere() const { return mTakenElsewhere; }

private:
    int mFile = -1;
    bool mTakenElsewhere = false;
};

} // namespace tobrik::platform
