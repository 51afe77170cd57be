#include "platform/posix/FileStorage.h"

#include "platform/Files.h"
#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

namespace tobrik::platform {
namespace {

class FileStore final : public LocalStore {
public:
    explicit FileStore(std::string path) : mPath(std::move(path)) {
        const FileContent file = readFile(mPath);
        auto stored = json::parse(asText(file.bytes));
        if (stored && stored->is_object()) {
            mData = std::move(*stored);
            mOnDisk = asText(file.bytes);
        } else if (!file.missing) {
            mBlocked = !setFileAside(mPath);
        }
    }

    Json& data() override { return mData; }

    bool flush() override {
        std::string text = json::dump(mData);
        if (text != mOnDisk) {
            if (mBlocked || !writeFile(mPath, text)) {
                return false;
            }
            mOnDisk = std::move(text);
        }
        return true;
    }

private:
    std::string mPath;
    Json mData = Json::object();
    std::string mOnDisk;
    bool mBlocked = false; // an unreadable file is still in the way
};

} // namespace

LocalStore& FileStorage::open(std::string_view name, Scope scope) {
    const std::string path =
        (scope == Scope::DEVICE ? mDeviceFolder : mServerFolder) + "/" + std::string(name) + ".json";
    std::unique_ptr<LocalStore>& store = mStores[path];
    if (!store) {
        store = std::make_unique<FileStore>(path);
    }
    return *store;
}

} // namespace tobrik::platform
