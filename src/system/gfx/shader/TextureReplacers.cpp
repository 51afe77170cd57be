/*
 * Builds three replacers that differ only in their text for _TEX_PARAMS, and picks one by texture
 * format.
 */
#include "system/gfx/shader/TextureReplacers.h"

namespace tobrik {
namespace {

Replacer withTexParams(Replacer replacer, std::string_view params) {
    // The map was passed by value, so the caller's stays unchanged; an entry it already had for
    // this key is overwritten.
    replacer["_TEX_PARAMS"] = params;
    return replacer;
}

} // namespace

const TextureReplacers& TextureReplacers::standard() {
    // Built once and kept, which gives Program the stable addresses that it uses as keys.
    static const TextureReplacers REPLACERS;
    return REPLACERS;
}

TextureReplacers::TextureReplacers(const Replacer& others)
    : TEX_REPLACER(withTexParams(others, "")),
      TEX_DXT1_REPLACER(withTexParams(others, ",dxt1")),
      TEX_DXT5_REPLACER(withTexParams(others, ",dxt5")) {}

const Replacer* TextureReplacers::forFormat(platform::TextureFormat format) const {
    switch (format) {
    case platform::TextureFormat::COMPRESSED: return &TEX_DXT1_REPLACER;
    case platform::TextureFormat::COMPRESSED_ALPHA: return &TEX_DXT5_REPLACER;
    default: return &TEX_REPLACER;
    }
}

} // namespace tobrik
