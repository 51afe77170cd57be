#pragma once

#include <cstdint>
#include <vector>

namespace tobrik::platform {

constexpr int VERTICES_PER_QUAD = 4;
constexpr int TRIANGLES_PER_QUAD = 2;
constexpr int INDICES_PER_QUAD = 6;

/// The indices that draw quads whose vertices run top left, top right, bottom right, bottom left.
inline std::vector<std::uint16_t> quadIndices(int numQuads) {
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(numQuads) * INDICES_PER_QUAD);
    for (int quad = 0; quad < numQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(quad * VERTICES_PER_QUAD + corner));
        }
    }
    return indices;
}

} // namespace tobrik::platform
