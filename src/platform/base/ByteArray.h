#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tobrik {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view asText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Bytes with several owners, such as a cached file and the textures that rebuild themselves from it.
struct ByteArray final : RefCounted {
    explicit ByteArray(Bytes content = {}) : bytes(std::move(content)) {}

    Bytes bytes;
};

} // namespace tobrik
