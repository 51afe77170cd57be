#pragma once

#include "display/Texture.h"
#include "platform/base/StringMap.h"

#include <string_view>

namespace tobrik::display {

struct AtlasDescription;

/// The named pictures of one texture.
class TextureAtlas final : public RefCounted {
public:
    /// Regions that don't lie inside the texture are left out.
    TextureAtlas(const Texture& texture, const AtlasDescription& description);

    /// Null if the atlas has no picture of that name.
    Ref<Texture> getTexture(std::string_view name) const;

    /// Works out ahead which parts of each picture can be seen, so that they are drawn by those alone.
    void findVisiblePatches() const;

private:
    StringMap<Ref<Texture>> mTextures;
};

} // namespace tobrik::display
