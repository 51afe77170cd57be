#pragma once

#include <filesystem>
#include <string>

namespace tobrik::server {

/// How much work a password hash takes.
enum class HashCost {
    INTERACTIVE,
    MINIMAL, ///< for tests only
};

struct ServerOptions {
    std::filesystem::path database;
    std::filesystem::path codes{}; ///< JSON, bonus code to resource bundle; need not exist
    int port = 0;                  ///< 0 takes a free one
    std::string minVersion{};      ///< such as "1.07"; empty lets every version in
    HashCost hashCost = HashCost::INTERACTIVE;
};

} // namespace tobrik::server
