#pragma once

#include "platform/base/Callback.h"

#include <string_view>

namespace tobrik {

/// The screens that the profile puts on top of everything else. Titles and messages are text ids.
class IProfileScreens {
public:
    /// The result of a popup that was confirmed and not just closed.
    static constexpr int RESULT_OK = 0;

    virtual ~IProfileScreens() = default;

    virtual void showVersionTooOld() = 0;
    virtual void showOkPopUp(std::string_view title, std::string_view message, const Callback<int>& onResult) = 0;
    virtual void showPleaseWait(std::string_view message) = 0;

    /// Closes the wait screen, unless the player has done so.
    virtual void closePleaseWait() = 0;
};

} // namespace tobrik
