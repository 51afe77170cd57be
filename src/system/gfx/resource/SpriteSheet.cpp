/*
 * Cuts one texture into named sub-textures, taken from atlas lines or added by a subclass through
 * addSubtexture. The map holds a reference to each region until it is removed or the sheet is
 * disposed, and lookups of regions and frames go through getTexture.
 */
#include "system/gfx/resource/SpriteSheet.h"

#include "display/AtlasDescription.h"
#include "system/utils/Text.h"

#include <algorithm>

namespace tobrik {

SpriteSheet::SpriteSheet(Ref<Texture2D> texture, std::span<const std::string> lines) : mTexture(std::move(texture)) {
    parseData(lines);
}

std::vector<std::string> SpriteSheet::getNames(std::string_view prefix, std::vector<std::string> result,
                                               bool /*sort*/) const {
    for (const auto& [name, texture] : mSubtextureData) {
        if (name.starts_with(prefix)) {
            result.push_back(name);
        }
    }
    // This orders the whole result, including names that the caller passed in. Names that differ
    // only in case keep their relative order, as the sort is stable.
    std::ranges::stable_sort(result, {}, [](const std::string& name) { return text::toLower(name); });
    return result;
}

Ref<SubTexture2D> SpriteSheet::getTexture(std::string_view name) const {
    const auto found = mSubtextureData.find(name);
    return found != mSubtextureData.end() ? found->second : nullptr;
}

const Rectangle* SpriteSheet::getRegion(std::string_view name) const {
    const auto texture = getTexture(name);
    return texture ? &texture->getRegion() : nullptr;
}

const Rectangle* SpriteSheet::getFrame(std::string_view name) const {
    const auto texture = getTexture(name);
    // Null has two meanings here: the name is missing, or the region was added without a frame, as
    // parseData does.
    return texture ? texture->getFrame() : nullptr;
}

void SpriteSheet::removeRegion(std::string_view name) {
    if (const auto found = mSubtextureData.find(name); found != mSubtextureData.end()) {
        kill(mSubtextureData.extract(found).mapped());
    }
}

void SpriteSheet::parseData(std::span<const std::string> lines) {
    for (const auto& region : display::AtlasDescription(lines).regions) {
        // The check uses the texture's present size, so the texture must be loaded before the
        // sheet is built from lines.
        if (region.fits(mTexture->width(), mTexture->height())) {
            addSubtexture(region.key, region.texels);
        }
    }
}

void SpriteSheet::addSubtexture(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
    mSubtextureData[name] = make<SubTexture2D>(mTexture, region, frame, name);
}

void SpriteSheet::onDispose() {
    killArray(mSubtextureData);
    BaseObject::onDispose();
}

} // namespace tobrik
