#pragma once

#include <string>

namespace tobrik {

class XmlNode;

/// Something that is built from a node of a layout.
class IXElement {
public:
    virtual ~IXElement() = default;

    /// Throws `std::runtime_error` if the node cannot be built, for example for want of its template.
    virtual void readXML(const XmlNode& xml) = 0;

    virtual const std::string& name() const = 0;
};

} // namespace tobrik
