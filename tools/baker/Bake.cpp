/*
 * Bakes in two phases. First plan() gathers outputs and sees to it that no path has two sources;
 * then run() fills the cache from their jobs and, if nothing has failed so far, clears out
 * unplanned files and assembles the outputs from the cached results. Planning, baking and
 * installing go through attempt(), which collects failures in mErrors, and run() decides by that
 * set whether to go on.
 */
#include "baker/Bake.h"

#include "baker/SourceError.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace tobrik::baker {

namespace {

// The work must not throw, since an exception that leaves a thread ends the program; callers wrap
// theirs in attempt().
template <typename Item, typename Work>
void forEachInParallel(const std::vector<Item>& items, const Work& work) {
    // Declared before the workers, so that it outlives them: the vector is destroyed first, and
    // each jthread joins as it goes.
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may return 0 if the number is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < items.size(); index = next++) {
                work(items[index]);
            }
        });
    }
}

} // namespace

void Bake::plan(const fs::path& source, const std::function<std::vector<Output>()>& makeOutputs) {
    attempt(source, [&] {
        for (Output& output : makeOutputs()) {
            // If the path is taken, emplace changes nothing and returns the existing entry, which
            // names the other source.
            const auto [earlier, isNew] = mSourceOfOutput.emplace(output.path, source);
            if (!isNew) {
                throw SourceError(
                    source, fmt::format("{} is also made from {}", output.path.string(), earlier->second.string()));
            }
            mOutputs.push_back(std::move(output));
        }
    });
}

bool Bake::run(const Cache& cache, const fs::path& dataFolder) {
    const int baked = runJobs(cache);
    if (mErrors.empty()) {
        removeStaleFiles(dataFolder);
        install(cache, dataFolder);
    }
    // Asked again because install() can add errors of its own.
    if (!mErrors.empty()) {
        fmt::print(stderr, "{}\n", fmt::join(mErrors, "\n"));
        return false;
    }
    fmt::print("{} data files, {} pieces baked anew\n", mOutputs.size(), baked);
    return true;
}

int Bake::runJobs(const Cache& cache) {
    std::vector<const Job*> jobs;
    for (const Output& output : mOutputs) {
        for (const Job& job : output.jobs) {
            // These pointers hold because mOutputs doesn't change while the jobs run.
            jobs.push_back(&job);
        }
    }
    std::atomic<int> baked = 0;
    // Adds 1 for a job baked here and 0 for one found in the cache.
    forEachInParallel(jobs, [&](const Job* job) { attempt(job->source, [&] { baked += cache.provide(*job); }); });
    return baked;
}

void Bake::install(const Cache& cache, const fs::path& dataFolder) {
    forEachInParallel(mOutputs, [&](const Output& output) {
        const fs::path file = dataFolder / output.path;
        attempt(file, [&] {
            std::vector<Bytes> results;
            for (const Job& job : output.jobs) {
                // Results keep the order of the jobs, on which assemble() may rely.
                results.push_back(cache.result(job));
            }
            const Bytes content = output.assemble(std::move(results));
            // Files that are already right aren't rewritten, and so keep their modification time.
            if (!fs::exists(file) || readFile(file) != content) {
                writeFile(file, content);
            }
        });
    });
}

void Bake::removeStaleFiles(const fs::path& dataFolder) const {
    for (const fs::path& file : listFiles(dataFolder)) {
        // Compared by spelling, so planned paths must be plain relative ones, such as "xml/a.xml".
        // Drafts left by a broken-off write are unplanned too, and go.
        if (!mSourceOfOutput.contains(file.lexically_relative(dataFolder))) {
            fs::remove(file);
        }
    }
}

void Bake::attempt(const fs::path& source, const std::function<void()>& work) {
    std::string message;
    try {
        work();
        return;
    } catch (const SourceError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = SourceError(source, error.what()).what();
    }
    const std::scoped_lock lock(mErrorsMutex);
    // A set, so the same failure in several jobs of one source is printed once, and the order
    // doesn't depend on the threads.
    mErrors.insert(message);
}

} // namespace tobrik::baker
