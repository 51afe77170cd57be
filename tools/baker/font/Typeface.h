#pragma once

#include "baker/Files.h"

#include <cairo.h>
#include <stb_truetype.h>

namespace tobrik::baker {

/// The outlines and measures of a TrueType font at one size: in pixels from the pen on the baseline, y downward.
class Typeface final {
public:
    struct Measures {
        double advance;
        double left;
        double top;
        double right;
        double bottom;
    };

    Typeface(Bytes file, double emPixels);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    Measures measure(char32_t character) const;

    /// Adds the character's outline to the context's path.
    void trace(char32_t character, cairo_t* context) const;

private:
    int glyphOf(char32_t character) const;

    Bytes mFile;
    stbtt_fontinfo mInfo{}; // points into mFile
    double mPixelsPerUnit = 0;
};

} // namespace tobrik::baker
