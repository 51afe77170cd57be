#pragma once

#include <functional>
#include <map>
#include <string>

namespace tobrik {

/// A map from text that can be searched with a `string_view`, without allocating.
template <class Value>
using StringMap = std::map<std::string, Value, std::less<>>;

} // namespace tobrik
