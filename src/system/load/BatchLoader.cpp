/*
 * Runs its loaders in turn and merges their byte counts into one percentage. `addLoader` attaches
 * both listeners before it queues the loader; the bytes of a finished file move into
 * `mLoadedBytes`, and `finishTask` stores that total under the batch's name, where the next batch
 * of that name looks for its expected size.
 */
#include "system/load/BatchLoader.h"

#include "platform/base/Numbers.h"
#include "system/config/LocalRecord.h"

#include <nlohmann/json.hpp>

namespace tobrik {

BatchLoader::BatchLoader(std::string_view name, double size) : mName(name), mSize(size) {
    if (!mName.empty()) {
        mSize = json::numberAt(json::member(LocalRecord::read(), LOAD_DATA_TAG), mName, size);
    }
}

void BatchLoader::addLoader(const Ref<BaseLoader>& loader) {
    registerXEventListener(*loader, BaseLoader::EVENT_PROGRESS, {this, &BatchLoader::onLoaderProgress});
    registerXEventListener(*loader, BaseLoader::EVENT_LOADED, {this, &BatchLoader::onLoaderLoaded});
    addTask(loader);
    mVecLoader.push_back(loader);
}

void BatchLoader::onLoaderProgress(XEvent& event) {
    const auto& source = dynamic_cast<const BaseLoader&>(*event.target());
    if (source.getLoadedBytes() == source.getTotalBytes()) {
        mLoadedBytes = toInt(static_cast<double>(mLoadedBytes) + source.getTotalBytes());
    }
    double sum = mLoadedBytes;
    for (const Ref<BaseLoader>& loader : mVecLoader) {
        // Finished loaders add 0 here, since their bytes are already in `mLoadedBytes`. With 300
        // bytes done, 50 of 200 loaded and a size of 1000, the result is 35 percent.
        sum += loader->getLoadedBytes() < loader->getTotalBytes() ? loader->getLoadedBytes() : 0;
    }
    // A batch whose files were all cached has remembered 0, which says nothing about the size.
    if (mSize > 0) {
        dispatchSimpleXEvent(EVENT_PROGRESS, std::min(100.0, 100 * sum / mSize));
    }
}

void BatchLoader::onLoaderLoaded(XEvent& event) {
    releaseXEventListener(*event.target(), BaseLoader::EVENT_PROGRESS, {this, &BatchLoader::onLoaderProgress});
    releaseXEventListener(*event.target(), BaseLoader::EVENT_LOADED, {this, &BatchLoader::onLoaderLoaded});
}

void BatchLoader::finishTask() {
    if (!mName.empty()) {
        Json record = LocalRecord::read();
        Json& sizes = record[std::string(LOAD_DATA_TAG)];
        // A string key on a JSON array, number or string throws, so anything but an object is
        // replaced.
        if (!sizes.is_object()) {
            sizes = Json::object();
        }
        sizes[mName] = mLoadedBytes;
        LocalRecord::write(record);
    }
    // Comes last, because it announces the end, and the record has to be written by then.
    SerialTasks::finishTask();
}

void BatchLoader::onDispose() {
    mVecLoader.clear();
    SerialTasks::onDispose();
}

} // namespace tobrik
