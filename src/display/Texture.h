#pragma once

#include "platform/base/Rectangle.h"
#include "platform/base/Ref.h"

#include <optional>
#include <span>
#include <vector>

namespace tobrik {
struct ByteArray;
namespace platform {
class Bitmap;
}
} // namespace tobrik

namespace tobrik::display {

class TexturePage;

/// A part of a picture, in fractions of its width and height. It is given by its edges so that neighbours share theirs
/// to the last bit.
struct Patch {
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;
};

/// The smallest patch that holds all of these; an empty one if there are none.
Patch boundsOf(std::span<const Patch> patches);

/// What can be seen of a picture, as patches that don't overlap within either list.
struct Patches {
    std::vector<Patch> all;    ///< hold all that can be seen
    std::vector<Patch> opaque; ///< large parts of those that need no blending, even where filtering reaches their edges
    std::vector<Patch> rest;   ///< hold all that can be seen outside the opaque ones, and share their edges
    Patch bounds;              ///< the smallest that holds all of them
};

/// A picture of the game world: a whole page or a region of one, with a size in world units. It comes back by itself
/// after a lost GPU context, and the page is released with the last texture that shows it.
class Texture final : public RefCounted {
public:
    /// From the bytes of a texture file; null if there are none or they cannot be used. A texel is one unit.
    static Ref<Texture> fromData(Ref<ByteArray> data);
    static Ref<Texture> fromBitmap(Ref<platform::Bitmap> bitmap);

    /// `region` is in texels of the page, and `size` in units.
    Texture(Ref<TexturePage> page, const Rectangle& region, Point size);

    double width() const { return mSize.x; }
    double height() const { return mSize.y; }

    TexturePage& page() const { return *mPage; }
    const Rectangle& region() const { return mRegion; }

    /// The region in fractions of the page.
    const Rectangle& texCoords() const { return mTexCoords; }

    /// They are worked out at the first call.
    const Patches& visiblePatches();
    bool knowsVisiblePatches() const { return mVisiblePatches.has_value(); }

private:
    static Ref<Texture> fromPage(Ref<TexturePage> page);

    Ref<TexturePage> mPage;
    Rectangle mRegion;
    Rectangle mTexCoords;
    Point mSize;
    std::optional<Patches> mVisiblePatches;
};

} // namespace tobrik::display
