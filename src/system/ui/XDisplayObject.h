#pragma once

#include "platform/base/StringMap.h"
#include "system/locale/Locale.h"
#include "system/ui/IXElement.h"
#include "system/ui/XAttribContainer.h"
#include "system/ui/XBox.h"
#include "system/ui/animation/XAnimationList.h"
#include "system/ui/enums/XAttribs.h"

#include <any>
#include <memory>

namespace tobrik {

class Texture2D;
class XButton;
class XImage;
class XLibrary;
class XScreen;
class XText;
class XUIRenderer;

/// A node of the UI tree: a box with children, states and animations, which draws itself and hears of touches.
///
/// XDisplayObject.cpp holds the frame and the input, XDisplayObjectTree.cpp the children, and XDisplayObjectXML.cpp
/// what layouts do to an element.
class XDisplayObject : public XBox, public IXElement, public XAttribs {
public:
    /// The UI manager sends these two while an element is dragged; the first with an `XSlideData`.
    static constexpr EventType SLIDE_EVENT = "slideXDisplayObject";
    static constexpr EventType SLIDE_FINISHED_EVENT = "slideFinishedXDisplayObject";

    /// The length in pixels at which a touch stops being a tap.
    static constexpr double SLIDE_THRESHOLD = 10;

    using Children = WalkList<Ref<XDisplayObject>>;

    /// Templates and pictures are looked up in the context; without one, only in the shared libraries.
    explicit XDisplayObject(XLibrary* context = nullptr, XmlNode xml = {});

    /// Reads the constructor's node.
    virtual void onCreated();

    const std::string& name() const final { return mName; }
    void setName(std::string_view name) { mName = name; }
    int getUniqueID() const { return mUniqueID; }
    XLibrary& context() const;

    static std::string translate(std::string_view key, TextParams params = {}) {
        return Locale::translate(key, params);
    }

    /// Whatever a screen likes to attach.
    const std::any& getData() const { return mData; }
    void setData(std::any data) { mData = std::move(data); }

    /// Hiding an element takes the focus from it.
    bool visible() const { return mVisible; }
    void setVisible(bool visible);

    /// A disabled element and its subtree take neither touches nor the focus.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    /// Whether a touch can hit the element itself.
    bool clickable() const { return mClickable; }
    void setClickable(bool clickable) { mClickable = clickable; }

    /// If false, a touch hits neither the element nor anything in it.
    bool clickableChildren() const { return mClickableChildren; }
    void setClickableChildren(bool clickable) { mClickableChildren = clickable; }

    double alpha() const { return mAlpha; }
    void setAlpha(double alpha) { mAlpha = alpha; }

    /// An image's tint.
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t color);

    /// 0xRRGGBB, added to the colours of the subtree. It is written into the colour matrix's fourth row.
    std::uint32_t colorOffset() const { return mColorOffset; }
    void setColorOffset(std::uint32_t offset);

    /// Null if there is none.
    const M3D* colorMatrix() const { return mColorMatrix.get(); }
    void setColorMatrix(const M3D& matrix) { ownColorMatrix() = matrix; }

    /// An extra transform about the pivot, which acts before the animations.
    void setTransform(const std::optional<M3D>& transform);

    /// From the element's origin to the canvas, as last drawn or laid out.
    const M3D& getGlobalTransform() const { return mGlobalTransformMatrix; }

    /// Whether the element was last drawn with neither a turn nor a skew, of its own or of an ancestor. A mirrored or
    /// scaled element is upright.
    bool isDrawnUpright() const { return mDrawnUpright; }

    void addAnimation(Ref<XAnimation> animation) { mAnimations.add(std::move(animation)); }
    void removeAnimation(const XAnimation* animation) { mAnimations.remove(animation); }
    void clearAnimations() { mAnimations.clear(); }

    /// Adds an animation that, when it ends, is removed and queued for disposal. Then `onEnd` is called.
    void playAnimation(Ref<XAnimation> animation, const Callback<>& onEnd = nullptr);

    bool wobble() const { return mWobbleAnimation != nullptr; }
    void setWobble(bool wobble);

    XDisplayObject* parent() const { return mParent.get(); }
    XScreen* getParentScreen() const;

    /// Whether this element and all its ancestors are visible.
    bool isShown() const;

    /// Whether the element is this one or lies in its subtree.
    bool contains(const XDisplayObject* element) const;

    /// Takes the child from its present parent. An index beyond the end appends.
    void addChildAt(Ref<XDisplayObject> child, int index);
    void addChild(Ref<XDisplayObject> child) { addChildAt(std::move(child), getNumChildren()); }

    /// These two return the child; null if there is no such child.
    Ref<XDisplayObject> removeChildAt(int index);
    Ref<XDisplayObject> removeChild(const XDisplayObject* child) { return removeChildAt(getChildIndex(child)); }
    void removeFromParent();
    void removeChildren(bool dispose = false);

    const Children& getChildren() const { return mChildren; }
    int getNumChildren() const { return static_cast<int>(mChildren.size()); }
    int getTotalNumChildren() const;
    XDisplayObject* getChildAt(int index) const;
    int getChildIndex(const XDisplayObject* child) const { return mChildren.indexOf(child); }

    /// The next sibling.
    XDisplayObject* getNextChild() const;

    XDisplayObject* getChildByName(std::string_view elementName) const;

    /// Follows a path like "uiCard.uiLock" from child to child.
    XDisplayObject* getByName(std::string_view elementName) const;

    /// Searches the direct children first, then the subtree of each in turn.
    XDisplayObject* find(std::string_view name) const;

    /// What `find` finds, if that is of the kind.
    template <class Kind>
    Kind* findAs(std::string_view name) const {
        return dynamic_cast<Kind*>(find(name));
    }
    XButton* findButton(std::string_view name) const;
    XText* findText(std::string_view name) const;
    XImage* findImage(std::string_view name) const;

    /// Applies the node's template, then its attributes, and builds its children and states.
    void readXML(const XmlNode& xml) override;
    void applyXMLAttribs(const XmlNode& xml);

    /// Throws if there is no such template or if it builds on itself. The empty name does nothing.
    Ref<XTemplate> applyTemplate(std::string_view name);

    virtual void applyValue(std::string_view key, const XValue& value);

    /// Throws for an attribute that cannot be read back.
    virtual XValue getValue(std::string_view key) const;

    void addState(Ref<XState> state);
    XState* getState(std::string_view name) const;
    bool hasState(std::string_view name) const { return name == XState::DEFAULT || mStates.contains(name); }

    /// An element that lacks the state keeps its look, and does not pass the name on to its children.
    const std::string& state() const { return mState; }
    void setState(std::string_view name);

    /// Restores the element's own values, then lays those of the state, if any, over them.
    void applyState(const XState* state);

    void setTexture(Ref<Texture2D> texture);
    XUIRenderer* getRenderer() const { return mRenderer.get(); }
    void setRenderer(Ref<XUIRenderer> renderer);

    /// Gives the element a renderer for the texture, unless it has one.
    XDisplayObject& requestRenderDisplayObject(const Ref<Texture2D>& texture);

    /// Has the subtree recalculated and laid out again.
    void invalidate();
    void invalidateVertexData() { mVertexDirty = true; }

    virtual void update(double delta);
    virtual void draw();

    /// Called on the element that a touch hit and then on its ancestors. The position is in UI units.
    virtual void onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY,
                               bool mouseDown = false, bool notifyParent = true);

    virtual bool isFocusable() const { return false; }
    void setFocus();
    bool hasFocus() const;
    virtual void onFocus();
    virtual void onFocusLost();

    /// What Enter does while the element has the focus.
    virtual void onAction() {}

protected:
    /// Hooks that run after a change: the first on any, the second to write the renderer's quads.
    virtual void calc() {}
    virtual void updateVertices() {}

    /// Hook that runs in the draw, before the quads are drawn, when the element has turned or come upright again. The
    /// quads are written in the element's own units before the transform is known.
    virtual void onUprightChanged() {}

    /// Catches up with all changes. Both `update` and `draw` begin with it, so no frame shows stale quads.
    void refresh();

    virtual void onAddedToParent() { invalidate(); }
    virtual void onRemoveFromParent() { mParent = nullptr; }

    void setContext(XLibrary* context);
    const Ref<Texture2D>& texture() const { return mTexture; }

    /// The colour matrix, which is made if there is none.
    M3D& ownColorMatrix();

    void calcBounds() override;
    void onDispose() override;

private:
    XBox* parentBox() const final { return parent(); }
    void invalidateChildBounds() final;
    void readChildren(const std::vector<XmlNode>& nodes);
    XLook currentLook() const;

    const int mUniqueID;
    std::string mName;
    std::any mData;
    XmlNode mUnreadXML;
    Weak<XLibrary> mContext;
    Weak<XDisplayObject> mParent;
    Children mChildren;

    bool mVisible = true;
    bool mEnabled = true;
    bool mClickable = true;
    bool mClickableChildren = true;
    bool mDirty = true;
    bool mVertexDirty = true;
    bool mDrawnUpright = true;

    std::string mState{XState::DEFAULT};
    StringMap<Ref<XState>> mStates;
    std::vector<XAttribContainer::Attrib> mStateStack; // the own values that the active state has replaced

    double mAlpha = 1;
    std::uint32_t mColor = 0xFFFFFFFF;
    std::uint32_t mColorOffset = 0;
    std::unique_ptr<M3D> mColorMatrix;
    std::unique_ptr<M3D> mTransformMatrix;
    M3D mGlobalTransformMatrix;

    XAnimationList mAnimations;
    Ref<XAnimation> mWobbleAnimation;
    Ref<XAnimation> mFocusAnimation;

    Ref<Texture2D> mTexture;
    Ref<XUIRenderer> mRenderer;
};

/// An element that only holds others.
class XGroup final : public XDisplayObject {
public:
    using XDisplayObject::XDisplayObject;
};

/// Builds an element from the text of one node, as in `makeElement<XText>(R"(<text template="tFontLarge"/>)")`.
template <class Kind = XDisplayObject>
Ref<Kind> makeElement(std::string_view xml, XLibrary* context = nullptr) {
    return make<Kind>(context, XmlDocument::parse(xml));
}

} // namespace tobrik
