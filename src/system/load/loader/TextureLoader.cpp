/*
 * Has a GFXLoader bring in the raw file under its own path, then fills the texture from those
 * bytes or that bitmap and stores it under this loader's name. The two names must differ, or the
 * loader would wait for itself.
 */
#include "system/load/loader/TextureLoader.h"

#include "platform/gpu/AtfFile.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/GFXLoader.h"

namespace tobrik {

TextureLoader::TextureLoader(std::string_view name, std::string_view textureFile, Ref<Texture2D> texture)
    : BaseLoader(name), mTexFileName(textureFile), mTex(texture ? std::move(texture) : make<Texture2D>()) {}

void TextureLoader::fetch() {
    startDependency(make<GFXLoader>(mTexFileName), {this, &TextureLoader::onFileLoaded});
}

void TextureLoader::onFileLoaded() {
    const auto data = LoadingManager::getInstance().getData(mTexFileName);
    if (const auto file = data.as<ByteArray>()) {
        // Bytes are checked before loadTexture, so that a damaged file leaves the texture
        // untouched.
        if (const std::string_view error = platform::AtfFile(file->bytes).error(); !error.empty()) {
            fail(error);
            return;
        }
    }
    mTex->loadTexture(data);
    mTex->setFileName(mTexFileName);
    const auto& ownSize = mTex->getOriginalSize();
    applyData(ownSize ? Ref<Texture2D>(mTex->createSubTexture(*ownSize)) : mTex);
}

} // namespace tobrik
