#pragma once

#include "platform/base/Singleton.h"
#include "system/load/Task.h"

namespace tobrik {

/// The start-up task that asks for leave to load the social network's profile pictures. It does not wait for it.
class SecurityManager final : public Task {
public:
    static SecurityManager& getInstance() { return Singleton<SecurityManager>::get(); }

    void startTask() override;
};

} // namespace tobrik
