#pragma once

#include "baker/Files.h"

#include <functional>
#include <vector>

namespace tobrik::baker {

/// A slow piece of work, whose result is kept in the cache under its key.
struct Job {
    fs::path source;
    std::string key;
    std::function<Bytes()> bake;
};

/// A file of the data folder: quickly put together from the results of its jobs.
struct Output {
    fs::path path; // within the data folder
    std::vector<Job> jobs;
    std::function<Bytes(std::vector<Bytes>)> assemble = [](std::vector<Bytes> results) {
        return std::move(results.front());
    };
};

/// An output that takes no baking.
inline Output readyOutput(fs::path path, Bytes content) {
    return {std::move(path), {}, [content = std::move(content)](const std::vector<Bytes>&) { return content; }};
}

} // namespace tobrik::baker
