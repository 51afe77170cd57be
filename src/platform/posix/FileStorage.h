#pragma once

#include "platform/LocalStorage.h"
#include "platform/base/StringMap.h"

#include <memory>

namespace tobrik::platform {

/// Keeps each store in a JSON file of its own, with a spare copy beside it that stands in if the file is lost. A file
/// that does not parse, that holds what the store could not have saved, or less than its spare of what nothing could
/// give back, is set aside, never written over. One that may not be opened stays as it is, and while no copy can be
/// read, nothing is written.
class FileStorage final : public LocalStorage {
public:
    FileStorage(std::string deviceFolder, std::string serverFolder)
        : mDeviceFolder(std::move(deviceFolder)), mServerFolder(std::move(serverFolder)) {}

    LocalStore& open(std::string_view name, Scope scope, Check check = {}) override;

private:
    std::string mDeviceFolder;
    std::string mServerFolder;
    StringMap<std::unique_ptr<LocalStore>> mStores; // by path
};

} // namespace tobrik::platform
