#include "system/load/AssetLocation.h"

#include "platform/Platform.h"
#include "system/utils/Globals.h"
#include "system/utils/Text.h"

#include <algorithm>

namespace tobrik {
namespace {

bool staysInside(std::string_view path) {
    // Behind a `root` that is a web address, an escape or a query could smuggle in what the segments don't show.
    const auto isSuspect = [](unsigned char c) {
        return c < ' ' || std::string_view("\\%:?#").find(c) != std::string::npos;
    };
    return !path.empty() && !path.starts_with('/') && std::ranges::none_of(path, isSuspect) &&
           std::ranges::count(text::split(path, '/'), "..") == 0;
}

} // namespace

bool isWebAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

std::optional<std::string> locateAsset(std::string_view path) {
    if (isWebAddress(path)) {
        return std::string(path);
    }
    if (!staysInside(path)) {
        return std::nullopt;
    }
    std::string root = Globals::getInstance().getValue("root");
    if (!root.empty() && !root.ends_with('/')) {
        root += '/';
    }
    const bool absolute = isWebAddress(root) || root.starts_with('/');
    return (absolute ? root : Platform::get().dataDirectory() + root).append(path);
}

} // namespace tobrik
