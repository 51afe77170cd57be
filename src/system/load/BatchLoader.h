#pragma once

#include "system/load/TaskGroups.h"
#include "system/load/loader/BaseLoader.h"

#include <limits>

namespace tobrik {

/// Runs loaders one after the other and follows their bytes. A batch with a name remembers how many it loaded, as the
/// size to expect next time.
class BatchLoader final : public SerialTasks, public ILoadProgress {
public:
    /// Sent only if the size is known. Its data is the percentage, as a `double`.
    static constexpr EventType EVENT_PROGRESS = "batchLoaderProgress";
    static constexpr std::string_view LOAD_DATA_TAG = "LoadData";

    explicit BatchLoader(std::string_view name = {}, double size = std::numeric_limits<double>::quiet_NaN());

    /// Add all loaders before the start.
    void addLoader(const Ref<BaseLoader>& loader);

    int getLoadedBytes() const override { return mLoadedBytes; }
    int getTotalBytes() const override { return mLoadedBytes; }

private:
    void onLoaderProgress(XEvent& event);
    void onLoaderLoaded(XEvent& event);
    void finishTask() override;
    void onDispose() override;

    std::vector<Ref<BaseLoader>> mVecLoader;
    int mLoadedBytes = 0;
    std::string mName;
    double mSize; // bytes
};

} // namespace tobrik
