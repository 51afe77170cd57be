/*
 * Sorts graphics files by their extension: bytes of compressed textures and atlas descriptions go
 * straight to processGFXData, others by way of the worker, which decodes them.
 */
#include "system/load/loader/GFXLoader.h"

#include "platform/Bitmap.h"
#include "platform/Platform.h"
#include "platform/Worker.h"
#include "system/config/ConfigManager.h"
#include "system/load/AssetLocation.h"
#include "system/utils/Text.h"

namespace tobrik {

// The quality prefix goes into the request only. The cache still knows the asset as mFile.
std::string GFXLoader::getFilePath() const {
    const bool prefixed = text::toUpper(getExtension()) == "ATF" && !isWebAddress(mFile);
    return prefixed ? json::text(ConfigManager::data(ConfigManager::ATF_QUALITY)) + mFile : mFile;
}

void GFXLoader::processData(const Ref<ByteArray>& data) {
    const std::string extension = text::toUpper(getExtension());
    if (extension == "ATF" || extension == "ATLAS") {
        processGFXData(data);
    } else {
        Platform::get().worker().run([bytes = std::move(data->bytes)] { return platform::decodePicture(bytes); },
                                     {this, &GFXLoader::onDecoded});
    }
}

void GFXLoader::onDecoded(platform::DecodedPicture& picture) {
    if (picture.bitmap) {
        // The attempt around processData has ended by the time the worker replies, so this step
        // needs its own.
        attempt([&] { processGFXData(picture.bitmap); });
    } else {
        fail(picture.error);
    }
}

} // namespace tobrik
