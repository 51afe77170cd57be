/*
 * Holds an element's animations, folds their values into its look and removes the ones played once
 * when they end. The end arrives as an event from within an animation's update, so entries can
 * leave during a walk.
 */
#include "system/ui/animation/XAnimationList.h"

#include "system/basic/DisposeManager.h"
#include "system/ui/animation/XAnimation.h"

namespace tobrik {

void XAnimationList::add(Ref<XAnimation> animation) {
    mEntries.add({std::move(animation), nullptr});
}

void XAnimationList::playOnce(Ref<XAnimation> animation, const Callback<>& onEnd) {
    animation->addXEventListener(XAnimation::END_EVENT, {this, &XAnimationList::onAnimationEnd});
    mEntries.add({std::move(animation), onEnd});
}

void XAnimationList::advance() {
    mEntries.walkBackwards([](const Entry& entry) { entry.animation->update(); });
}

void XAnimationList::applyTo(XLook& look) const {
    // Each step prepends, so walking from last to first leaves the first animation in front.
    mEntries.walkBackwards([&](const Entry& entry) {
        look.transform.prepend(entry.animation->getCurrentTransform());
        look.color = look.color.value_or(M3D());
        look.color->prepend(entry.animation->getCurrentColor());
        look.alpha *= entry.animation->getCurrentAlpha();
    });
}

void XAnimationList::onAnimationEnd(XEvent& event) {
    const int index = mEntries.indexOf(dynamic_cast<XAnimation*>(event.target()));
    // END_EVENT repeats while the animation is read, so it may already have left.
    if (index >= 0) {
        // The copy keeps the animation and its callback alive after the removal.
        const Entry ended = mEntries.removeAt(index);
        DisposeManager::getInstance().add(ended.animation);
        ended.onEnd();
    }
}

} // namespace tobrik
