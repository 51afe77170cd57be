/*
 * Reads the lines of an atlas file, loads the texture they name as a dependency, and makes the
 * sheet from both once the texture is there. The lines stay in mData in between, because
 * onTextureLoaded parses them again.
 */
#include "system/load/loader/SpriteSheetLoader.h"

#include "display/AtlasDescription.h"
#include "system/gfx/resource/SpriteSheet.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/TextureLoader.h"

namespace tobrik {
namespace {

constexpr std::string_view PICTURE_EXTENSION = ".png";
constexpr std::string_view TEXTURE_EXTENSION = ".atf";

} // namespace

void SpriteSheetLoader::processData(const Ref<ByteArray>& data) {
    mData = display::AtlasDescription::splitLines(asText(data->bytes));
    const display::AtlasDescription description(mData);
    std::string picture = description.pictureFile;
    if (picture.empty() || !description.damage.empty()) {
        fail(picture.empty() ? "it names no picture" : description.damage);
        return;
    }
    // The description names the picture it was made from, while the file to load is the texture:
    // "b.png" becomes "b.atf".
    if (const std::size_t at = picture.find(PICTURE_EXTENSION); at != std::string::npos) {
        picture.replace(at, PICTURE_EXTENSION.size(), TEXTURE_EXTENSION);
    }
    // The picture is looked for beside the atlas: "gfx/ui/a.atlas" gives "gfx/ui/". Without a
    // slash, rfind's npos plus 1 is 0 and the folder is empty. textureKey needs this field, so it
    // is set first.
    mTextureFile = mFile.substr(0, mFile.rfind('/') + 1) + picture;
    startDependency(make<TextureLoader>(textureKey(), mTextureFile), {this, &SpriteSheetLoader::onTextureLoaded});
}

void SpriteSheetLoader::onTextureLoaded() {
    const auto texture = LoadingManager::getInstance().getData<Texture2D>(textureKey());
    if (!texture) {
        fail(mTextureFile + " is no texture");
        return;
    }
    // The regions count from the corner of the whole texture, even if the picture had to be padded.
    const Ref<Texture2D> page = texture->getTexture();
    if (const std::string fault = display::AtlasDescription(mData).fault(page->width(), page->height());
        !fault.empty()) {
        fail(fault);
        return;
    }
    applyData(make<SpriteSheet>(page, mData));
}

} // namespace tobrik
