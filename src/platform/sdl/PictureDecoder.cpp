#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace tobrik::platform {
namespace {

constexpr std::uint32_t MAX_SIDE = 4096; // pixels

using File = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t bigEndian(File bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

std::optional<std::uint32_t> longerSideOfPng(File file) {
    constexpr std::uint8_t START[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (file.size() < sizeof(START) + 8 || !std::ranges::equal(file.first(sizeof(START)), START)) {
        return std::nullopt;
    }
    return std::max(bigEndian(file.subspan(16, 4)), bigEndian(file.subspan(20, 4)));
}

std::optional<std::uint32_t> longerSideOfJpeg(File file) {
    if (file.size() < 2 || bigEndian(file.first(2)) != 0xFFD8) {
        return std::nullopt;
    }
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xFF; at += 2 + bigEndian(file.subspan(at + 2, 2))) {
        const std::uint8_t marker = file[at + 1];
        if (marker >= 0xC0 && marker <= 0xC2) {
            return std::max(bigEndian(file.subspan(at + 5, 2)), bigEndian(file.subspan(at + 7, 2)));
        }
        // Only tables, comments and application data may come before the frame header.
        if (marker != 0xC4 && marker != 0xDB && marker != 0xDD && marker != 0xFE && marker >> 4 != 0xE) {
            break;
        }
    }
    return std::nullopt;
}

/// SDL keeps an error text for each thread, and frees it by itself only for threads that it has started.
struct ErrorTextOwner {
    ~ErrorTextOwner() { SDL_TLSCleanup(); }
};

Surface load(File file, bool isPng) {
    // The library's lazy set-up is not safe when the main thread and the worker meet in it.
    static std::once_flag sInitialised;
    std::call_once(sInitialised, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    thread_local const ErrorTextOwner sErrorText;

    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    // Plain colours are converted on their way into the bitmap; a palette or a transparent colour needs more.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

} // namespace

DecodedPicture decodePicture(File file) {
    const auto pngSide = longerSideOfPng(file);
    const auto side = pngSide ? pngSide : longerSideOfJpeg(file);
    if (!side || *side > MAX_SIDE) {
        return {nullptr, side ? "The picture is too large" : "Not a PNG or JPEG picture"};
    }
    const Surface surface = load(file, pngSide.has_value());
    if (!surface) {
        return {nullptr, SDL_GetError()};
    }
    auto bitmap = make<Bitmap>(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap->pixels().data(), surface->w * 4);
    return {std::move(bitmap), {}};
}

} // namespace tobrik::platform
