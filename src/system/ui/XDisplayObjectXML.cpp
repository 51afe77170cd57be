/*
 * Turns XML attributes and child nodes into calls on a display object, and reads the same
 * attributes back as values. A table pairs attribute names with setters and getters, and
 * applyValue and getValue look keys up in it, so layout nodes, templates and states all end in the
 * same setters. Reading a node applies its template first and its own attributes afterwards, so
 * the node overrides the template. A state saves the values that it replaces, and they are put
 * back before another state is applied.
 */
#include "system/ui/XDisplayObject.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "system/ui/XLibrary.h"
#include "system/ui/XProperty.h"
#include "system/ui/enums/XElements.h"
#include "system/utils/Text.h"

#include <stdexcept>

namespace tobrik {
namespace {

using Element = XDisplayObject;
using Property = XProperty<Element>;

/// Sizes and pivots are given in UI units, or as a percentage.
template <auto SET_ABSOLUTE, auto SET_RELATIVE>
void applyLength(Element& element, const XValue& value) {
    // A value that reads as a fraction goes to the relative setter and any other to the absolute
    // one, so 50% arrives as 0.5 while 50 stays 50 units.
    if (const auto fraction = value.fraction()) {
        (element.*SET_RELATIVE)(*fraction);
    } else {
        (element.*SET_ABSOLUTE)(value.number());
    }
}

template <auto ABSOLUTE, auto RELATIVE>
XValue getSize(const Element& element) {
    const double fraction = (element.*RELATIVE)();
    // NaN marks a size that is not relative. A relative one is turned back into a percentage, 0.5
    // into 50%, so a size that a state has saved returns through applyLength as relative, not as
    // the length it had at that moment.
    return std::isnan(fraction) ? XValue((element.*ABSOLUTE)()) : XValue(text::fromNumber(fraction * 100) + "%");
}

template <auto GETTER>
XValue getNumber(const Element& element) {
    return (element.*GETTER)();
}

// Rows made with of() read the value in one fixed way; the rows in braces name their own
// functions, because the reading depends on the value. Scale has no getter, so it can be set but
// getValue throws for it. The template row returns an empty value instead, so getValue does not
// throw for that key.
constexpr Property PROPERTIES[] = {
    Property::of<&XValue::text, &Element::setName, &Element::name>(Element::ATTRIB_NAME),
    Property::of<&XValue::number, &Element::setX, &Element::x>(Element::ATTRIB_X),
    Property::of<&XValue::number, &Element::setY, &Element::y>(Element::ATTRIB_Y),
    {Element::ATTRIB_WIDTH, applyLength<&Element::setWidth, &Element::setRelativeWidth>,
     getSize<&Element::width, &Element::relativeWidth>},
    {Element::ATTRIB_HEIGHT, applyLength<&Element::setHeight, &Element::setRelativeHeight>,
     getSize<&Element::height, &Element::relativeHeight>},
    {Element::ATTRIB_PIVOT_X, applyLength<&Element::setPivotX, &Element::setRelativePivotX>,
     getNumber<&Element::pivotX>},
    {Element::ATTRIB_PIVOT_Y, applyLength<&Element::setPivotY, &Element::setRelativePivotY>,
     getNumber<&Element::pivotY>},
    Property::of<&XValue::number, &Element::setScale>(Element::ATTRIB_SCALE),
    Property::of<&XValue::number, &Element::setScaleX, &Element::scaleX>(Element::ATTRIB_SCALE_X),
    Property::of<&XValue::number, &Element::setScaleY, &Element::scaleY>(Element::ATTRIB_SCALE_Y),
    Property::of<&XValue::number, &Element::setAlpha, &Element::alpha>(Element::ATTRIB_ALPHA),
    Property::of<&XValue::color, &Element::setColor, &Element::color>(Element::ATTRIB_COLOR),
    Property::of<&XValue::color, &Element::setColorOffset, &Element::colorOffset>(Element::ATTRIB_COLOR_OFFSET),
    Property::of<&XValue::number, &Element::setMargin, &Element::margin>(Element::ATTRIB_MARGIN),
    Property::of<&XValue::number, &Element::setMarginLeft, &Element::marginLeft>(Element::ATTRIB_MARGIN_LEFT),
    Property::of<&XValue::number, &Element::setMarginRight, &Element::marginRight>(Element::ATTRIB_MARGIN_RIGHT),
    Property::of<&XValue::number, &Element::setMarginTop, &Element::marginTop>(Element::ATTRIB_MARGIN_TOP),
    Property::of<&XValue::number, &Element::setMarginBottom, &Element::marginBottom>(Element::ATTRIB_MARGIN_BOTTOM),
    Property::of<&XValue::text, &Element::setHAlign, &Element::hAlign>(Element::ATTRIB_H_ALIGN),
    Property::of<&XValue::text, &Element::setVAlign, &Element::vAlign>(Element::ATTRIB_V_ALIGN),
    Property::of<&XValue::truth, &Element::setVisible, &Element::visible>(Element::ATTRIB_VISIBLE),
    Property::of<&XValue::truth, &Element::setClickable, &Element::clickable>(Element::ATTRIB_CLICKABLE),
    Property::of<&XValue::truth, &Element::setClickableChildren, &Element::clickableChildren>(
        Element::ATTRIB_CLICKABLE_CHILDREN),
    Property::of<&XValue::truth, &Element::setEnabled, &Element::enabled>(Element::ATTRIB_ENABLE),
    Property::of<&XValue::truth, &Element::setWobble, &Element::wobble>(Element::ATTRIB_WOBBLE),
    {Element::ATTRIB_TEMPLATE, [](Element& element, const XValue& value) { element.applyTemplate(value.text()); },
     [](const Element&) { return XValue(); }},
};

std::string unhandled(std::string_view key) {
    return "Unhandled attrib: " + std::string(key);
}

/// Marks a template while it is being applied. To meet it again meanwhile, as a base or on a child, would never end.
class TemplateInUse final {
public:
    // The live marks form a chain from the innermost outwards. If A builds on B and B on A, the
    // chain holds A and B when A comes up again, and the walk finds it. Addresses are compared,
    // not names, so templates of the same name from two libraries do not clash.
    explicit TemplateInUse(const XTemplate& used) : mTemplate(used), mOuter(sInnermost) {
        for (const TemplateInUse* use = mOuter; use; use = use->mOuter) {
            if (&use->mTemplate == &used) {
                throw std::runtime_error("Template " + used.name() + " builds on itself");
            }
        }
        // Set only after the check. A constructor that throws gets no destructor call, so a mark
        // entered earlier would leave the chain pointing at a dead object.
        sInnermost = this;
    }
    // The destructor of a copy would reset the chain while the first mark is still in use.
    TemplateInUse(const TemplateInUse&) = delete;
    ~TemplateInUse() { sInnermost = mOuter; }

private:
    // One chain serves the whole program and has no lock, so templates have to be applied on one
    // thread.
    static inline const TemplateInUse* sInnermost = nullptr;

    const XTemplate& mTemplate;
    const TemplateInUse* const mOuter;
};

} // namespace

void XDisplayObject::readXML(const XmlNode& xml) {
    applyTemplate(xml.attribute(ATTRIB_TEMPLATE.data()));
    applyXMLAttribs(xml);
    readChildren(xml.children());
}

void XDisplayObject::applyXMLAttribs(const XmlNode& xml) {
    for (const auto& [key, wording] : xml.attributes()) {
        // readXML has already applied the template. Through the table it would be applied a second
        // time, adding its children again and overriding attributes that were set before it.
        if (key != ATTRIB_TEMPLATE) {
            applyValue(key, XValue::readAttribute(key, wording));
        }
    }
}

// States are filed under their names and do not join the display tree. Built elements that are
// neither states nor display objects are dropped.
void XDisplayObject::readChildren(const std::vector<XmlNode>& nodes) {
    for (const XmlNode& node : nodes) {
        const Ref<IXElement> built = context().createElementFromXML(node);
        if (node.tag() == XElements::STATE) {
            addState(built.as<XState>());
        } else if (const auto child = built.as<XDisplayObject>()) {
            addChild(child);
        }
    }
}

// The base template is applied before the template's own attributes, so the more specific value
// wins: with alpha 0.5 in the base and 0.8 here, the element ends at 0.8. An empty name is the
// normal end of the chain of bases.
Ref<XTemplate> XDisplayObject::applyTemplate(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const Ref<XTemplate> look = context().getTemplate(name);
    if (!look) {
        throw std::runtime_error("Template " + std::string(name) + " not found ");
    }
    // Has to be a named local that lives until the return, because the children and the base are
    // read under its protection. It refers to the template that look, declared earlier, keeps
    // alive.
    const TemplateInUse use(*look);
    readChildren(look->attachedXML());
    applyTemplate(look->getAttrib(ATTRIB_TEMPLATE).text());
    for (const auto& [key, value] : look->getAttribs()) {
        if (key != ATTRIB_TEMPLATE) {
            applyValue(key, value);
        }
    }
    return look;
}

// An unknown key is only traced, so a layout with a stray attribute still loads. Subclasses handle
// their own keys first and pass the rest on to this table.
void XDisplayObject::applyValue(std::string_view key, const XValue& value) {
    if (const Property* property = Property::find(PROPERTIES, key)) {
        property->apply(*this, value);
    } else {
        Platform::get().application().trace(unhandled(key));
    }
}

XValue XDisplayObject::getValue(std::string_view key) const {
    const Property* property = Property::find(PROPERTIES, key);
    if (!property || !property->get) {
        throw std::runtime_error(unhandled(key));
    }
    return property->get(*this);
}

void XDisplayObject::addState(Ref<XState> state) {
    mStates[state->name()] = state;
}

XState* XDisplayObject::getState(std::string_view name) const {
    const auto found = mStates.find(name);
    return found == mStates.end() ? nullptr : found->second.get();
}

void XDisplayObject::setState(std::string_view name) {
    if (name == mState) {
        return;
    }
    mState = name;
    if (hasState(name)) {
        // An element without this state remembers the name but keeps its attributes, and does not
        // pass the name on to its children.
        applyState(getState(name));
        invalidate();
        mChildren.walk([name](const Ref<XDisplayObject>& child) { child->setState(name); });
    }
}

// The old state is undone before the new one is read, so what gets saved is the element's own
// value. With alpha 1, a state of 0.5 and then one of 0.8, the 1 is restored, saved again and
// replaced by 0.8. Null only restores.
void XDisplayObject::applyState(const XState* state) {
    for (const auto& [key, value] : mStateStack) {
        applyValue(key, value);
    }
    mStateStack.clear();
    if (state) {
        for (const auto& [key, value] : state->getAttribs()) {
            // The value has to be read before it is overwritten. If it cannot be read, getValue
            // throws and this key stays unchanged.
            mStateStack.push_back({key, getValue(key)});
            applyValue(key, value);
        }
    }
}

} // namespace tobrik
