#pragma once

#include "system/load/loader/BaseLoader.h"

namespace tobrik {

class Texture2D;

/// Loads a picture or a texture file as a `Texture2D`, under a name of the caller's choosing. A picture that had to be
/// padded is stored as a sub-texture of its own size.
class TextureLoader final : public BaseLoader {
public:
    /// Fills the given texture, or else a new one.
    TextureLoader(std::string_view name, std::string_view textureFile, Ref<Texture2D> texture = nullptr);

    std::string getSourceFile() const override { return mTexFileName; }

private:
    void fetch() override;
    void onFileLoaded();

    const std::string mTexFileName;
    Ref<Texture2D> mTex;
};

} // namespace tobrik
