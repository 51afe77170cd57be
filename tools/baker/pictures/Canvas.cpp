/*
 * Owns a cairo surface with its context and converts the finished drawing to a Bitmap. Cairo
 * stores colours multiplied by alpha, so the conversion divides them out again.
 */
#include "baker/pictures/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace tobrik::baker {

namespace {

Pixel fromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Rounds to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
        return static_cast<uint8_t>(std::min(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Canvas::Canvas(Size size)
    : mSize(size),
      mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
      mContext(cairo_create(mSurface.get()), cairo_destroy) {}

Bitmap Canvas::toBitmap() const {
    // Cairo keeps the first error in the context, so earlier failed drawing calls surface here.
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    // Cairo requires this before its pixels are read directly.
    cairo_surface_flush(mSurface.get());
    const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    Bitmap bitmap(mSize);
    std::transform(drawn, drawn + bitmap.pixels().size(), bitmap.pixels().begin(), fromPremultiplied);
    return bitmap;
}

} // namespace tobrik::baker
