#include "display/Sprite.h"

#include "display/RenderSupport.h"

#include <cassert>

namespace tobrik::display {

void Sprite::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    assert(child && child != this);
    const bool isNew = child->parent() != this;
    child->removeFromParent();
    child->mParent = this;
    mChildren.insert(std::max(index, 0), child);
    if (isNew && isOnStage()) {
        child->announceAddedToStage();
    }
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
    if (const int index = getChildIndex(child); index >= 0) {
        mChildren.removeAt(index)->mParent = nullptr;
    }
}

void Sprite::render(RenderSupport& support, double parentAlpha) {
    const Transform toScreen = support.transform();
    const double ownAlpha = parentAlpha * alpha();
    mChildren.walk([&](const Ref<DisplayObject>& child) {
        if (child->visible() && child->alpha() > 0) {
            // Far along the course a float no longer resolves a pixel, so compose in doubles and narrow last.
            support.setTransform(child->transformToParent() * toScreen);
            child->render(support, ownAlpha);
        }
    });
    support.setTransform(toScreen);
}

void Sprite::onDispose() {
    while (!mChildren.empty()) {
        const auto child = mChildren.removeAt(mChildren.size() - 1);
        child->mParent = nullptr;
        child->dispose();
    }
    DisplayObject::onDispose();
}

void Sprite::addContentTo(Bounds& bounds, const Transform& transform) const {
    for (const auto& child : mChildren) {
        child->addContentTo(bounds, child->transformToParent() * transform);
    }
}

void Sprite::announceAddedToStage() {
    // The children hear of it first: one that a listener adds now is told as it is added, and must not be told twice.
    mChildren.walk([](const Ref<DisplayObject>& child) { child->announceAddedToStage(); });
    DisplayObject::announceAddedToStage();
}

} // namespace tobrik::display
