#pragma once

#include "system/load/Task.h"

#include <string>
#include <string_view>

namespace tobrik {

/// Where the game reports page views and events for analytics. By itself it reports to nobody.
class TrackingManager : public Task {
public:
    static TrackingManager& getInstance();

    /// The start-up task that connects to the analytics property. What is reported before it has run is lost.
    static Ref<Task> initTask(std::string id);

    void startTask() override;

    virtual void init(const std::string& id);
    virtual void trackPageView(std::string_view /*page*/) {}
    virtual void trackEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/,
                            double /*value*/) {}

private:
    std::string mID;
};

} // namespace tobrik
