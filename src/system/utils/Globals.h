/*
 * Keeps named texts in one map that the whole program shares.
 */
#pragma once

#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"

#include <string_view>

namespace tobrik {

/// The launch parameters and a few start-up values, by name.
class Globals final {
public:
    static Globals& getInstance() { return Singleton<Globals>::get(); }

    void setValue(std::string_view key, std::string_view value) { mValues[std::string(key)] = value; }

    // Gives a copy, so later changes do not affect it. A name set to the empty text yields that
    // text, not the default.
    std::string getValue(std::string_view key, std::string_view defaultValue = {}) const {
        const auto found = mValues.find(key);
        return found == mValues.end() ? std::string(defaultValue) : found->second;
    }

private:
    StringMap<std::string> mValues;
};

} // namespace tobrik
