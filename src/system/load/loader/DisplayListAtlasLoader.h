#pragma once

#include "system/load/loader/GFXLoader.h"

namespace tobrik {

/// Loads a texture and its description as a `display::TextureAtlas`, under a name of the caller's choosing. The
/// description is an XML document if its name says so, and the lines of an `.atlas` file whatever else it is called.
class DisplayListAtlasLoader final : public GFXLoader {
public:
    DisplayListAtlasLoader(std::string_view name, std::string_view textureFile, std::string_view atlasFile);

    /// The description, which names the pictures that the game looks for.
    std::string getSourceFile() const override { return mAtlasFile; }

private:
    void fetch() override;
    void onPartLoaded();

    int mCount = 0; // of the files yet to come
    const std::string mAtlasFile;
    const std::string mTextureFile;
};

} // namespace tobrik
