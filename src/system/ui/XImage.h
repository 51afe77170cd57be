#pragma once

#include "system/ui/XDisplayObject.h"

#include <span>

namespace tobrik::display {
struct Patch;
}

namespace tobrik {

class BaseLoader;

/// A picture from a sprite sheet, a file or the web, stretched over the element or drawn as a nine-slice. Where it is
/// known which parts of the picture can be seen, only those are drawn, as long as it is upright.
class XImage : public XDisplayObject {
public:
    static constexpr std::string_view ATTRIB_IMAGE = "image";
    static constexpr std::string_view ATTRIB_9SCALE = "nss";

    using XDisplayObject::XDisplayObject;

    /// The name of a sheet's region, which also sizes an element that has no size; any other name is loaded as a file.
    /// The getter is empty once a file has been loaded.
    const std::string& image() const { return mImageName; }
    void setImage(std::string_view name);

    /// Loads a file or web address. `defaultImage` shows until it has come, and stays if it never does.
    void setUrl(std::string_view url, std::string_view defaultImage = {});
    void setFacebookAvatar(std::string_view userId, std::string_view defaultImage = {});

    bool hasPicture() const { return texture() != nullptr; }
    bool isLoading() const;

    /// The part of the picture that stretches both ways, in its pixels. The corners around it keep their size.
    const Rectangle* nssRect() const { return mNSSRect.get(); }
    void setNssRect(const Rectangle& rectangle);
    bool isNSS() const { return mNSSRect != nullptr; }

    void applyValue(std::string_view key, const XValue& value) override;
    XValue getValue(std::string_view key) const override;

protected:
    void updateVertices() override;
    void onUprightChanged() override;
    void onDispose() override;

private:
    void writeNineSlice();
    void writePatches(std::span<const display::Patch> patches);
    void onUrlLoaded();
    void forgetUrl();

    std::string mImageName;
    std::string mUrl; // that is loading or on show
    std::unique_ptr<Rectangle> mNSSRect;
    Weak<BaseLoader> mUrlImageLoader;
};

} // namespace tobrik
