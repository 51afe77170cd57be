/*
 * Carries a loader from its start to a stored asset or a reported failure, with the cache as the
 * meeting point of loaders that want the same asset. The first to ask marks the asset as loading
 * and fetches it: the bytes come from the worker or over HTTP, pass through processData and end in
 * applyData. The fetching loader and those that wait for it then end through the cache's events,
 * in onAssetAdded or onAssetFailed. While mFetching is true this loader owes the cache a result,
 * and only then does giveUp report a failure there.
 */
#include "system/load/loader/BaseLoader.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Worker.h"
#include "platform/base/Numbers.h"
#include "system/config/Settings.h"
#include "system/debug/Console.h"
#include "system/load/AssetLocation.h"
#include "system/load/LoadingManager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tobrik {
namespace {

constexpr std::size_t MAX_DOWNLOAD_BYTES = 32 << 20;
constexpr double DOWNLOAD_TIMEOUT = 60; // seconds

} // namespace

void BaseLoader::startTask() {
    const Ref hold(this);
    LoadingManager& cache = LoadingManager::getInstance();
    const DataContainer::State state = cache.getDataState(mFile);
    keepUntilDisposed();
    if (!isValid()) {
        return;
    }
    if (state == DataContainer::DATA_STATE_AVAILABLE) {
        attempt([this] { finishTask(); });
        return;
    }
    // Both listeners must be in place before the fetch, which can fail before it returns; the
    // failure reaches this loader through the cache too.
    registerXEventListener(cache, LoadingManager::ASSET_ADDED, {this, &BaseLoader::onAssetAdded});
    registerXEventListener(cache, LoadingManager::ASSET_FAILED, {this, &BaseLoader::onAssetFailed});
    if (state != DataContainer::DATA_STATE_LOADING) {
        cache.setDataState(mFile, DataContainer::DATA_STATE_LOADING);
        // Set before the fetch, since a failure inside it would otherwise be logged but not
        // reported to the cache.
        mFetching = true;
        fetch();
    }
}

void BaseLoader::fetch() {
    const auto location = locateAsset(getFilePath());
    if (!location) {
        fail("not a path inside the game's data");
    } else if (isWebAddress(*location)) {
        // A big file may take its time, but one that stops coming should not hold the game on the splash for a minute.
        const double stallTimeout = Settings::get().requestTimeout;
        Platform::get().http().send({*location, {}, std::nullopt, MAX_DOWNLOAD_BYTES, DOWNLOAD_TIMEOUT, stallTimeout},
                                    {this, &BaseLoader::onDownloaded}, {this, &BaseLoader::onProgress});
    } else {
        Platform::get().worker().run([path = *location] { return platform::readFile(path); },
                                     {this, &BaseLoader::onFileRead});
    }
}

void BaseLoader::processData(const Ref<ByteArray>&) {
    throw std::logic_error("this kind of loader reads no file");
}

void BaseLoader::applyData(Ref<RefCounted> data) {
    // Cleared before the asset is stored, so that attempt does not take an exception from the
    // asset's users for a failed fetch.
    mFetching = false;
    LoadingManager::getInstance().addData(mFile, std::move(data));
}

void BaseLoader::fail(std::string_view reason) {
    giveUp(logFailure(reason));
}

void BaseLoader::attempt(const std::function<void()>& step) {
    const Ref hold(this);
    try {
        step();
    } catch (const std::exception& error) {
        if (mFetching) {
            fail(error.what());
            return;
        }
        // Once the asset is stored its users run inside the step. What they find amiss lies in the file all the same,
        // though the asset stays in the cache.
        const std::string message = logFailure(error.what());
        if (!mOptional) {
            Platform::get().application().fail(message);
        }
        dispose();
    }
}

void BaseLoader::startDependency(const Ref<BaseLoader>& loader, const Callback<>& onFinished) {
    LoadingManager& cache = LoadingManager::getInstance();
    const std::string& need = loader->getFile();
    if (cache.waitsFor(need, mFile)) {
        fail(need == mFile || need == getSourceFile() ? "it waits for itself" : need + " is loading and waits for it");
        return;
    }
    cache.getDataContainer(mFile).addNeed(need);
    // Entered before the start: if the asset is already in the cache, the loader finishes inside
    // startTask, and onDependencyFinished looks for this entry.
    mDependencies.emplace_back(loader.get(), onFinished);
    registerXEventListener(*loader, FINISHED_EVENT, {this, &BaseLoader::onDependencyFinished});
    registerXEventListener(*loader, EVENT_FAILED, {this, &BaseLoader::onDependencyFailed});
    // The needed loader must not end the game by itself. Its failure comes back through
    // onDependencyFailed, and this loader's own mOptional decides.
    loader->setOptional();
    loader->startTask();
}

void BaseLoader::finishTask() {
    const Ref hold(this);
    dispatchSimpleXEvent(EVENT_LOADED);
    Task::finishTask();
    dispose();
}

void BaseLoader::onDispose() {
    // The empty message says that the fetch was dropped, not that it failed, and onAssetFailed
    // starts the waiting loaders again. After a completed fetch this does nothing, as mFetching is
    // false.
    giveUp({});
    Task::onDispose();
}

void BaseLoader::onProgress(std::size_t loadedBytes, std::size_t totalBytes) {
    const std::pair progress(toInt(loadedBytes), toInt(totalBytes));
    if (progress != std::pair(mLoadedBytes, mTotalBytes)) {
        std::tie(mLoadedBytes, mTotalBytes) = progress;
        dispatchSimpleXEvent(EVENT_PROGRESS);
    }
}

void BaseLoader::onFileRead(platform::FileContent& content) {
    if (content) {
        onTransferred(std::move(content.bytes));
    } else {
        fail(content.error);
    }
}

void BaseLoader::onDownloaded(platform::HttpReply& reply) {
    if (reply.isSuccess()) {
        onTransferred(std::move(reply.body));
    } else {
        fail(reply.error.empty() ? fmt::format("HTTP status {}", reply.status) : reply.error);
    }
}

void BaseLoader::onTransferred(Bytes bytes) {
    // A file from the disk reports no progress on its way, so this takes it from 0 of 0 to, say,
    // 5000 of 5000. Listeners run here and may dispose the loader, hence the check that follows.
    onProgress(bytes.size(), bytes.size());
    if (isValid()) {
        attempt([&] { processData(make<ByteArray>(std::move(bytes))); });
    }
}

void BaseLoader::onAssetAdded(XEvent& event) {
    if (*event.getData<std::string>() == mFile) {
        // Also covers an asset that was stored by someone else during the fetch: finishTask
        // disposes the loader, and onDispose would then report a fetch as dropped.
        mFetching = false;
        attempt([this] { finishTask(); });
    }
}

void BaseLoader::onAssetFailed(XEvent& event) {
    const auto& [name, message] = *event.getData<LoadingManager::Failure>();
    if (name != mFile) {
        return;
    }
    if (message.empty()) {
        // The first waiting loader to get here becomes the new fetcher; the others find the asset
        // loading again and go on waiting.
        startTask();
        return;
    }
    dispatchSimpleXEvent(EVENT_FAILED, message);
    if (!mOptional) {
        Platform::get().application().fail(message);
    }
    dispose();
}

void BaseLoader::onDependencyFinished(XEvent& event) {
    const auto found = std::ranges::find(mDependencies, event.target(), [](const auto& entry) { return entry.first; });
    // A copy, because erase destroys the entry, and the callback may add new dependencies to the
    // list while it runs.
    const Callback<> onFinished = found->second;
    mDependencies.erase(found);
    attempt(onFinished);
}

void BaseLoader::onDependencyFailed(XEvent& event) {
    giveUp(*event.getData<std::string>());
}

std::string BaseLoader::logFailure(std::string_view reason) const {
    std::string message = fmt::format("Cannot load {}: {}", getSourceFile(), reason);
    Console::log(message);
    return message;
}

void BaseLoader::giveUp(const std::string& message) {
    if (std::exchange(mFetching, false)) {
        LoadingManager::getInstance().failData({mFile, message});
    }
}

} // namespace tobrik
