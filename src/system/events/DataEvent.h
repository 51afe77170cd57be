#pragma once

#include "platform/events/Event.h"

#include <any>
#include <utility>

namespace tobrik {

/// A platform event that carries a value.
class DataEvent final : public platform::Event {
public:
    explicit DataEvent(EventType type = {}, std::any data = {}) : Event(type), mData(std::move(data)) {}

    const std::any& getData() const { return mData; }
    std::any getDataAndDispose() { return std::exchange(mData, {}); }

private:
    std::any mData;
};

} // namespace tobrik
