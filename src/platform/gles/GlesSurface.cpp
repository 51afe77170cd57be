/*
 * Owns the GPU context of a window and replaces it when it is lost. The first request schedules
 * its creation, and an event announces every context made. A frame runs from `clear`, which passes
 * on the configured size, to `present`, which swaps buffers and then checks for loss. Without a
 * context, both do nothing.
 */
#include "platform/gles/GlesSurface.h"

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Platform.h"
#include "platform/Worker.h"
#include "platform/gles/GlWindow.h"
#include "platform/gles/GlesContext.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace tobrik::platform {

GlesSurface::GlesSurface(GlWindow& window) : mWindow(window) {}

GlesSurface::~GlesSurface() = default;

void GlesSurface::requestContext() {
    // Later requests are ignored; replacements come from `present` and `loseContext`.
    if (!std::exchange(mRequested, true)) {
        Platform::get().worker().callLater({this, &GlesSurface::createContext});
    }
}

GpuContext* GlesSurface::context() const {
    return mContext.get();
}

void GlesSurface::configureBackBuffer(int width, int height) {
    mWidth = width;
    mHeight = height;
}

void GlesSurface::clear(std::uint32_t color) {
    if (mContext) {
        mContext->beginFrame(mWidth, mHeight, color);
    }
}

void GlesSurface::present() {
    if (!mContext) {
        return;
    }
    mWindow.swapBuffers();
    // Loss is handled after the swap, so the context is not exchanged between `clear` and
    // `present` on this path.
    if (mContext->isLost()) {
        createContext();
    }
}

int GlesSurface::numDrawCalls() const {
    return mContext ? mContext->numDrawCalls() : 0;
}

Ref<Bitmap> GlesSurface::readBackBuffer() {
    constexpr std::size_t PIXEL_SIZE = 4; // bytes, alpha last
    auto picture = make<Bitmap>(mWidth, mHeight);
    const auto pixels = picture->pixels();
    if (mContext) {
        glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // OpenGL's rows run from the bottom up.
    const auto row = [&](int y) { return pixels.subspan(y * PIXEL_SIZE * mWidth, PIXEL_SIZE * mWidth); };
    // Swapping up to half the height suffices: of 5 rows, 0 and 4 then 1 and 3 trade places, and
    // row 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) {
        std::ranges::swap_ranges(row(y), row(mHeight - 1 - y));
    }
    for (std::size_t alpha = PIXEL_SIZE - 1; alpha < pixels.size(); alpha += PIXEL_SIZE) {
        pixels[alpha] = 255;
    }
    return picture;
}

void GlesSurface::loseContext() {
    if (mContext) {
        createContext();
    }
}

void GlesSurface::createContext() {
    // Dropped before the window makes another, so after a failure `context` returns null.
    mContext = nullptr;
    if (const std::string error = mWindow.createContext(); !error.empty()) {
        Platform::get().application().fail("Tobrik needs OpenGL ES, but the graphics driver offers none: " + error);
        return;
    }
    mContext = make<GlesContext>(mWindow, mAlwaysCompressed);
    // Comes last so that listeners already find the new context.
    dispatchEvent(Event(CONTEXT_CREATED));
}

} // namespace tobrik::platform
