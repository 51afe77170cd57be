/*
 * Finds the texture for a name or address and writes the quads that show it. setImage asks the
 * library first and falls back on setUrl, whose loader reports to onUrlLoaded; both drop any
 * earlier load first, so that a late one cannot replace a newer picture. Drawing takes nine slices
 * if a rectangle is set, else the visible patches if they are known, else a single quad.
 */
#include "system/ui/XImage.h"

#include "system/gfx/resource/Texture2D.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/TextureLoader.h"
#include "system/pool/Pool.h"
#include "system/social/facebook/TinyFB.h"
#include "system/ui/XLibrary.h"
#include "system/ui/rendering/XUIRenderer.h"

#include <array>

namespace tobrik {
namespace {

std::string textureKey(std::string_view url) {
    return "tex" + std::string(url);
}

/// The four edges of three slices. The outer slices have the given lengths, and turn round with a mirrored span.
std::array<double, 4> sliceEdges(double start, double length, double first, double last) {
    // Start 0, length 100 and outer slices of 10 and 20 give 0, 10, 80, 100. With length -100 the
    // direction flips and the edges are 0, -10, -80, -100.
    const double direction = length < 0 ? -1 : 1;
    return {start, start + direction * first, start + length - direction * last, start + length};
}

} // namespace

void XImage::setImage(std::string_view name) {
    // This address is already loading or on show. An empty name goes on, so that it ends a load
    // that is under way.
    if (!name.empty() && name == mUrl) {
        return;
    }
    forgetUrl();
    // Tested only after forgetUrl, because the region may be showing as the default of a load that
    // would otherwise still replace it.
    if (!name.empty() && name == mImageName && hasPicture()) {
        return;
    }
    mImageName = name;
    setTexture(context().getAsset(name));
    if (!hasPicture()) {
        // The picture's size is taken only if neither direction has an absolute or relative size.
        // One given size is enough to leave both alone.
        setUrl(name);
    } else if (std::isnan(width()) && std::isnan(height()) && std::isnan(relativeWidth()) &&
               std::isnan(relativeHeight())) {
        setWidth(texture()->width());
        setHeight(texture()->height());
    }
}

void XImage::setUrl(std::string_view url, std::string_view defaultImage) {
    forgetUrl();
    if (!defaultImage.empty() &&
        LoadingManager::getInstance().getDataState(url) != DataContainer::DATA_STATE_AVAILABLE) {
        setImage(defaultImage);
    }
    if (url.empty()) {
        return;
    }
    // Needed again, since a default image that is no region of a sheet starts a load of its own
    // through setImage.
    forgetUrl();
    // The address and the listener have to be in place before startTask, which may finish at once
    // for a cached file; onUrlLoaded builds its key from mUrl.
    mUrl = url;
    const auto loader = make<TextureLoader>(textureKey(url), url);
    mUrlImageLoader = loader;
    registerXEventListener(*loader, ITask::FINISHED_EVENT, {this, &XImage::onUrlLoaded});
    loader->setOptional();
    loader->startTask();
}

void XImage::setFacebookAvatar(std::string_view userId, std::string_view defaultImage) {
    setUrl(TinyFB::getPictureURL(userId), defaultImage);
}

bool XImage::isLoading() const {
    return mUrlImageLoader && mUrlImageLoader->isValid();
}

void XImage::onUrlLoaded() {
    // With the name gone, getValue answers with the address, and a later setImage with the old
    // region's name does not take that region to be still on show.
    mImageName.clear();
    setTexture(LoadingManager::getInstance().getData<Texture2D>(textureKey(mUrl)));
}

void XImage::forgetUrl() {
    // Only the listening ends here; the loader itself is not stopped. If it is already gone,
    // lock() gives null and there is nothing to release.
    if (const auto loader = std::exchange(mUrlImageLoader, nullptr).lock()) {
        releaseXEventListener(*loader, ITask::FINISHED_EVENT, {this, &XImage::onUrlLoaded});
    }
    mUrl.clear();
}

void XImage::setNssRect(const Rectangle& rectangle) {
    if (!mNSSRect) {
        mNSSRect = Pool::getRectangle();
    }
    *mNSSRect = rectangle;
    invalidateVertexData();
}

void XImage::applyValue(std::string_view key, const XValue& value) {
    if (key == ATTRIB_IMAGE) {
        setImage(value.text());
    } else if (key != ATTRIB_9SCALE) {
        XDisplayObject::applyValue(key, value);
    } else if (const auto* rectangle = value.as<Rectangle>()) {
        setNssRect(*rectangle);
    }
}

XValue XImage::getValue(std::string_view key) const {
    if (key == ATTRIB_IMAGE) {
        // The region's name comes first. It is empty once a file has loaded, and then the address
        // stands in, so either result can be given back to setImage.
        return mImageName.empty() ? mUrl : mImageName;
    }
    if (key == ATTRIB_9SCALE) {
        return mNSSRect ? XValue(*mNSSRect) : XValue();
    }
    return XDisplayObject::getValue(key);
}

// The branches below that read the texture need one to be set, which is why onUprightChanged asks
// hasPicture() before it calls this.
void XImage::updateVertices() {
    if (isNSS()) {
        writeNineSlice();
    } else if (const auto* const patches = texture()->visiblePatches(); patches && isDrawnUpright()) {
        writePatches(*patches);
    } else if (patches) {
        const display::Patch bounds = display::boundsOf(*patches);
        writePatches({&bounds, 1});
    } else {
        getRenderer()->setQuad(0, localBounds(), texture()->texCords(), color(), 1);
        getRenderer()->setMaxQuadIndex(1);
    }
}

// Where a corner of one patch meets the edge of another, only an upright edge is sure to leave no crack, so a turned
// picture is drawn as one patch, which still leaves out its empty margins. The nine slices share all their corners, and
// need no such care.
void XImage::onUprightChanged() {
    if (hasPicture() && !isNSS()) {
        updateVertices();
    }
}

// A software renderer takes as long over a transparent pixel as over any other, and a picture that lies over the
// whole screen, such as a vignette, is mostly transparent.
void XImage::writePatches(std::span<const display::Patch> patches) {
    const Rectangle area = localBounds();
    const Rectangle cords = texture()->texCords();
    // Patches are fractions of the whole picture, so the same fraction fits both the element and
    // the texture. In an area from 10 with width 200, a left edge of 0.25 lies at 60.
    const auto x = [](const Rectangle& whole, double fraction) { return whole.x + fraction * whole.width; };
    const auto y = [](const Rectangle& whole, double fraction) { return whole.y + fraction * whole.height; };
    int index = 0;
    for (const display::Patch& patch : patches) {
        getRenderer()->setQuadData(index++, x(area, patch.left), y(area, patch.top), x(area, patch.right),
                                   y(area, patch.bottom), x(cords, patch.left), y(cords, patch.top),
                                   x(cords, patch.right), y(cords, patch.bottom), color(), 1);
    }
    getRenderer()->setMaxQuadIndex(index);
}

void XImage::writeNineSlice() {
    const Rectangle area = localBounds();
    const Rectangle cords = texture()->texCords();
    const double left = mNSSRect->left();
    const double top = mNSSRect->top();
    // Turned into a distance from the far edge: in a picture 100 pixels wide, a rectangle that
    // ends at 70 leaves a right slice of 30.
    const double right = texture()->width() - mNSSRect->right();
    const double bottom = texture()->height() - mNSSRect->bottom();
    // The size of one picture pixel in texture coordinates. If 100 pixels span 0.5, it is 0.005,
    // and a slice of 10 pixels takes 0.05.
    const Point texel{cords.width / texture()->width(), cords.height / texture()->height()};

    const auto x = sliceEdges(area.x, area.width, left, right);
    const auto y = sliceEdges(area.y, area.height, top, bottom);
    const auto u = sliceEdges(cords.x, cords.width, left * texel.x, right * texel.x);
    const auto v = sliceEdges(cords.y, cords.height, top * texel.y, bottom * texel.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            getRenderer()->setQuadData(3 * row + column, x[column], y[row], x[column + 1], y[row + 1], u[column],
                                       v[row], u[column + 1], v[row + 1], color(), 1);
        }
    }
    getRenderer()->setMaxQuadIndex(9);
}

void XImage::onDispose() {
    // Comes first, so that a load that finishes later does not call into a disposed element.
    forgetUrl();
    mImageName.clear();
    Pool::recycleRectangle(std::move(mNSSRect));
    XDisplayObject::onDispose();
}

} // namespace tobrik
