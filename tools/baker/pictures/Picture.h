#pragma once

#include "baker/Output.h"
#include "baker/pictures/Bitmap.h"

#include <map>

namespace tobrik::baker {

/// An SVG source that refers to no other file, and the settings on its root element.
class Picture final {
public:
    using Attributes = std::map<std::string, std::string>;

    Picture(fs::path file, Attributes rootAttributes, std::string svg);

    const fs::path& file() const { return mFile; }
    std::string name() const { return mFile.stem(); }

    /// In picture units.
    Size size() const { return mSize; }

    std::string attribute(const std::string& name, const std::string& fallback = {}) const;

    /// The same picture without the elements of the class "decor".
    Picture withoutDecor() const;

    /// The job of rendering into `pixels` and encoding the result. `encoding` tells it from other uses of the picture.
    Job job(Size pixels, std::string_view encoding, std::function<Bytes(Bitmap)> encode) const;

private:
    Bitmap render(Size pixels) const;

    fs::path mFile;
    Attributes mRootAttributes;
    std::string mSvg;
    Size mSize;
};

/// The SVG document with more markup at the end of its root element.
std::string withLastChild(std::string svg, std::string_view markup);

} // namespace tobrik::baker
