#include "system/load/LoadingManager.h"

namespace tobrik {

DataContainer& LoadingManager::getDataContainer(std::string_view name) {
    auto found = mData.find(name);
    if (found == mData.end()) {
        found = mData.emplace(name, make<DataContainer>(name)).first;
    }
    return *found->second;
}

void LoadingManager::addData(std::string name, Ref<RefCounted> data) {
    getDataContainer(name).setData(std::move(data));
    dispatchSimpleXEvent(ASSET_ADDED, name);
}

void LoadingManager::failData(const Failure& failure) {
    setDataState(failure.name, DataContainer::DATA_STATE_UNAVAILABLE);
    dispatchSimpleXEvent(ASSET_FAILED, failure);
}

void LoadingManager::disposeData(std::string_view name) {
    if (const auto found = mData.find(name); found != mData.end()) {
        kill(mData.extract(found).mapped());
    }
}

void LoadingManager::onDispose() {
    killArray(mData);
    Task::onDispose();
}

} // namespace tobrik
