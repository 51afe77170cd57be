/*
 * Makes textures from file data or bitmaps, each covering its whole page, and finds on demand
 * which patches of a picture need drawing.
 */
#include "display/Texture.h"

#include "display/Coverage.h"
#include "display/TexturePage.h"
#include "platform/Platform.h"
#include "platform/gpu/GpuSurface.h"

namespace tobrik::display {

Ref<Texture> Texture::fromData(Ref<ByteArray> data) {
    // Parsed here only for its error, so unreadable data gives null before a page is made.
    if (!data || !platform::AtfFile(data->bytes).error().empty()) {
        return nullptr;
    }
    return fromPage(make<TexturePage>(std::move(data)));
}

Ref<Texture> Texture::fromBitmap(Ref<platform::Bitmap> bitmap) {
    return bitmap ? fromPage(make<TexturePage>(std::move(bitmap))) : nullptr;
}

// Texture coordinates are fractions of the page: a region at x 256, 128 wide, on a page 1024 wide
// gives 0.25 and 0.125.
Texture::Texture(Ref<TexturePage> page, const Rectangle& region, Point size)
    : mPage(std::move(page)),
      mRegion(region),
      mTexCoords{region.x / mPage->width(), region.y / mPage->height(), region.width / mPage->width(),
                 region.height / mPage->height()},
      mSize(size) {}

const Patches& Texture::visiblePatches() {
    // Worked out on the first call and kept, so callers ask ahead of drawing.
    if (!mVisiblePatches) {
        const platform::AtfFile* const file = mPage->file();
        // Without a file, or with this format, the whole picture becomes one patch, listed as not
        // opaque and so left to the blended pass.
        const bool mayHaveHoles = file && file->format() != platform::TextureFormat::COMPRESSED;
        mVisiblePatches = mayHaveHoles ? Coverage(*file, mRegion, mRegion.width / mSize.x).patches()
                                       : Patches{.all = {Patch{}}, .opaque = {}, .rest = {Patch{}}, .bounds = {}};
    }
    return *mVisiblePatches;
}

Ref<Texture> Texture::fromPage(Ref<TexturePage> page) {
    // Uploading now, while a loading screen shows, spares the first frame that draws it.
    if (platform::GpuContext* const context = Platform::get().gpuSurface().context()) {
        page->gpuTexture(*context);
    }
    // Read before the page is moved from in the next statement.
    const Point size{static_cast<double>(page->width()), static_cast<double>(page->height())};
    return make<Texture>(std::move(page), Rectangle{0, 0, size.x, size.y}, size);
}

} // namespace tobrik::display
