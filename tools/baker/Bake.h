#pragma once

#include "baker/Cache.h"

#include <map>
#include <mutex>
#include <set>

namespace tobrik::baker {

/// One run of the baker: collects the outputs, works through their jobs on every core, and makes the data folder hold
/// exactly these files. It carries on past a bad source, so that one run names them all.
class Bake final {
public:
    /// Adds what `makeOutputs` returns, or blames `source` for what it throws.
    void plan(const fs::path& source, const std::function<std::vector<Output>()>& makeOutputs);

    /// Prints what was done or what is wrong. After an error the data folder is left as it was, and the result is
    /// false.
    bool run(const Cache& cache, const fs::path& dataFolder);

private:
    int runJobs(const Cache& cache);
    void install(const Cache& cache, const fs::path& dataFolder);
    void removeStaleFiles(const fs::path& dataFolder) const;
    void attempt(const fs::path& source, const std::function<void()>& work);

    std::vector<Output> mOutputs;
    std::map<fs::path, fs::path> mSourceOfOutput;
    std::set<std::string> mErrors;
    std::mutex mErrorsMutex;
};

} // namespace tobrik::baker
