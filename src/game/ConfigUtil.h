#pragma once

#include "system/load/Task.h"

namespace tobrik {

/// The start-up task that fills the configuration store from the game balance that is built into the program.
class ConfigUtil final : public Task {
public:
    using Task::Task;

    void startTask() override;
};

} // namespace tobrik
