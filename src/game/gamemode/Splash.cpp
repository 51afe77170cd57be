/*
 * Shows the start picture, a vignette over it and a small logo in the stage's overlay. The
 * constructor loads all three, lays them out and only then adds them, so they never appear
 * unplaced. Each resize of the stage runs the same layout again.
 */
#include "game/gamemode/Splash.h"

#include "game/EmbeddedAssets.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/OverlayContainer.h"
#include "platform/overlay/OverlayPicture.h"
#include "system/hardware/Device.h"
#include "system/utils/Utils.h"

namespace tobrik {

namespace {

constexpr int WIDEST_NARROW_STAGE = 1000; // pixels
constexpr double LG_G2_WIDTH_SHARE = 0.85;
constexpr double WATERMARK_WIDTH_SHARE = 0.2;

double heightAtWidth(const platform::OverlayPicture& picture, double width) {
    // The product is formed first and in floating point: a picture of 1000 by 600 at a width of
    // 500 becomes 300 high.
    return width * picture.bitmap()->height() / picture.bitmap()->width();
}

void center(platform::OverlayPicture& picture, double width, double height) {
    picture.setSize(width, height);
    // A picture larger than the stage gets a negative position and loses the same on both sides:
    // 500 high on a stage of 400, it starts at -50.
    picture.setPosition((Utils::stage().stageWidth() - width) / 2, (Utils::stage().stageHeight() - height) / 2);
}

} // namespace

Splash::Splash() {
    platform::Stage& stage = Utils::stage();
    registerEventListener(stage, platform::Stage::RESIZE, {this, &Splash::layOut});
    // Chosen once, by the width at the start. A later resize scales the picture but does not load
    // the other one.
    mSplashBitmap = load(stage.stageWidth() > WIDEST_NARROW_STAGE ? EmbeddedAsset::LOGO_HD : EmbeddedAsset::LOGO);
    mSplashVignette = load(EmbeddedAsset::VIGNETTE);
    mLogoBitmap = load(EmbeddedAsset::LOGO_WATER);
    layOut();
    // The indexes put the three at the bottom of the overlay, in this order from back to front.
    stage.overlay().addChildAt(mSplashBitmap, 0);
    stage.overlay().addChildAt(mSplashVignette, 1);
    stage.overlay().addChildAt(mLogoBitmap, 2);
}

Ref<platform::OverlayPicture> Splash::load(const char* path) {
    const platform::FileContent file = platform::readFile(Platform::get().dataDirectory() + path);
    platform::DecodedPicture picture = platform::decodePicture(file.bytes);
    if (!picture.bitmap) {
        // An unread file can't be decoded either, so its own error is reported first, as the real
        // cause.
        Platform::get().application().fail("Cannot load " + std::string(path) + ": " +
                                           (file ? picture.error : file.error));
        picture.bitmap = make<platform::Bitmap>(1, 1); // the program ends only after this event
    }
    return registerChild(make<platform::OverlayPicture>(picture.bitmap));
}

void Splash::layOut() {
    const int stageWidth = Utils::stage().stageWidth();
    const double width = Device::getDevice() == "LG G2" ? toInt(stageWidth * LG_G2_WIDTH_SHARE) : stageWidth;
    const double height = Utils::stage().stageHeight();
    // The picture keeps its proportions, while the vignette is stretched to the stage's full
    // height.
    center(*mSplashBitmap, width, roundHalfUp(heightAtWidth(*mSplashBitmap, width)));
    center(*mSplashVignette, width, height);

    // On a width of 1000 the logo is 200 wide and starts at 800, with its lower edge on the
    // stage's.
    const double logoWidth = width * WATERMARK_WIDTH_SHARE;
    mLogoBitmap->setSize(logoWidth, heightAtWidth(*mLogoBitmap, logoWidth));
    mLogoBitmap->setPosition(width - mLogoBitmap->width(), height - mLogoBitmap->height());
}

} // namespace tobrik
