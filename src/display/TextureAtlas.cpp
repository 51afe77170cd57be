/*
 * Cuts one page into named textures, each holding its own reference to that page, so the page
 * lives on while any of these pictures does.
 */
#include "display/TextureAtlas.h"

#include "display/AtlasDescription.h"
#include "display/TexturePage.h"

namespace tobrik::display {

TextureAtlas::TextureAtlas(const Texture& texture, const AtlasDescription& description) {
    TexturePage& page = texture.page();
    for (const auto& region : description.regions) {
        if (region.fits(page.width(), page.height())) {
            // If a key occurs twice, the later region that fits replaces the earlier one.
            mTextures[region.key] = make<Texture>(&page, region.texels, region.size);
        }
    }
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found != mTextures.end() ? found->second : nullptr;
}

void TextureAtlas::findVisiblePatches() const {
    for (const auto& [key, texture] : mTextures) {
        // The result can be dropped here, as the texture keeps it for later calls.
        texture->visiblePatches();
    }
}

} // namespace tobrik::display
