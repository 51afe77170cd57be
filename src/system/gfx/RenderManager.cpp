/*
 * Takes rendering from the request for a GPU context through to finished frames. init either finds
 * a context or waits for the surface's event; onContextCreated then announces that rendering can
 * begin, and later contexts go to onContextRecreated. An enabled draw fits the back buffer to the
 * stage, clears it and walks the render children, while present is a separate call. The children
 * share the matrix, alpha and scissor stacks and the record of bound textures, so a push needs its
 * matching pop.
 */
#include "system/gfx/RenderManager.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/gpu/GpuSurface.h"
#include "system/debug/Console.h"
#include "system/gfx/BaseDisplayListRenderer.h"
#include "system/utils/RectangleUtils.h"

namespace tobrik {
namespace {

using platform::GpuSurface;
using platform::ProgramType;

constexpr int RECREATE_PRIORITY = 10;
constexpr double TEXT_REFERENCE_HEIGHT = 768; // pixels

const M3D& pushProduct(std::vector<M3D>& stack, const M3D& m) {
    // Worked out in a local before the vector grows, since growth may move the matrices, and m may
    // itself be the top of this stack.
    M3D product;
    M3D::MUL(product, m, stack.back());
    return stack.emplace_back(product);
}

template <class Entry>
void popAboveBase(std::vector<Entry>& stack) {
    // The base entry stays, so reading the top with back() is valid even after one pop too many.
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

void tellHosts(const WalkList<Ref<IRenderObject>>& children, void (display::Host::*tell)()) {
    for (const auto& child : children) {
        if (const auto host = child.as<BaseDisplayListRenderer>()) {
            (*host.*tell)();
        }
    }
}

} // namespace

void RenderManager::init(const Callback<>& callback, std::uint32_t flags) {
    mFlags = flags;
    mInitCB = callback;
    mSurface = &Platform::get().gpuSurface();
    mClearColor = Platform::get().stage().color();
    if (mSurface->context()) {
        onContextCreated();
    } else {
        registerEventListener(*mSurface, GpuSurface::CONTEXT_CREATED, {this, &RenderManager::onContextCreated});
        mSurface->requestContext();
    }
}

GpuSurface* RenderManager::getGPUSurface() const {
    return mSurface.get();
}

platform::GpuContext* RenderManager::getGPUContext() const {
    return mSurface ? mSurface->context() : nullptr;
}

void RenderManager::clear() {
    dispatchSimpleXEvent(CLEAR_EVENT);
    if (mSurface) {
        mSurface->clear(mClearColor);
    }
}

void RenderManager::draw() {
    if (!mEnable || !getGPUContext()) {
        return;
    }
    // Compared on each drawn frame, so a new stage size takes effect here, before any child draws,
    // and RESIZE_EVENT goes out ahead of the clear.
    if (mSurface->backBufferWidth() != getScreenWidth() || mSurface->backBufferHeight() != getScreenHeight()) {
        resize();
    }
    clear();
    RenderObject::draw();
}

void RenderManager::present() {
    if (mEnable && mSurface) {
        mSurface->present();
    }
}

void RenderManager::onActivate() {
    tellHosts(mChildren, &display::Host::start);
}

void RenderManager::onDeactivate() {
    tellHosts(mChildren, &display::Host::stop);
}

int RenderManager::getScreenWidth() const {
    return Platform::get().stage().stageWidth();
}

int RenderManager::getScreenHeight() const {
    return Platform::get().stage().stageHeight();
}

double RenderManager::getTextSizeFactor() const {
    // A stage 1536 pixels high gives 2, one of 384 gives 0.5.
    return getScreenHeight() / TEXT_REFERENCE_HEIGHT;
}

void RenderManager::setFragmentConstants(int firstRegister, double x, double y, double z, double w) {
    getInstance().setConstants(ProgramType::FRAGMENT, firstRegister, x, y, z, w);
}

void RenderManager::setVertexConstants(int firstRegister, double x, double y, double z, double w) {
    getInstance().setConstants(ProgramType::VERTEX, firstRegister, x, y, z, w);
}

void RenderManager::setProgramConstantsFromM3D(ProgramType type, int firstRegister, const M3D& m) {
    setConstants(type, firstRegister, m.m11, m.m21, m.m31, m.m41);
    setConstants(type, firstRegister + 1, m.m12, m.m22, m.m32, m.m42);
    setConstants(type, firstRegister + 2, m.m13, m.m23, m.m33, m.m43);
    setConstants(type, firstRegister + 3, m.m14, m.m24, m.m34, m.m44);
}

void RenderManager::setTexture(int slot, platform::GpuTexture* texture, bool force, platform::Sampler sampler) {
    auto* const context = getGPUContext();
    // The record has to change together with the binding, because a skipped call relies on the two
    // matching. Without a context neither changes, so a later call still binds the texture.
    if (context && (force || mCurrentTexture[slot] != texture)) {
        context->setTextureAt(slot, texture, sampler);
        mCurrentTexture[slot] = texture;
    }
}

const M3D& RenderManager::pushTranslationMatrix(const M3D& m) {
    return pushProduct(mTranslationMatrixStack, m);
}

void RenderManager::popTranslationMatrix() {
    popAboveBase(mTranslationMatrixStack);
}

void RenderManager::pushColorMatrix(const M3D& m) {
    pushProduct(mColorMatrixStack, m);
}

void RenderManager::popColorMatrix() {
    popAboveBase(mColorMatrixStack);
}

double RenderManager::pushAlpha(double alpha) {
    // Alphas multiply down the tree: 0.5 pushed inside 0.5 gives 0.25.
    return mAlphaStack.emplace_back(getAlpha() * alpha);
}

void RenderManager::popAlpha() {
    popAboveBase(mAlphaStack);
}

void RenderManager::pushScissorRectangle(const Rectangle& rectangle) {
    // With nothing pushed yet, the rectangle is intersected with itself, which leaves its area as
    // it is. On a 1024 by 768 stage, {0, 0, 500, 500} followed by {400, 400, 300, 300} leaves
    // {400, 400, 100, 100}.
    const Rectangle enclosed = RectangleUtils::intersect(rectangle, getScissorRectangle().value_or(rectangle));
    mScissorRectStack.push_back(RectangleUtils::intersect(enclosed, stageRectangle()));
    applyScissorRectangle();
}

std::optional<Rectangle> RenderManager::getScissorRectangle() const {
    return mScissorRectStack.empty() ? std::nullopt : std::optional(mScissorRectStack.back());
}

void RenderManager::popScissorRectangle() {
    if (!mScissorRectStack.empty()) {
        mScissorRectStack.pop_back();
        // The enclosing rectangle has to be set on the context again; after the last pop an empty
        // optional is passed instead.
        applyScissorRectangle();
    }
}

void RenderManager::onContextCreated() {
    // From here on the same surface event means a replaced context, so the first handler gives way
    // and the start-up steps don't run twice.
    releaseEventListener(*mSurface, GpuSurface::CONTEXT_CREATED, {this, &RenderManager::onContextCreated});
    registerEventListener(*mSurface, GpuSurface::CONTEXT_CREATED, {this, &RenderManager::onContextRecreated},
                          RECREATE_PRIORITY);
    Console::log("Driver: " + getGPUContext()->driverInfo(), "GFX");
    getGPUContext()->setErrorChecking(false);

    if (mFlags & INIT_FLAG_CREATE_DEFAULT_3D_VIEW_RENDERER) {
        mDefault3DViewRenderer = make<Base3DViewRenderer>();
        addRenderChild(mDefault3DViewRenderer);
    }
    mInitCB.callOnce();
    dispatchSimpleXEvent(FINISHED_EVENT);
}

void RenderManager::onContextRecreated() {
    // The bindings went with the old context; if the record were kept, setTexture would skip
    // textures that the new one lacks. It is cleared before the event, so listeners can already
    // bind.
    mCurrentTexture.fill(nullptr);
    dispatchSimpleXEvent(RECREATE_EVENT);
}

void RenderManager::resize() {
    // Set before the event goes out, so listeners that read getView() get the new size.
    mView = {getScreenWidth(), getScreenHeight()};
    mSurface->configureBackBuffer(mView.width, mView.height);
    if (display::Host* const host = display::Host::current()) {
        host->setViewPort(stageRectangle());
    }
    dispatchSimpleXEvent(RESIZE_EVENT);
}

void RenderManager::setConstants(ProgramType type, int firstRegister, double x, double y, double z, double w) {
    if (auto* const context = getGPUContext()) {
        const platform::Register values = platform::floats(x, y, z, w);
        context->setProgramConstants(type, firstRegister, {&values, 1});
    }
}

void RenderManager::applyScissorRectangle() {
    if (auto* const context = getGPUContext()) {
        context->setScissorRectangle(getScissorRectangle());
    }
}

Rectangle RenderManager::stageRectangle() const {
    return {0, 0, static_cast<double>(getScreenWidth()), static_cast<double>(getScreenHeight())};
}

} // namespace tobrik
