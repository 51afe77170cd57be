/*
 * Keeps one slot per asset name, created on first lookup, even when the lookup only asks for a
 * state. Slots are updated before the matching event goes out, so listeners already see the new
 * state.
 */
#include "system/load/LoadingManager.h"

#include <algorithm>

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
        // Taken out of the map before it is killed, so a lookup during the disposal gets a new
        // slot.
        kill(mData.extract(found).mapped());
    }
}

bool LoadingManager::waitsFor(std::string_view name, std::string_view other) {
    if (name == other) {
        return true;
    }
    const DataContainer& slot = getDataContainer(name);
    // If A is loading and needs B, and B is loading and needs C, then A waits for C. The recursion
    // relies on needs that form no loop.
    return slot.getState() == DataContainer::DATA_STATE_LOADING &&
           std::ranges::any_of(slot.getNeeds(), [&](const std::string& need) { return waitsFor(need, other); });
}

void LoadingManager::onDispose() {
    killArray(mData);
    Task::onDispose();
}

} // namespace tobrik
