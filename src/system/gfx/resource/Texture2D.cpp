/*
 * Loads a picture from a bitmap, a texture file or a file name, uploads it and announces it with
 * LOADED. Both picture loaders keep their input in mSource, set the size through createTexture,
 * and upload only if that produced a GPU texture. On RECREATE_EVENT the kept input runs through
 * the same loaders again. The visible patches are derived from mSource on demand, and each loader
 * forgets them.
 */
#include "system/gfx/resource/Texture2D.h"

#include "display/Coverage.h"
#include "platform/Bitmap.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/AtfFile.h"
#include "system/debug/Console.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/GFXLoader.h"

#include <bit>
#include <cmath>

namespace tobrik {
namespace {

using platform::Bitmap;

int nextPowerOfTwo(int size) {
    // A power of two stays as it is: 256 gives 256, 300 gives 512, and 0 gives 1.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

} // namespace

Texture2D::Texture2D(const Ref<RefCounted>& source, double scale) : BaseTexture(scale) {
    loadTexture(source);
}

Texture2D::Texture2D(std::string_view fileName, double scale) : BaseTexture(scale) {
    loadFromFile(fileName);
}

void Texture2D::loadTexture(const Ref<RefCounted>& source) {
    if (const auto bitmap = source.as<Bitmap>()) {
        loadFromBitmapData(bitmap);
    } else {
        loadFromByteArray(source.as<ByteArray>());
    }
}

void Texture2D::createTexture(int width, int height, Format format, bool renderTarget, int levels) {
    BaseTexture::createTexture(width, height, format, renderTarget, levels);
    RenderManager& renderManager = RenderManager::getInstance();
    auto* const context = renderManager.getGPUContext();
    // The scale affects only the GPU texture, while mWidth and mHeight keep the described size:
    // 512 x 256 at a scale of 0.5 is created as 256 x 128. Without a context the pointer is null.
    mGPUTexture = context ? context->createTexture(toInt(width * mScale), toInt(height * mScale)) : nullptr;
    registerXEventListener(renderManager, RenderManager::RECREATE_EVENT, {this, &Texture2D::onRecreate});
}

void Texture2D::loadFromFile(std::string_view fileName) {
    // The name and the listener must be in place before startTask: a cached file finishes at once,
    // and onFileLoaded finds its data by mFileName.
    setFileName(fileName);
    const auto loader = make<GFXLoader>(fileName);
    loader->addXEventListener(ITask::FINISHED_EVENT, {this, &Texture2D::onFileLoaded});
    loader->startTask();
}

void Texture2D::loadFromBitmapData(const Ref<Bitmap>& bitmap) {
    mSource = bitmap;
    forgetVisiblePatches();
    mSizeRect.reset();
    Ref<Bitmap> image = bitmap;
    createTexture(nextPowerOfTwo(bitmap->width()), nextPowerOfTwo(bitmap->height()));
    // createTexture has stored the padded size, so a difference means padding: a 300 x 200 bitmap
    // goes into a 512 x 256 image, and mSizeRect keeps 300 x 200.
    if (mWidth != bitmap->width() || mHeight != bitmap->height()) {
        mSizeRect = {0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())};
        image = make<Bitmap>(mWidth, mHeight);
        image->copyPixels(*bitmap);
    }
    if (mGPUTexture) {
        uploadTextureWithMipMaps(*mGPUTexture, std::move(image));
        onUploaded();
    }
}

void Texture2D::loadFromATFData(const Ref<ByteArray>& data) {
    const platform::AtfFile file(data->bytes);
    if (!file.error().empty()) {
        Console::log(file.error(), "GFX");
        return;
    }
    mSource = data;
    forgetVisiblePatches();
    mSizeRect.reset();
    // The first level is not counted, so a file with 10 levels is recorded with 9.
    createTexture(file.width(), file.height(), file.format(), false, file.numLevels() - 1);
    if (mGPUTexture) {
        mGPUTexture->upload(file);
        onUploaded();
    }
}

const std::vector<display::Patch>* Texture2D::visiblePatches() {
    if (!mHasVisiblePatches) {
        const Texture2D* const page = getTexture();
        if (!page || !page->mSource) {
            return nullptr; // until the picture has come
        }
        // The flag is separate from the optional so that a negative answer is remembered too, and
        // later calls return null without reading the file again.
        mHasVisiblePatches = true;
        mVisiblePatches = findVisiblePatches(page->mSource.as<ByteArray>(), page == this);
    }
    return mVisiblePatches ? &*mVisiblePatches : nullptr;
}

std::optional<std::vector<display::Patch>> Texture2D::findVisiblePatches(const Ref<ByteArray>& data,
                                                                         bool isWhole) const {
    if (!data) {
        return std::nullopt;
    }
    const platform::AtfFile file(data->bytes);
    if (!file.error().empty() || file.format() == platform::TextureFormat::COMPRESSED) {
        return std::nullopt;
    }
    const Rectangle whole{0, 0, static_cast<double>(file.width()), static_cast<double>(file.height())};
    // getRegion() of a whole texture is the unit square, not a size in pixels, so the file's size
    // takes its place.
    const Rectangle region = isWhole ? whole : getRegion();
    const Rectangle texels{std::floor(region.x), std::floor(region.y), std::floor(region.width),
                           std::floor(region.height)};
    // Only regions made of whole texels are examined: one at x 10.5, an empty one or one that
    // reaches past the file's edge has no known patches.
    if (region != texels || region.width < 1 || region.height < 1 || !whole.contains(region)) {
        return std::nullopt;
    }
    return display::Coverage(file, region, 1).visiblePatches();
}

Ref<SubTexture2D> Texture2D::createSubTexture(const Rectangle& region) {
    return make<SubTexture2D>(this, region);
}

void Texture2D::uploadTextureWithMipMaps(platform::GpuTexture& texture, Ref<Bitmap> image) const {
    const auto longerSide = [&image] { return std::max(image->width(), image->height()); };
    // Shrinks the image to the size that createTexture gave the GPU: with a longer side of 1024
    // and a scale of 0.5 it is halved once. The lower limit of 1 ends the loop even for a tiny
    // scale.
    while (longerSide() > std::max(std::max(mWidth, mHeight) * mScale, 1.0)) {
        image = image->halved();
    }
    texture.upload(*image, 0);
    // A longer side of 8 gives levels 1 to 3, with longer sides of 4, 2 and 1.
    for (int level = 1; longerSide() > 1; ++level) {
        image = image->halved();
        texture.upload(*image, level);
    }
}

void Texture2D::onDispose() {
    mSource = nullptr;
    BaseTexture::onDispose();
}

void Texture2D::onFileLoaded() {
    loadTexture(LoadingManager::getInstance().getData(mFileName));
}

void Texture2D::onRecreate() {
    // This local reference keeps the source alive while the loader assigns mSource anew.
    if (const auto source = mSource) {
        loadTexture(source);
        return;
    }
    // With no source there are no pixels to restore, so only the empty texture is made again, and
    // a named file is requested once more.
    createTexture(mWidth, mHeight, mFormat, mRenderTarget, mMipLevels);
    if (!mFileName.empty()) {
        loadFromFile(mFileName);
    }
}

void Texture2D::onUploaded() {
    mReady = true;
    dispatchSimpleXEvent(LOADED);
}

} // namespace tobrik
