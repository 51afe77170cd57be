#pragma once

#include "platform/Tracker.h"
#include "system/dwh/TrackingManager.h"

#include <memory>

namespace tobrik {

/// Hands page views and events to the platform's analytics tracker, if it has one.
class GAManager final : public TrackingManager {
public:
    void init(const std::string& id) override;
    void trackPageView(std::string_view page) override;
    void trackEvent(std::string_view category, std::string_view action, std::string_view label, double value) override;

private:
    std::unique_ptr<platform::Tracker> mTracker;
};

} // namespace tobrik
