#pragma once

#include "platform/gpu/GpuResources.h"
#include "system/gfx/shader/Shaders.h"

namespace tobrik {

/// A replacer for each texture format. They fill the placeholder `_TEX_PARAMS`, which follows the options of a fragment
/// shader's sampler. OpenGL ES samples all formats alike, so those options stand in a comment that labels the variant.
class TextureReplacers final {
public:
    /// The set for shaders that have no other placeholder.
    static const TextureReplacers& standard();

    /// `others` are further placeholders, which all three fill alike.
    explicit TextureReplacers(const Replacer& others = {});

    const Replacer* forFormat(platform::TextureFormat format) const;

    const Replacer TEX_REPLACER;
    const Replacer TEX_DXT1_REPLACER;
    const Replacer TEX_DXT5_REPLACER;
};

} // namespace tobrik
