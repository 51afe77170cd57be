#pragma once

#include "platform/base/ByteArray.h"
#include "system/load/ILoadProgress.h"
#include "system/load/Task.h"

#include <functional>
#include <string>

namespace tobrik {

namespace platform {
struct FileContent;
struct HttpReply;
} // namespace platform

/// Brings one asset into the cache. It finishes at once if the asset is there, and waits if another loader is already
/// fetching it. Once started it needs no owner, and disposes itself when it is done.
///
/// A loader that fails never finishes. Unless it is optional, the game ends with a message that names the file.
class BaseLoader : public Task, public ILoadProgress {
public:
    static constexpr EventType EVENT_LOADED = "singleLoaderLoaded";
    static constexpr EventType EVENT_PROGRESS = "singleLoaderProgress";

    /// Its data is the message, as a `std::string`.
    static constexpr EventType EVENT_FAILED = "singleLoaderFailed";

    explicit BaseLoader(std::string_view file = {}) : mFile(file) {}

    void load(std::string_view file) { mFile = file; }

    /// The asset's name in the cache.
    const std::string& getFile() const { return mFile; }

    /// The path to request.
    virtual std::string getFilePath() const { return mFile; }

    /// The file in the game's data that the asset is made from, which a message names: a player can look for it, and
    /// not for the asset's name in the cache.
    virtual std::string getSourceFile() const { return mFile; }

    /// What follows the last dot, or all of a path that has none.
    std::string getExtension() const { return mFile.substr(mFile.rfind('.') + 1); }

    /// For what the game can do without, like an avatar.
    void setOptional() { mOptional = true; }

    void startTask() final;

    int getLoadedBytes() const final { return mLoadedBytes; }
    int getTotalBytes() const final { return mTotalBytes; }

protected:
    /// Gets hold of an asset that nobody has asked for yet: by default, by reading the file for `processData`.
    virtual void fetch();

    /// Turns the file's bytes into the asset and hands it to `applyData`. Throws if they make no sense.
    virtual void processData(const Ref<ByteArray>& data);

    void applyData(Ref<RefCounted> data);
    void fail(std::string_view reason);

    /// Runs a step that builds the asset, and fails if the step throws. Once the asset is stored, the step runs its
    /// users too, and if they throw the game ends all the same.
    void attempt(const std::function<void()>& step);

    /// Starts a loader whose asset this one is built from. If that one fails, or `onFinished` throws, this one fails;
    /// and it fails at once if that asset is loading and waits for this one.
    void startDependency(const Ref<BaseLoader>& loader, const Callback<>& onFinished);

    void finishTask() override;
    void onDispose() override;

    std::string mFile;

private:
    void onProgress(std::size_t loadedBytes, std::size_t totalBytes);
    void onFileRead(platform::FileContent& content);
    void onDownloaded(platform::HttpReply& reply);
    void onTransferred(Bytes bytes);
    void onAssetAdded(XEvent& event);
    void onAssetFailed(XEvent& event);
    void onDependencyFinished(XEvent& event);
    void onDependencyFailed(XEvent& event);
    std::string logFailure(std::string_view reason) const;
    void giveUp(const std::string& message);

    int mLoadedBytes = 0;
    int mTotalBytes = 0;
    bool mOptional = false;
    bool mFetching = false;
    std::vector<std::pair<const IXEventDispatcher*, Callback<>>> mDependencies;
};

} // namespace tobrik
