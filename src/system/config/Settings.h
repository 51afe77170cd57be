#pragma once

#include "platform/base/Singleton.h"

#include <string>

namespace tobrik {

/// The addresses and ids of the outside world. The defaults stand here; settings.json in the user folder overrides
/// them under the same names. An empty address means that there is no such service.
struct Settings {
    static Settings& get() { return Singleton<Settings>::get(); }

    /// Takes over what a settings file holds. Returns what is wrong with the file; a missing one is fine.
    std::string load(const std::string& path);

    std::string gameServerUrl; ///< empty for the built-in server
    double requestTimeout = 5; ///< seconds, for each try

    std::string trackerID;

    std::string facebookAppID;
    std::string facebookGraphUrl;
    std::string facebookPictureUrl;
    std::string facebookPageUrl;

    std::string termsUrl;
    std::string legalNoticeUrl;
    std::string storeUrl;
};

} // namespace tobrik
