/*
 * Stores the attributes of an XML node and finds them again by a linear search over their keys.
 * `readXML` passes each attribute through `setAttrib`, so reading a second node overrides equal
 * keys and keeps the rest. A template also keeps the node's children.
 */
#include "system/ui/XAttribContainer.h"

#include "system/ui/enums/XAttribs.h"

#include <algorithm>

namespace tobrik {

void XAttribContainer::setAttrib(std::string_view key, XValue value) {
    if (key == XAttribs::ATTRIB_NAME) {
        mName = value.text();
    } else if (const auto found = std::ranges::find(mAttribs, key, &Attrib::key); found != mAttribs.end()) {
        // The entry keeps its place: setting a, b and then a again leaves the order a, b.
        found->value = std::move(value);
    } else {
        mAttribs.push_back({std::string(key), std::move(value)});
    }
}

XValue XAttribContainer::getAttrib(std::string_view key) const {
    const auto found = std::ranges::find(mAttribs, key, &Attrib::key);
    // An absent key gives a default value; `hasAttrib` tells the two cases apart.
    return found == mAttribs.end() ? XValue() : found->value;
}

bool XAttribContainer::hasAttrib(std::string_view key) const {
    return std::ranges::find(mAttribs, key, &Attrib::key) != mAttribs.end();
}

void XAttribContainer::readXML(const XmlNode& xml) {
    for (const auto& [key, wording] : xml.attributes()) {
        setAttrib(key, XValue::readAttribute(key, wording));
    }
}

void XAttribContainer::onDispose() {
    mAttribs.clear();
    mName.clear();
}

void XTemplate::readXML(const XmlNode& xml) {
    XAttribContainer::readXML(xml);
    mAttachedXML = xml.children();
}

void XTemplate::onDispose() {
    mAttachedXML.clear();
    XAttribContainer::onDispose();
}

} // namespace tobrik
