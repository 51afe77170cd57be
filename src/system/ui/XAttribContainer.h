#pragma once

#include "platform/base/IDisposable.h"
#include "system/ui/IXElement.h"
#include "system/ui/XValue.h"
#include "system/utils/XmlDocument.h"

#include <vector>

namespace tobrik {

/// A named bag of attribute values, kept in the order in which they were first set.
class XAttribContainer : public IDisposable, public IXElement {
public:
    struct Attrib {
        std::string key;
        XValue value;
    };

    const std::string& name() const final { return mName; }

    /// The key "name" names the bag and is not stored in it.
    void setAttrib(std::string_view key, XValue value);
    XValue getAttrib(std::string_view key) const;
    const std::vector<Attrib>& getAttribs() const { return mAttribs; }
    bool hasAttrib(std::string_view key) const;

    void readXML(const XmlNode& xml) override;

protected:
    void onDispose() override;

private:
    std::string mName;
    std::vector<Attrib> mAttribs;
};

/// A reusable look: attributes, and child nodes that are built anew for every element that takes it.
class XTemplate final : public XAttribContainer {
public:
    const std::vector<XmlNode>& attachedXML() const { return mAttachedXML; }

    void readXML(const XmlNode& xml) override;

private:
    void onDispose() override;

    std::vector<XmlNode> mAttachedXML;
};

/// The values that replace an element's own while it is in the state of this name.
class XState final : public XAttribContainer {
public:
    /// The element shows its own values.
    static constexpr std::string_view DEFAULT = "normal";
    static constexpr std::string_view DISABLED = "disabled";
    static constexpr std::string_view SELECTED = "selected";
    static constexpr std::string_view HIGHLIGHTED = "highlighted";
    static constexpr std::string_view PRESSED = "pressed";
};

} // namespace tobrik
