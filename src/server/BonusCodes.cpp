#include "server/BonusCodes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace tobrik::server {

std::optional<Funds> findBonusCode(const std::filesystem::path& codesFile, const std::string& code) {
    std::ifstream stream(codesFile);
    if (!stream) {
        return std::nullopt;
    }
    const Json codes = Json::parse(stream, nullptr, false);
    if (!codes.is_object()) {
        std::cerr << "Server: " << codesFile << " is not a JSON object\n";
        return std::nullopt;
    }
    const auto gift = codes.find(code);
    return gift != codes.end() && gift->is_object() ? std::optional(Funds::fromBundle(*gift)) : std::nullopt;
}

} // namespace tobrik::server
