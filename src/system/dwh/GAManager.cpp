/*
 * Creates the platform's tracker on init and passes calls on to it; before init, or where the
 * platform gives no tracker, they do nothing.
 */
#include "system/dwh/GAManager.h"

#include "platform/Platform.h"

namespace tobrik {

void GAManager::init(const std::string& id) {
    mTracker = Platform::get().createTracker(id);
    TrackingManager::init(id);
}

void GAManager::trackPageView(std::string_view page) {
    if (mTracker) {
        mTracker->trackPageView(page);
    }
}

void GAManager::trackEvent(std::string_view category, std::string_view action, std::string_view label, double value) {
    if (mTracker) {
        mTracker->trackEvent(category, action, label, value);
    }
}

} // namespace tobrik
