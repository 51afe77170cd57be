#pragma once

#include "server/ServerOptions.h"
#include "server/Types.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace tobrik::server {

/// The bonus codes of a file such as {"WELCOME": {"tomato": 50, "mtx": 5}}. The file is read anew at each look-up, so
/// codes can be added while the server runs. An entry that gives anything but whole amounts of the resources that we
/// keep, from 0 to `Funds::MAX_CHANGE`, or that gives nothing, is reported once and left out.
class BonusCodes final {
public:
    /// Reads the file at once, so that a faulty entry is reported at start rather than when a player meets it.
    BonusCodes(std::filesystem::path file, Report report);

    /// Throws std::runtime_error if the file is there but cannot be read just now.
    std::optional<Funds> find(const std::string& code);

private:
    Json read() const;
    std::optional<Funds> check(const std::string& code, const Json& entry);

    const std::filesystem::path mFile;
    const Report mReport;
    std::set<std::string> mReported;
};

} // namespace tobrik::server
