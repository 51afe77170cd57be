/*
 * Keeps the tree of elements and searches it. A parent holds its children by strong references and
 * a child points back weakly, and adding and removing change both sides together before the hooks
 * run or through them. Upward questions follow the parent pointers, while the searches by name go
 * down through the children.
 */
#include "system/ui/XDisplayObject.h"

#include "system/ui/XButton.h"
#include "system/ui/XScreen.h"
#include "system/ui/XText.h"
#include "system/utils/Text.h"

namespace tobrik {

// Starts at the parent, so a screen does not find itself.
XScreen* XDisplayObject::getParentScreen() const {
    for (XDisplayObject* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* screen = dynamic_cast<XScreen*>(ancestor)) {
            return screen;
        }
    }
    return nullptr;
}

// An element without a parent counts as shown if it is visible itself.
bool XDisplayObject::isShown() const {
    return mVisible && (!mParent || mParent->isShown());
}

// Climbs from the given element towards the root; running past the root gives null, which ends it
// with false.
bool XDisplayObject::contains(const XDisplayObject* element) const {
    return element && (element == this || contains(element->parent()));
}

void XDisplayObject::addChildAt(Ref<XDisplayObject> child, int index) {
    // A screen can be gone before it is added, and a late reply can bring a popup for a screen that is gone.
    if (!isValid() || !child->isValid()) {
        child->dispose();
        return;
    }
    // This must precede the two lines below, as the removal hook clears the parent pointer. Within
    // the same parent the index therefore counts without the child: moving A to 2 in A, B, C gives
    // B, C, A.
    child->removeFromParent();
    child->mParent = this;
    mChildren.insert(std::max(index, 0), child);
    child->onAddedToParent();
}

Ref<XDisplayObject> XDisplayObject::removeChildAt(int index) {
    if (!getChildAt(index)) {
        return nullptr;
    }
    // Keeps the child alive for its hook once the list has let go of it.
    const Ref<XDisplayObject> child = mChildren.removeAt(index);
    child->onRemoveFromParent();
    return child;
}

void XDisplayObject::removeFromParent() {
    if (mParent) {
        mParent->removeChild(this);
    }
}

void XDisplayObject::removeChildren(bool dispose) {
    const Ref hold(this);
    // The count is read anew each round, so children that a hook adds or removes are covered. When
    // none are left the index is -1, which yields null and ends the loop.
    while (const auto child = removeChildAt(getNumChildren() - 1)) {
        if (dispose) {
            // The child has no parent by now, so its own attempt to leave the tree does nothing.
            child->dispose();
        }
    }
}

int XDisplayObject::getTotalNumChildren() const {
    // Two children, one of them with three of its own, make 2 + 3 = 5.
    int total = getNumChildren();
    for (const auto& child : mChildren) {
        total += child->getTotalNumChildren();
    }
    return total;
}

XDisplayObject* XDisplayObject::getChildAt(int index) const {
    return index >= 0 && index < getNumChildren() ? mChildren[index].get() : nullptr;
}

XDisplayObject* XDisplayObject::getNextChild() const {
    // For the last child the index equals the count, which gives null.
    return mParent ? mParent->getChildAt(mParent->getChildIndex(this) + 1) : nullptr;
}

XDisplayObject* XDisplayObject::getChildByName(std::string_view elementName) const {
    const auto found = std::ranges::find_if(mChildren, [&](const auto& child) { return child->mName == elementName; });
    return found == mChildren.end() ? nullptr : found->get();
}

XDisplayObject* XDisplayObject::getByName(std::string_view elementName) const {
    const std::size_t dot = elementName.find('.');
    // Without a dot this takes the whole name. "uiCard.uiLock" looks up "uiCard" here and leaves
    // "uiLock" to that child.
    XDisplayObject* const child = getChildByName(elementName.substr(0, dot));
    return child && dot != std::string_view::npos ? child->getByName(elementName.substr(dot + 1)) : child;
}

XDisplayObject* XDisplayObject::find(std::string_view name) const {
    XDisplayObject* found = getChildByName(name);
    // A match deep inside the first child wins over one directly under the second.
    for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) {
        found = (*child)->find(name);
    }
    return found;
}

// These three are defined here because the cast needs the complete classes, which the header only
// declares. If the first match is of another kind the result is null; the search does not go on.
XButton* XDisplayObject::findButton(std::string_view name) const {
    return findAs<XButton>(name);
}

XText* XDisplayObject::findText(std::string_view name) const {
    return findAs<XText>(name);
}

XImage* XDisplayObject::findImage(std::string_view name) const {
    return findAs<XImage>(name);
}

} // namespace tobrik
