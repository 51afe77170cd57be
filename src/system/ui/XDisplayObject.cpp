/*
 * Carries an element through its frame, its touches and its end. Setters mostly just store a value
 * and raise a dirty flag; refresh, at the start of update and within draw, then recalculates, lays
 * out and rewrites the quads in that order. Drawing pushes the element's transform, colour and
 * alpha on the shared stacks, draws its own quads and then its children, and pops them again.
 * Touches climb from the element that was hit to the root.
 */
#include "system/ui/XDisplayObject.h"

#include "system/gfx/RenderManager.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/input/InputManager.h"
#include "system/pool/Pool.h"
#include "system/ui/XDragTracker.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/XUIManager.h"
#include "system/ui/XUtils.h"
#include "system/ui/animation/XAnimations.h"
#include "system/ui/rendering/XUIRenderer.h"

namespace tobrik {
namespace {

int sLastUniqueID = 0;

// A scale or a mirroring changes only the diagonal, so it passes. The comparison with zero is
// exact.
bool isUpright(const M3D& transform) {
    return transform.m12 == 0 && transform.m21 == 0;
}

} // namespace

XDisplayObject::XDisplayObject(XLibrary* context, XmlNode xml)
    : mUniqueID(++sLastUniqueID), mUnreadXML(std::move(xml)), mContext(context) {}

// The reading waits until the object is constructed, because the virtual calls in it would not
// reach a subclass from this constructor. The node is taken out first, so a second call reads
// nothing.
void XDisplayObject::onCreated() {
    if (const XmlNode xml = std::exchange(mUnreadXML, {})) {
        readXML(xml);
    }
}

XLibrary& XDisplayObject::context() const {
    return mContext ? *mContext : XLibraryManager::getInstance();
}

void XDisplayObject::setContext(XLibrary* context) {
    mContext = context;
}

void XDisplayObject::setVisible(bool visible) {
    mVisible = visible;
    if (!visible && hasFocus()) {
        XUIManager::getInstance().setFocusElement(nullptr);
    }
}

void XDisplayObject::setEnabled(bool enabled) {
    // A button's look depends on this, and nothing else would have it recalculated: no touch reaches it while disabled.
    mVertexDirty |= enabled != mEnabled;
    mEnabled = enabled;
}

void XDisplayObject::setColor(std::uint32_t color) {
    // The flag is only ever raised here: setting the same colour again must not cancel a change
    // that is still waiting for a refresh.
    mVertexDirty |= color != mColor;
    mColor = color;
}

void XDisplayObject::setColorOffset(std::uint32_t offset) {
    mColorOffset = offset;
    // Zero needs no matrix of its own, but where one exists it must be written to clear the former
    // offset.
    if (offset != 0 || mColorMatrix) {
        const auto [red, green, blue] = XUtils::channelsOf(offset);
        M3D& matrix = ownColorMatrix();
        matrix.m41 = red;
        matrix.m42 = green;
        matrix.m43 = blue;
    }
}

M3D& XDisplayObject::ownColorMatrix() {
    if (!mColorMatrix) {
        mColorMatrix = Pool::getM3D();
    }
    return *mColorMatrix;
}

void XDisplayObject::setTransform(const std::optional<M3D>& transform) {
    Pool::recycleM3D(std::move(mTransformMatrix));
    if (transform) {
        mTransformMatrix = Pool::getM3D();
        *mTransformMatrix = *transform;
    }
}

void XDisplayObject::playAnimation(Ref<XAnimation> animation, const Callback<>& onEnd) {
    mAnimations.playOnce(std::move(animation), onEnd);
}

void XDisplayObject::setWobble(bool wobble) {
    // The pointer doubles as the switch, so turning the wobble on twice adds one animation.
    if (!wobble) {
        removeAnimation(mWobbleAnimation.get());
        mWobbleAnimation = kill(mWobbleAnimation);
    } else if (!mWobbleAnimation) {
        mWobbleAnimation = make<XWobbleAnimation>();
        addAnimation(mWobbleAnimation);
    }
}

// Without a texture the renderer goes at once. For a new one, the raised flag makes the next
// refresh run, and that is where the matching renderer is made.
void XDisplayObject::setTexture(Ref<Texture2D> texture) {
    mTexture = std::move(texture);
    if (!mTexture) {
        setRenderer(nullptr);
    }
    invalidateVertexData();
}

void XDisplayObject::setRenderer(Ref<XUIRenderer> renderer) {
    if (renderer != mRenderer) {
        // The new renderer is in place before the old one is killed. The test above keeps a
        // renderer that is set again from being killed while in use.
        kill(std::exchange(mRenderer, std::move(renderer)));
        invalidateVertexData();
    }
}

XDisplayObject& XDisplayObject::requestRenderDisplayObject(const Ref<Texture2D>& texture) {
    if (!mRenderer || mRenderer->getTexture() != texture) {
        setRenderer(make<XUIRenderer>(texture));
    }
    return *this;
}

// The dirty flag is set on this element alone; refresh hands it down one level at a time.
void XDisplayObject::invalidate() {
    mDirty = true;
    invalidateBounds();
}

void XDisplayObject::invalidateChildBounds() {
    for (const auto& child : mChildren) {
        child->invalidateBounds();
    }
}

void XDisplayObject::calcBounds() {
    XBox::calcBounds();
    // The quads depend on the size, so a new layout outdates them. This runs inside refresh before
    // the flag is tested, so they are rewritten in the same pass.
    invalidateVertexData();

    // A touch may come before the next draw.
    mGlobalTransformMatrix = getLocalTransform();
    if (mParent) {
        mGlobalTransformMatrix.mul(mParent->mGlobalTransformMatrix);
    }
}

void XDisplayObject::refresh() {
    if (!mDirty && !mBoundsDirty && !mVertexDirty) {
        return;
    }
    // This comes first because it may switch the state, as a button does, and so change values
    // that the layout and the quads below are made from.
    calc();
    if (std::exchange(mDirty, false)) {
        for (const auto& child : mChildren) {
            child->invalidate();
        }
    }
    // Called for its effect: it lays the box out if its bounds are dirty.
    bounds();
    if (mTexture) {
        requestRenderDisplayObject(mTexture);
    }
    // Tested last, since both the layout and a new renderer raise the flag. Without a renderer it
    // is simply cleared; setting one raises it again.
    if (std::exchange(mVertexDirty, false) && mRenderer) {
        updateVertices();
    }
}

void XDisplayObject::update(double delta) {
    const Ref hold(this);
    refresh();
    mChildren.walk([delta](const Ref<XDisplayObject>& child) { child->update(delta); });
}

// Animations work on this copy, so the element's own values stay as they were set.
XLook XDisplayObject::currentLook() const {
    XLook look{getLocalTransform(), mColorMatrix ? std::optional(*mColorMatrix) : std::nullopt, mAlpha};
    mAnimations.applyTo(look);
    if (mTransformMatrix) {
        look.transform.prepend(*mTransformMatrix);
    }
    return look;
}

void XDisplayObject::draw() {
    if (!mVisible) {
        return;
    }
    const Ref hold(this);
    // A hidden element returns before this, so its animations stand still. One that ends here may
    // call back into code that disposes of the element, hence the check that follows.
    mAnimations.advance();
    if (!isValid()) {
        return;
    }
    refresh();

    const XLook look = currentLook();
    RenderManager& stacks = RenderManager::getInstance();
    mGlobalTransformMatrix = stacks.pushTranslationMatrix(look.transform);
    // The hook runs only in a frame where the answer differs from that of the last draw.
    if (const bool upright = isUpright(mGlobalTransformMatrix); std::exchange(mDrawnUpright, upright) != upright) {
        onUprightChanged();
    }
    if (look.color) {
        stacks.pushColorMatrix(*look.color);
    }
    // At zero alpha only the element's own quads are skipped. The children are still walked, which
    // keeps their animations and global transforms going.
    if (stacks.pushAlpha(look.alpha) > 0 && mRenderer) {
        mRenderer->draw();
    }
    mChildren.walk([](const Ref<XDisplayObject>& child) { child->draw(); });
    stacks.popAlpha();
    stacks.popTranslationMatrix();
    // Asks the copy taken before the push, so push and pop match even if a child's draw changes
    // the element's colour matrix.
    if (look.color) {
        stacks.popColorMatrix();
    }
}

void XDisplayObject::onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY, bool mouseDown,
                                   bool notifyParent) {
    // Only the element that was hit reacts; its ancestors get here with another element and just
    // pass the touch on.
    if (&element == this && type == InputManager::TOUCH_MOVE_EVENT) {
        setState(XState::HIGHLIGHTED);
        if (mouseDown && InputManager::getInstance().getAbsoluteSlideDelta().length() > SLIDE_THRESHOLD) {
            XDragTracker::getInstance().begin(*this, globalX);
        }
    } else if (&element == this && type == InputManager::TOUCH_MOVE_OUT_EVENT) {
        setState(XState::DEFAULT);
    }
    if (notifyParent && mParent) {
        // The locked reference keeps the parent alive during the call. The last argument is left
        // to its default, so the touch climbs on from there.
        mParent.lock()->onTouchAction(type, element, globalX, globalY, mouseDown);
    }
}

void XDisplayObject::setFocus() {
    XUIManager::getInstance().setFocusElement(this);
}

bool XDisplayObject::hasFocus() const {
    // There may be no manager, for instance when elements are disposed of late; then nothing has
    // the focus.
    const XUIManager* manager = Singleton<XUIManager>::find();
    return manager && manager->getFocusElement() == this;
}

void XDisplayObject::onFocus() {
    if (!mFocusAnimation) {
        mFocusAnimation = make<XFocusAnimation>();
        addAnimation(mFocusAnimation);
    }
}

void XDisplayObject::onFocusLost() {
    removeAnimation(mFocusAnimation.get());
    mFocusAnimation = nullptr;
}

void XDisplayObject::onDispose() {
    // Leaving the tree comes first, so that the parent no longer reaches an element that is being
    // taken apart.
    removeFromParent();
    removeChildren(true);
    if (XUIManager* manager = Singleton<XUIManager>::find()) {
        manager->forget(*this);
    }
    if (XDragTracker* tracker = Singleton<XDragTracker>::find()) {
        tracker->forget(*this);
    }
    setWobble(false);
    mAnimations.dispose();
    // This also kills the renderer.
    setTexture(nullptr);
    setTransform(std::nullopt);
    Pool::recycleM3D(std::move(mColorMatrix));
    mStates.clear();
    mStateStack.clear();
    mName.clear();
    mData.reset();
    XBox::onDispose();
}

} // namespace tobrik
