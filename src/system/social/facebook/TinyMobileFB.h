#pragma once

#include "system/social/facebook/TinyFB.h"

namespace tobrik {

/// Signs in through the SDK that the platform offers.
class TinyMobileFB final : public TinyFB {
public:
    /// Calls back before it returns.
    void init(const std::string& applicationID, const Callback<>& callback = nullptr) override;

    bool canSignIn() const override;
    void login(const Callback<>& callback = nullptr) override;
};

} // namespace tobrik
