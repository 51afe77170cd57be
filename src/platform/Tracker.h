#pragma once

#include <string_view>

namespace tobrik::platform {

/// Reports to the analytics service, under one property id.
class Tracker {
public:
    virtual ~Tracker() = default;

    virtual void trackPageView(std::string_view page) = 0;
    virtual void trackEvent(std::string_view category, std::string_view action, std::string_view label,
                            double value) = 0;
};

} // namespace tobrik::platform
