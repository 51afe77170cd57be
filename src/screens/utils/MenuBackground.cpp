#include "screens/utils/MenuBackground.h"

#include "screens/utils/Elements.h"
#include "system/ui/XUIManager.h"

#include <algorithm>

namespace tobrik {
namespace {

constexpr double OVERHANG = 2; // UI units; the canvas is cut to whole units and can fall short of the window

} // namespace

void MenuBackground::hide() {
    if (sInstance) {
        sInstance->close();
    }
}

void MenuBackground::onCreated() {
    kill(sInstance.lock());
    sInstance = this;
    load("MenuBackground.xml");
}

void MenuBackground::onLoadComplete() {
    mPicture = &requireElement(*this, "uiBG");
    registerXEventListener(XUIManager::getInstance(), XUIManager::RESIZE, {this, &MenuBackground::coverCanvas});
    coverCanvas();
    XScreen::onLoadComplete();
}

// The picture is cropped and not stretched, so that its moon stays round on any screen.
void MenuBackground::coverCanvas() {
    const auto& canvas = XUIManager::getInstance().bounds();
    const double scale =
        std::max((canvas.width + OVERHANG) / mPicture->width(), (canvas.height + OVERHANG) / mPicture->height());
    mPicture->setScaleX(scale);
    mPicture->setScaleY(scale);
}

void MenuBackground::onDispose() {
    if (sInstance == this) {
        sInstance = nullptr;
    }
    XScreen::onDispose();
}

} // namespace tobrik
