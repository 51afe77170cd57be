/*
 * Puts two unclickable pictures into the UI manager and calls onReady before showRoot returns, so
 * a caller has to be prepared for its callback within the call itself.
 */
#include "game/RecordingScreens.h"

#include "system/ui/XImage.h"
#include "system/ui/XUIManager.h"

namespace tobrik::test {

namespace {

Ref<XImage> addImage(std::string_view name) {
    auto image = make<XImage>();
    image->setName(name);
    image->setClickable(false);
    XUIManager::getInstance().addChild(image);
    return image;
}

} // namespace

void RecordingScreens::showRoot(const Callback<>& onReady) {
    vignette = addImage("uiVignette");
    tomatoIcon = addImage("uiTomatoIcon");
    onReady();
}

} // namespace tobrik::test
