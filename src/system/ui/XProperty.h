#pragma once

#include "system/ui/XValue.h"

#include <algorithm>
#include <functional>
#include <span>

namespace tobrik {

/// Ties an attribute of the layouts to a property of one kind of element. Each kind keeps a table of these.
template <class Element>
struct XProperty {
    std::string_view key;
    void (*apply)(Element& element, const XValue& value);
    XValue (*get)(const Element& element); ///< null if the attribute cannot be read back

    /// An attribute whose value goes through one of `XValue`'s readers straight to a setter.
    template <auto READER, auto SETTER, auto GETTER = nullptr>
    static constexpr XProperty of(std::string_view key) {
        XProperty property{
            key, [](Element& element, const XValue& value) { (element.*SETTER)((value.*READER)()); }, {}};
        if constexpr (!std::is_null_pointer_v<decltype(GETTER)>) {
            property.get = [](const Element& element) { return XValue((element.*GETTER)()); };
        }
        return property;
    }

    /// Null if the table lacks the key.
    static const XProperty* find(std::span<const XProperty> table, std::string_view key) {
        const auto found = std::ranges::find(table, key, &XProperty::key);
        return found == table.end() ? nullptr : &*found;
    }
};

} // namespace tobrik
