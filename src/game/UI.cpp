/*
 * Starts the host that draws the game world and reports when its root sprite is ready. The host
 * gets a factory for the root, and the root, once on the stage, runs the stored callback and then
 * makes the host current.
 */
#include "game/UI.h"

#include "system/gfx/RenderManager.h"
#include "system/utils/Utils.h"

namespace tobrik {

void UI::create(const Callback<>& callback) {
    // Stored before the host starts, because the root's stage handler reads it.
    sReadyCallback = callback;
    RenderManager& renderManager = RenderManager::getInstance();
    const auto host = make<UIRenderer>(Utils::stage(), std::nullopt, renderManager.getGPUSurface());
    sHost = host;
    renderManager.addRenderChild(host);
    host->start();
}

UI::UI() {
    sInstance = this;
    addEventListener(ADDED_TO_STAGE, {this, &UI::onAddedToStage});
}

void UI::onAddedToStage() {
    sReadyCallback.callOnce();
    sHost->makeCurrent();
}

UIRenderer::UIRenderer(const platform::Stage& stage, std::optional<Rectangle> viewPort,
                       platform::GpuSurface* gpuSurface)
    : BaseDisplayListRenderer([]() -> Ref<display::DisplayObject> { return make<UI>(); }, stage, viewPort, gpuSurface) {
}

} // namespace tobrik
