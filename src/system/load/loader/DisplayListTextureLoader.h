#pragma once

#include "system/load/loader/GFXLoader.h"

namespace tobrik {

/// Loads a picture or a texture file as a `display::Texture`, under its path.
class DisplayListTextureLoader final : public GFXLoader {
public:
    using GFXLoader::GFXLoader;

private:
    void processGFXData(const Ref<RefCounted>& data) override;
};

} // namespace tobrik
