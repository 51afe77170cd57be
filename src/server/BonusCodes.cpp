#include "server/BonusCodes.h"

#include "enums/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fmt/core.h>

#include <fstream>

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

BonusCodes::BonusCodes(std::filesystem::path file, Report report) : mFile(std::move(file)), mReport(std::move(report)) {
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
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(mFile, unknown);
    if (!std::filesystem::exists(status)) {
        return Json::object();
    }
    // Reading a folder throws, and opening a pipe waits for someone to write to it.
    if (!std::filesystem::is_regular_file(status)) {
        mReport(fmt::format("Server: {} is not a file", mFile.string()));
        return Json::object();
    }
    std::ifstream stream(mFile);
    if (!stream) {
        return Json::object();
    }
    Json codes = Json::parse(stream, nullptr, false);
    if (!codes.is_object()) {
        mReport(fmt::format("Server: {} is not a JSON object", mFile.string()));
        return Json::object();
    }
    return codes;
}

std::optional<Funds> BonusCodes::check(const std::string& code, const Json& entry) {
    std::optional<Funds> gift = readGift(entry);
    if (!gift && mReported.insert(code).second) {
        mReport(fmt::format("Server: the bonus code {} is left out: it must give some {} or {}, in whole numbers up "
                            "to {}, not {}",
                            Json(code).dump(), Resources::TOMATO, Resources::MTX, Funds::MAX_CHANGE, entry.dump()));
    }
    return gift;
}

} // namespace tobrik::server
