/*
 * Turns what GFXLoader delivers into a display texture: a bitmap directly, bytes by way of the
 * texture file format.
 */
#include "system/load/loader/DisplayListTextureLoader.h"

#include "display/Texture.h"
#include "platform/Bitmap.h"
#include "platform/gpu/AtfFile.h"

namespace tobrik {

void DisplayListTextureLoader::processGFXData(const Ref<RefCounted>& data) {
    const auto file = data.as<ByteArray>();
    if (!file) {
        applyData(display::Texture::fromBitmap(data.as<platform::Bitmap>()));
    } else if (const auto texture = display::Texture::fromData(file)) {
        applyData(texture);
    } else {
        // The file is parsed again only to learn why it gave no texture.
        fail(platform::AtfFile(file->bytes).error());
    }
}

} // namespace tobrik
