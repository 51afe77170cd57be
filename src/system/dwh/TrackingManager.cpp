/*
 * Hands out the single GAManager as the tracker and also as its own start-up task: initTask stores
 * the ID in it, and startTask later passes that ID to init.
 */
#include "system/dwh/TrackingManager.h"

#include "platform/base/Singleton.h"
#include "system/dwh/GAManager.h"

namespace tobrik {

TrackingManager& TrackingManager::getInstance() {
    return Singleton<GAManager>::get();
}

Ref<Task> TrackingManager::initTask(std::string id) {
    TrackingManager& manager = getInstance();
    manager.mID = std::move(id);
    return &manager;
}

void TrackingManager::startTask() {
    init(mID);
}

void TrackingManager::init(const std::string& id) {
    mID = id;
    finishTask();
}

} // namespace tobrik
