#include "platform/posix/FileStorage.h"

#include "platform/Files.h"
#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tobrik::platform {
namespace {

bool holds(const Json& data, const LocalStorage::Check& check) {
    return data.is_object() && (!check.isWhole || check.isWhole(data));
}

/// One of the files of a store.
class Copy final {
public:
    explicit Copy(std::string path) : mPath(std::move(path)) {}

    /// A file that holds no JSON object that the check takes is set aside. One that cannot be opened may be whole: it
    /// stays where it is, and is unopened unless there can be no such file.
    std::optional<Json> read(const LocalStorage::Check& check) {
        removeAbandonedWrites(mPath);
        const FileContent file = readFile(mPath);
        auto stored = json::parse(asText(file.bytes));
        if (stored && holds(*stored, check)) {
            mOnDisk = asText(file.bytes);
            return stored;
        }
        if (file.unopened) {
            mBlocked = "cannot read " + mPath + ": " + file.error;
            mIsUnopened = !file.missing;
        } else if (!file.missing) {
            setAside();
        }
        return std::nullopt;
    }

    void setAside() {
        if (!setFileAside(mPath)) {
            mBlocked = "cannot set " + mPath + " aside: " + std::strerror(errno);
        }
        mOnDisk.clear();
    }

    /// Why a file that may hold the store could not be read; empty if it could, or if there is none.
    std::string unread() const { return mIsUnopened ? mBlocked : std::string(); }

    /// Gives why, if it fails.
    std::string write(const std::string& text) {
        if (text != mOnDisk) {
            if (!mBlocked.empty()) {
                return mBlocked;
            }
            if (!writeFile(mPath, text)) {
                return "cannot write " + mPath + ": " + std::strerror(errno);
            }
            mOnDisk = text;
        }
        return {};
    }

    /// Removes the file, unless it is in the way of a file that cannot be opened.
    void discard() {
        if (mBlocked.empty()) {
            std::remove(mPath.c_str());
            mOnDisk.clear();
        }
    }

private:
    std::string mPath;
    std::string mOnDisk;
    std::string mBlocked; // why a file that is still in the way cannot be written over
    bool mIsUnopened = false;
};

/// Kept twice, since the stores are the only key to a guest's account.
class FileStore final : public LocalStore {
public:
    FileStore(const std::string& path, const LocalStorage::Check& check)
        : mPath(path), mMain(path), mSpare(path + ".spare") {
        // Both are checked before the flush that renews one from the other, so that a damaged copy never goes over a
        // whole one.
        std::optional<Json> main = mMain.read(check);
        const std::optional<Json> spare = mSpare.read(check);
        if (main && spare && *main != *spare && check.holdsLess && check.holdsLess(*main, *spare)) {
            mMain.setAside();
            main.reset();
        }
        // While a copy may not be opened, what is stored is unknown unless the other holds something to lose, which
        // a copy written now would lose at the next start.
        const std::string unread = mMain.unread().empty() ? mSpare.unread() : mMain.unread();
        const std::optional<Json>& stored = main ? main : spare;
        const bool holdsNothing = !stored || (check.holdsLess && !check.holdsLess(Json::object(), *stored));
        if (!unread.empty() && holdsNothing) {
            mUnread = unread;
        } else if (stored) {
            mData = *stored;
            flush(); // renews a copy that is lost or behind
        }
    }

    Json& data() override { return mData; }

    bool flush() override {
        if (!mUnread.empty()) {
            mFailure = mUnread;
            return false;
        }
        const std::string text = json::dump(mData);
        mFailure = mMain.write(text);
        if (!mFailure.empty()) {
            return false;
        }
        // A spare that is behind must not stand in for the store later: what it refers to may be gone by then.
        if (!mSpare.write(text).empty()) {
            mSpare.discard();
        }
        return true;
    }

    bool setAside(const Json& data) override { return writeFileAside(mPath, ".replaced", json::dump(data)); }

    std::string failure() const override { return mFailure; }

    bool isReadable() const override { return mUnread.empty(); }

private:
    const std::string mPath;
    Copy mMain;
    Copy mSpare;
    Json mData = Json::object();
    std::string mFailure;
    std::string mUnread; // why no copy could be read, while one may hold the store
};

} // namespace

LocalStore& FileStorage::open(std::string_view name, Scope scope, Check check) {
    const std::string path =
        (scope == Scope::DEVICE ? mDeviceFolder : mServerFolder) + "/" + std::string(name) + ".json";
    std::unique_ptr<LocalStore>& store = mStores[path];
    if (!store) {
        store = std::make_unique<FileStore>(path, check);
    }
    return *store;
}

} // namespace tobrik::platform
