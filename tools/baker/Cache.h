#pragma once

#include "baker/Output.h"

#include <initializer_list>

namespace tobrik::baker {

/// The results of jobs, each filed under a digest of all that went into it. Any number of bakers may share one folder,
/// and it may be deleted whenever none is running.
class Cache final {
public:
    explicit Cache(fs::path folder);

    static std::string key(std::initializer_list<std::string_view> inputs);

    /// Bakes the job, unless its result is there or another baker is at it. True if the work was done here.
    bool provide(const Job& job) const;

    Bytes result(const Job& job) const;

private:
    fs::path mFolder;
};

} // namespace tobrik::baker
