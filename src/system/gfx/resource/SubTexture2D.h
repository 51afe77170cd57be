#pragma once

#include "system/gfx/resource/Texture2D.h"

namespace tobrik {

/// A region of another texture, with which it shares the picture on the GPU.
class SubTexture2D final : public Texture2D {
public:
    explicit SubTexture2D(Ref<Texture2D> texture, std::optional<Rectangle> region = {},
                          std::optional<Rectangle> frame = {}, std::string_view name = {});

    /// In pixels of the source, which must already be loaded.
    void setRegion(const Rectangle& region);

    /// The frame is only kept; it has no part in drawing.
    void setFrame(const Rectangle& frame) { mFrame = frame; }

    /// The region in fractions of the source.
    const Rectangle& texCords() const override { return mTexCords; }
    const Rectangle& getRegion() const override { return mRegion; }
    const Rectangle* getFrame() const override { return mFrame ? &*mFrame : nullptr; }

    Texture2D* getTexture() override { return mSrcTexture.get(); }
    Format getFormat() const override { return mSrcTexture ? mSrcTexture->getFormat() : mFormat; }
    platform::GpuTexture* getGPUTexture() const override;
    bool ready() const override { return mSrcTexture && mSrcTexture->ready(); }

private:
    void onDispose() override;

    Rectangle mRegion;
    std::optional<Rectangle> mFrame;
    Rectangle mTexCords;
    Ref<Texture2D> mSrcTexture;
};

} // namespace tobrik
