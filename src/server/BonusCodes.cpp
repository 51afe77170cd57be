#include "server/BonusCodes.h"

#include "enums/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>

namespace tobrik::server {
namespace {

std::optional<std::int64_t> readAmount(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double amount = value.get<double>();
    const bool fits = amount >= 0 && amount <= Funds::MAX_CHANGE && amount == std::trunc(amount);
    return fits ? std::optional(static_cast<std::int64_t>(amount)) : std::nullopt;
}

std::optional<Funds> readGift(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    Funds gift;
    for (const auto& [type, value] : entry.items()) {
        const std::optional<std::int64_t> amount = readAmount(value);
        if (!amount) {
            return std::nullopt;
        }
        if (type == Resources::TOMATO) {
            gift.tomato = *amount;
        } else if (type == Resources::MTX) {
            gift.mtx = *amount;
        } else {
            return std::nullopt;
        }
    }
    // A code that gives nothing would still be used up.
    return gift.tomato + gift.mtx > 0 ? std::optional(gift) : std::nullopt;
}

} // namespace

BonusCodes::BonusCodes(std::filesystem::path file) : mFile(std::move(file)) {
    const Json codes = read();
    for (const auto& [code, entry] : codes.items()) {
        check(code, entry);
    }
}

std::optional<Funds> BonusCodes::find(const std::string& code) {
    const Json codes = read();
    const auto entry = codes.find(code);
    return entry != codes.end() ? check(code, *entry) : std::nullopt;
}

Json BonusCodes::read() const {
    std::ifstream stream(mFile);
    if (!stream) {
        return Json::object();
    }
    Json codes = Json::parse(stream, nullptr, false);
    if (!codes.is_object()) {
        std::cerr << "Server: " << mFile << " is not a JSON object\n";
        return Json::object();
    }
    return codes;
}

std::optional<Funds> BonusCodes::check(const std::string& code, const Json& entry) {
    std::optional<Funds> gift = readGift(entry);
    if (!gift && mReported.insert(code).second) {
        std::cerr << "Server: the bonus code " << Json(code).dump() << " is left out: it must give some "
                  << Resources::TOMATO << " or " << Resources::MTX << ", in whole numbers up to " << Funds::MAX_CHANGE
                  << ", not " << entry.dump() << '\n';
    }
    return gift;
}

} // namespace tobrik::server
