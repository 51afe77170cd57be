#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tobrik::server {

/// How much work a password hash takes.
enum class HashCost {
    INTERACTIVE,
    MINIMAL, ///< for tests only
};

/// Takes a message on what the server finds amiss, from any of its threads.
using Report = std::function<void(const std::string& message)>;

struct ServerOptions {
    std::filesystem::path database;
    std::filesystem::path codes{}; ///< JSON, bonus code to resource bundle; need not exist
    int port = 0;                  ///< 0 takes a free one
    std::string minVersion{};      ///< such as "1.07"; empty lets every version in
    HashCost hashCost = HashCost::INTERACTIVE;
    Report report{}; ///< the standard error stream if empty
};

} // namespace tobrik::server
