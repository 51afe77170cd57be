#include "platform/posix/FileStorage.h"

#include "platform/Files.h"
#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

namespace tobrik::platform {
namespace {

/// One of the files of a store.
class Copy final {
public:
    explicit Copy(std::string path) : mPath(std::move(path)) {}

    /// A file that holds no JSON object is set aside.
    std::optional<Json> read() {
        removeAbandonedWrites(mPath);
        const FileContent file = readFile(mPath);
        auto stored = json::parse(asText(file.bytes));
        if (stored && stored->is_object()) {
            mOnDisk = asText(file.bytes);
            return stored;
        }
        mBlocked = !file.missing && !setFileAside(mPath);
        return std::nullopt;
    }

    bool write(const std::string& text) {
        if (text != mOnDisk) {
            if (mBlocked || !writeFile(mPath, text)) {
                return false;
            }
            mOnDisk = text;
        }
        return true;
    }

private:
    std::string mPath;
    std::string mOnDisk;
    bool mBlocked = false; // an unreadable file is still in the way
};

/// Kept twice, since the stores are the only key to a guest's account.
class FileStore final : public LocalStore {
public:
    explicit FileStore(const std::string& path) : mPath(path), mMain(path), mSpare(path + ".spare") {
        const std::optional<Json> main = mMain.read();
        const std::optional<Json> spare = mSpare.read();
        if (main || spare) {
            mData = main ? *main : *spare;
            flush(); // renews a copy that is lost or behind
        }
    }

    Json& data() override { return mData; }

    bool flush() override {
        const std::string text = json::dump(mData);
        if (!mMain.write(text)) {
            return false;
        }
        mSpare.write(text);
        return true;
    }

    bool setAside(const Json& data) override { return writeFileAside(mPath, ".replaced", json::dump(data)); }

private:
    const std::string mPath;
    Copy mMain;
    Copy mSpare;
    Json mData = Json::object();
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
