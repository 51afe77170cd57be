#pragma once

#include "platform/base/StringMap.h"
#include "platform/overlay/Typesetter.h"

#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's name

namespace tobrik::platform {

/// Sets TrueType text with SDL_ttf, which it starts only when a font is first needed.
class SdlTypesetter final : public Typesetter {
public:
    /// `defaultFont` stands in for the sans-serif font, which a desktop is not sure to have.
    explicit SdlTypesetter(std::string defaultFont) : mDefaultFont(std::move(defaultFont)) {}
    ~SdlTypesetter() override;

    /// Returns the file's family; the empty text if it is unreadable.
    std::string registerFont(const std::string& path);

    double lineHeight(const TextFormat& format) override;
    double measure(const std::string& line, const TextFormat& format) override;
    Ref<Bitmap> render(const std::string& line, const TextFormat& format) override;

private:
    struct OpenFont {
        std::string path;
        int size;
        std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> handle;
    };

    _TTF_Font* fontFor(const TextFormat& format);
    _TTF_Font* open(const std::string& path, int size);

    const std::string mDefaultFont;
    StringMap<std::string> mPathByFamily;
    std::vector<OpenFont> mOpenFonts; // oldest first
    bool mStarted = false;
};

} // namespace tobrik::platform
