/*
 * Builds an atlas from two assets that are loaded as dependencies, a description and a texture.
 * Each of them reports to onPartLoaded, and the second report takes both from the cache, checks
 * them against each other and stores the atlas. The description's loader and its reader are chosen
 * separately: one goes by the file's name, the other by what the cache holds.
 */
#include "system/load/loader/DisplayListAtlasLoader.h"

#include "display/AtlasDescription.h"
#include "display/TextureAtlas.h"
#include "display/TexturePage.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/DisplayListTextureLoader.h"
#include "system/load/loader/XMLLoader.h"
#include "system/utils/Text.h"

namespace tobrik {
namespace {

using display::AtlasDescription;

/// Keeps the bytes of a description in lines as they are, whatever its name ends in.
class LinesLoader final : public GFXLoader {
public:
    using GFXLoader::GFXLoader;

private:
    // GFXLoader would try to decode these bytes as a picture if the name ended in anything but
    // "atf" or "atlas".
    void processData(const Ref<ByteArray>& data) override { applyData(data); }
};

Ref<BaseLoader> descriptionLoader(const std::string& file) {
    if (text::toLower(file).find(".xml") != std::string::npos) {
        return make<XMLLoader>(file);
    }
    return make<LinesLoader>(file);
}

// Without an XML document under this name the bytes are read as lines, and missing bytes count as
// an empty text.
AtlasDescription cachedDescription(const std::string& file) {
    LoadingManager& cache = LoadingManager::getInstance();
    if (const auto document = cache.getXML(file)) {
        return AtlasDescription(document->tree());
    }
    const auto data = cache.getByteArray(file);
    return AtlasDescription(AtlasDescription::splitLines(data ? asText(data->bytes) : ""));
}

} // namespace

DisplayListAtlasLoader::DisplayListAtlasLoader(std::string_view name, std::string_view textureFile,
                                               std::string_view atlasFile)
    : GFXLoader(name), mAtlasFile(atlasFile), mTextureFile(textureFile) {}

void DisplayListAtlasLoader::fetch() {
    // Set to the full count before the first start, because a cached part reports at once.
    // Counting up start by start would reach 0 after the first part and build the atlas without
    // its texture.
    mCount = 2;
    startDependency(descriptionLoader(mAtlasFile), {this, &DisplayListAtlasLoader::onPartLoaded});
    // The first dependency may have failed already and disposed this loader.
    if (isValid()) {
        startDependency(make<DisplayListTextureLoader>(mTextureFile), {this, &DisplayListAtlasLoader::onPartLoaded});
    }
}

void DisplayListAtlasLoader::onPartLoaded() {
    if (--mCount > 0) {
        return;
    }
    const auto texture = LoadingManager::getInstance().getData<display::Texture>(mTextureFile);
    const AtlasDescription description = cachedDescription(mAtlasFile);
    if (!texture) {
        fail(mTextureFile + " is no texture");
    } else if (const std::string fault = description.fault(texture->page().width(), texture->page().height());
               !fault.empty()) {
        fail(fault);
    } else {
        applyData(make<display::TextureAtlas>(*texture, description));
    }
}

} // namespace tobrik
