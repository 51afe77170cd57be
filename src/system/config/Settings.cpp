/*
 * Reads a JSON file over the current settings, using a table that pairs each text member's name
 * with its field.
 */
#include "system/config/Settings.h"

#include "platform/Files.h"
#include "system/utils/Json.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

constexpr std::pair<std::string_view, std::string Settings::*> TEXT_SETTINGS[] = {
    {"gameServerUrl", &Settings::gameServerUrl},
    {"trackerID", &Settings::trackerID},
    {"facebookAppID", &Settings::facebookAppID},
    {"facebookGraphUrl", &Settings::facebookGraphUrl},
    {"facebookPictureUrl", &Settings::facebookPictureUrl},
    {"facebookPageUrl", &Settings::facebookPageUrl},
    {"termsUrl", &Settings::termsUrl},
    {"legalNoticeUrl", &Settings::legalNoticeUrl},
    {"storeUrl", &Settings::storeUrl},
};

} // namespace

std::string Settings::load(const std::string& path) {
    const platform::FileContent file = platform::readFile(path);
    if (!file) {
        return file.missing ? "" : file.error;
    }
    // Nothing has been assigned yet, so a file that fails here leaves every setting as it was.
    const auto values = json::parse(asText(file.bytes));
    if (!values || !values->is_object()) {
        return "not a JSON object";
    }
    for (const auto& [key, setting] : TEXT_SETTINGS) {
        // The current value is the fallback, so a setting that the file leaves out keeps it.
        this->*setting = json::textAt(*values, key, this->*setting);
    }
    // A timeout of 0 or -1 in the file is passed over, and the 5 seconds stay.
    if (const double timeout = json::numberAt(*values, "requestTimeout"); timeout > 0) {
        requestTimeout = timeout;
    }
    return {};
}

} // namespace tobrik
