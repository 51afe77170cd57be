/*
 * Measures and draws single lines of text with fonts opened per path and pixel size. Measuring and
 * drawing go through `fontFor`, which turns a family into a file, and then `open`, which keeps a
 * few fonts ready. That cache owns the handles, so a returned pointer holds only until a later
 * `open` evicts its font.
 */
#include "platform/sdl/SdlTypesetter.h"

#include "platform/Bitmap.h"
#include "platform/base/Numbers.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace tobrik::platform {
namespace {

// Dragging the window's edge runs through many sizes.
constexpr std::size_t MAX_OPEN_FONTS = 6;
constexpr int MAX_SIZE = 512; // pixels

} // namespace

SdlTypesetter::~SdlTypesetter() {
    // The fonts must close while SDL_ttf still runs; left to the member's own destructor, they
    // would close after TTF_Quit.
    mOpenFonts.clear();
    if (mStarted) {
        TTF_Quit();
    }
}

std::string SdlTypesetter::registerFont(const std::string& path) {
    const TTF_Font* font = open(path, toInt(TextFormat().size));
    const char* family = font ? TTF_FontFaceFamilyName(font) : nullptr;
    if (!family) {
        return "";
    }
    mPathByFamily[family] = path;
    return family;
}

double SdlTypesetter::lineHeight(const TextFormat& format) {
    const TTF_Font* font = fontFor(format);
    return font ? TTF_FontHeight(font) : format.size;
}

double SdlTypesetter::measure(const std::string& line, const TextFormat& format) {
    int width = 0;
    if (TTF_Font* font = fontFor(format)) {
        TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    }
    return width;
}

Ref<Bitmap> SdlTypesetter::render(const std::string& line, const TextFormat& format) {
    TTF_Font* font = line.empty() ? nullptr : fontFor(format);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        font ? TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}) : nullptr, SDL_FreeSurface);
    if (!surface) {
        return nullptr;
    }
    auto bitmap = make<Bitmap>(surface->w, surface->h);
    // The surface's rows may be padded, hence its pitch; the bitmap's rows are packed at 4 bytes a
    // pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap->pixels().data(), surface->w * 4);
    return bitmap;
}

TTF_Font* SdlTypesetter::fontFor(const TextFormat& format) {
    const auto registered = mPathByFamily.find(format.family);
    return open(registered == mPathByFamily.end() ? mDefaultFont : registered->second,
                std::clamp(toInt(roundHalfUp(format.size)), 1, MAX_SIZE));
}

TTF_Font* SdlTypesetter::open(const std::string& path, int size) {
    for (const OpenFont& font : mOpenFonts) {
        if (font.size == size && font.path == path) {
            return font.handle.get();
        }
    }
    mStarted = mStarted || TTF_Init() == 0;
    if (mOpenFonts.size() == MAX_OPEN_FONTS) {
        // A hit does not move its entry, so the font opened first goes, even if it was used last.
        mOpenFonts.erase(mOpenFonts.begin());
    }
    // A null handle is kept too, so a file that fails to open is not tried again while its entry
    // lasts.
    mOpenFonts.push_back({path, size, {TTF_OpenFont(path.c_str(), size), TTF_CloseFont}});
    return mOpenFonts.back().handle.get();
}

} // namespace tobrik::platform
