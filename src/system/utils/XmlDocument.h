#pragma once

#include "platform/base/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace tobrik {

/// An element of an XML document, which it keeps alive. A node that was not found is empty, and has no attributes,
/// text or children.
class XmlNode final {
public:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    XmlNode() = default;

    explicit operator bool() const { return mElement != nullptr; }

    std::string_view tag() const;
    std::string_view text() const;
    std::string_view attribute(const char* name) const;
    std::vector<Attribute> attributes() const;

    /// The first child, or all children, with a tag; without one, any.
    XmlNode child(const char* tag) const;
    std::vector<XmlNode> children(const char* tag = nullptr) const;

private:
    friend class XmlDocument;

    XmlNode(Ref<const RefCounted> document, const tinyxml2::XMLElement* element)
        : mDocument(std::move(document)), mElement(element) {}

    Ref<const RefCounted> mDocument;
    const tinyxml2::XMLElement* mElement = nullptr;
};

/// A parsed XML text.
class XmlDocument final : public RefCounted {
public:
    /// Throws `std::runtime_error` if the text is not well-formed.
    explicit XmlDocument(std::string_view text);
    ~XmlDocument() override;

    /// The root element of a new document.
    static XmlNode parse(std::string_view text) { return make<XmlDocument>(text)->root(); }

    XmlNode root() const;

    /// For code beneath the framework, which reads the library's own tree.
    const tinyxml2::XMLDocument& tree() const { return *mTree; }

private:
    std::unique_ptr<tinyxml2::XMLDocument> mTree;
};

} // namespace tobrik
