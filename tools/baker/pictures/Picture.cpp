/*
 * Holds an SVG document as text and renders it with librsvg onto a cairo canvas of the wanted
 * pixel size. The constructor takes the picture's size from the viewBox and rejects a bad one. A
 * job pairs a cache key with a function that renders and encodes only when called.
 */
#include "baker/pictures/Picture.h"

#include "baker/Cache.h"
#include "baker/SourceError.h"
#include "baker/pictures/Canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

namespace tobrik::baker {

namespace {

Size sizeOfViewBox(const fs::path& file, std::string viewBox) {
    std::ranges::replace(viewBox, ',', ' ');
    std::istringstream numbers(viewBox);
    double origin = 0;
    Size size;
    std::string rest;
    // The two origin numbers are read and dropped. Width and height are read as integers, so "0 0
    // 64.5 32" fails at ".5", and "0 0 64 32.5" leaves a rest.
    if (!(numbers >> origin >> origin >> size.width >> size.height) || numbers >> rest || size.width < 1 ||
        size.height < 1) {
        throw SourceError(file, "needs a viewBox whose width and height are whole numbers");
    }
    return size;
}

} // namespace

// The size is worked out from the file and the attributes, so mSize must stay declared after both.
Picture::Picture(fs::path file, Attributes rootAttributes, std::string svg)
    : mFile(std::move(file)),
      mRootAttributes(std::move(rootAttributes)),
      mSvg(std::move(svg)),
      mSize(sizeOfViewBox(mFile, attribute("viewBox"))) {}

std::string Picture::attribute(const std::string& name, const std::string& fallback) const {
    const auto found = mRootAttributes.find(name);
    return found == mRootAttributes.end() ? fallback : found->second;
}

Picture Picture::withoutDecor() const {
    return Picture(mFile, mRootAttributes, withLastChild(mSvg, "<style>.decor{display:none}</style>"));
}

// The key does not cover `encode` itself, so whatever it captures must show in the SVG text, the
// size or `encoding`. The function holds its own copy of the picture and may outlive this one.
Job Picture::job(Size pixels, std::string_view encoding, std::function<Bytes(Bitmap)> encode) const {
    return {mFile, Cache::key({mSvg, fmt::format("{}x{}", pixels.width, pixels.height), encoding}),
            [*this, pixels, encode = std::move(encode)] { return encode(render(pixels)); }};
}

Bitmap Picture::render(Size pixels) const {
    const Canvas canvas(pixels);
    // Each axis on its own, so that a strip reaches its edges whatever the rounding of its size.
    cairo_scale(canvas.context(), 1.0 * pixels.width / mSize.width, 1.0 * pixels.height / mSize.height);
    // In picture units, because the context's scale already leads to pixels.
    const RsvgRectangle viewport{0, 0, 1.0 * mSize.width, 1.0 * mSize.height};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(mSvg.data()), mSvg.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
        throw SourceError(mFile, failure ? failure->message : "cannot be rendered");
    }
    return canvas.toBitmap();
}

std::string withLastChild(std::string svg, std::string_view markup) {
    // The last closing tag is the root's, even if svg elements are nested. Text without one comes
    // back unchanged.
    if (const size_t end = svg.rfind("</svg>"); end != std::string::npos) {
        svg.insert(end, markup);
    }
    return svg;
}

} // namespace tobrik::baker
