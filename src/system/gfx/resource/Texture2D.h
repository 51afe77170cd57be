#pragma once

#include "display/Texture.h"
#include "platform/base/Rectangle.h"
#include "system/gfx/resource/BaseTexture.h"

#include <optional>
#include <vector>

namespace tobrik {

class SubTexture2D;

/// A picture on the GPU, for the UI and the effects. It holds on to the bytes or the bitmap that it was loaded from,
/// which the asset cache keeps anyway, and is ready again as soon as a lost context has been replaced.
class Texture2D : public BaseTexture {
public:
    /// The source is a `ByteArray` or a `platform::Bitmap`. Without one the texture is empty, to be loaded later.
    explicit Texture2D(const Ref<RefCounted>& source = nullptr, double scale = 1);
    explicit Texture2D(std::string_view fileName, double scale = 1);

    void loadTexture(const Ref<RefCounted>& source);
    void loadTexture(std::string_view fileName) { loadFromFile(fileName); }

    void createTexture(int width, int height, Format format = Format::BGRA, bool renderTarget = false,
                       int levels = 0) override;

    /// Loads at once if the file is in the asset cache.
    void loadFromFile(std::string_view fileName);

    /// Pads the picture to powers of two, and uploads it with all its mip levels.
    void loadFromBitmapData(const Ref<platform::Bitmap>& bitmap);

    /// A damaged file is logged and leaves the texture as it was.
    void loadFromATFData(const Ref<ByteArray>& data) override;

    /// The region is in pixels.
    Ref<SubTexture2D> createSubTexture(const Rectangle& region);

    /// The picture's own size if it had to be padded.
    const std::optional<Rectangle>& getOriginalSize() const { return mSizeRect; }

    // For a whole texture all of these are (0, 0, 1, 1).
    virtual const Rectangle& texCords() const { return WHOLE; }
    virtual const Rectangle& getRegion() const { return WHOLE; }
    virtual const Rectangle* getFrame() const { return &WHOLE; }
    const Rectangle& region() const { return getRegion(); }
    const Rectangle* frame() const { return getFrame(); }

    /// The texture that holds the pixels.
    virtual Texture2D* getTexture() { return this; }

    /// What can be seen of the picture, in fractions of it, worked out at the first call; null where that cannot be
    /// known, as for a picture from a bitmap or one without alpha.
    const std::vector<display::Patch>* visiblePatches();

protected:
    static constexpr Rectangle WHOLE{0, 0, 1, 1};

    void uploadTextureWithMipMaps(platform::GpuTexture& texture, Ref<platform::Bitmap> image) const;
    void forgetVisiblePatches() { mHasVisiblePatches = false; }
    void onDispose() override;

private:
    void onFileLoaded();
    void onRecreate();
    void onUploaded();

    std::optional<std::vector<display::Patch>> findVisiblePatches(const Ref<ByteArray>& data, bool isWhole) const;

    Ref<RefCounted> mSource;
    std::optional<Rectangle> mSizeRect;
    bool mHasVisiblePatches = false;
    std::optional<std::vector<display::Patch>> mVisiblePatches;
};

} // namespace tobrik
