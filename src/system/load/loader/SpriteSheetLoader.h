#pragma once

#include "system/load/loader/BaseLoader.h"

#include <vector>

namespace tobrik {

/// Loads an `.atlas` file and the texture that it names as a `SpriteSheet`, under the file's path.
class SpriteSheetLoader final : public BaseLoader {
public:
    explicit SpriteSheetLoader(std::string_view atlasFile) : BaseLoader(atlasFile) {}

private:
    void processData(const Ref<ByteArray>& data) override;
    void onTextureLoaded();
    std::string textureKey() const { return "tex" + mTextureFile; }

    std::vector<std::string> mData;
    std::string mTextureFile;
};

} // namespace tobrik
