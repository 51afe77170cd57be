#pragma once

#include "server/Types.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>

namespace tobrik::server {

/// The body of a request, read strictly: whatever is malformed, missing, mistyped or out of range refuses the
/// request with WRONG_PARAMS.
class Params final {
public:
    explicit Params(std::string_view body);

    std::string text(const char* key) const;
    bool flag(const char* key) const;
    int integer(const char* key, int min = 0, int max = std::numeric_limits<int>::max()) const;

private:
    const Json& member(const char* key) const;

    Json mBody;
};

} // namespace tobrik::server
