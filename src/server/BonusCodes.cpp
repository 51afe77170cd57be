#include "server/BonusCodes.h"

#include "enums/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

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
    Json codes = Json::object();
    try {
        codes = read();
    } catch (const std::runtime_error& error) {
        // The game may still be played, and the file is read again at each look-up.
        mReport(std::string("Server: ") + error.what());
    }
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
    std::error_code trouble;
    const std::filesystem::file_status status = std::filesystem::status(mFile, trouble);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Json::object();
    }
    // A file that is there but cannot be read just now, such as when we have run out of file handles, holds codes
    // that a player may have been given: that is our trouble, not an unknown code.
    const auto unreadable = [this](const std::string& why) {
        return std::runtime_error(fmt::format("cannot read {}: {}", mFile.string(), why));
    };
    if (trouble) {
        throw unreadable(trouble.message());
    }
    // Reading a folder throws, and opening a pipe waits for someone to write to it.
    if (!std::filesystem::is_regular_file(status)) {
        mReport(fmt::format("Server: {} is not a file", mFile.string()));
        return Json::object();
    }
    std::ifstream stream(mFile);
    if (!stream) {
        throw unreadable(std::strerror(errno));
    }
    Json codes = Json::parse(stream, nullptr, false);
    if (stream.bad()) {
        throw unreadable(std::strerror(errno));
    }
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
