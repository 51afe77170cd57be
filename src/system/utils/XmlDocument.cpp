/*
 * Wraps a tinyxml2 tree in nodes that can be passed by value. A node pairs a raw element pointer
 * with a reference to its document, so the pointer holds as long as the node does. The views that
 * nodes return point into that tree and must not outlive it.
 */
#include "system/utils/XmlDocument.h"

#include <tinyxml2.h>

#include <stdexcept>

namespace tobrik {
namespace {

// The library returns null for an absent attribute or text, and a string_view must not be built
// from null.
std::string_view orEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

std::string_view XmlNode::tag() const {
    return orEmpty(mElement ? mElement->Name() : nullptr);
}

std::string_view XmlNode::text() const {
    return orEmpty(mElement ? mElement->GetText() : nullptr);
}

std::string_view XmlNode::attribute(const char* name) const {
    return orEmpty(mElement ? mElement->Attribute(name) : nullptr);
}

std::vector<XmlNode::Attribute> XmlNode::attributes() const {
    std::vector<Attribute> attributes;
    for (const auto* entry = mElement ? mElement->FirstAttribute() : nullptr; entry; entry = entry->Next()) {
        attributes.push_back({entry->Name(), entry->Value()});
    }
    return attributes;
}

XmlNode XmlNode::child(const char* tag) const {
    // A null tag matches any element. An empty node gives another empty one, so lookups can be
    // chained without checks.
    return {mDocument, mElement ? mElement->FirstChildElement(tag) : nullptr};
}

std::vector<XmlNode> XmlNode::children(const char* tag) const {
    std::vector<XmlNode> children;
    for (const auto* element = child(tag).mElement; element; element = element->NextSiblingElement(tag)) {
        children.push_back({mDocument, element});
    }
    return children;
}

XmlDocument::XmlDocument(std::string_view text) : mTree(std::make_unique<tinyxml2::XMLDocument>()) {
    if (mTree->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        throw std::runtime_error(mTree->ErrorStr());
    }
    // Text that holds only a comment parses without error but has no element, and root() counts on
    // one.
    if (!mTree->RootElement()) {
        throw std::runtime_error("The document has no root element");
    }
}

// Defined here because the unique_ptr needs the complete tree type, which the header only
// declares.
XmlDocument::~XmlDocument() = default;

XmlNode XmlDocument::root() const {
    // This reference keeps the tree alive once parse() lets go of its own.
    return {this, mTree->RootElement()};
}

} // namespace tobrik
