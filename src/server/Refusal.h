#pragma once

#include "enums/Errors.h"

#include <stdexcept>
#include <string>

namespace tobrik::server {

/// Thrown to end a request with an error code. Whatever the request had changed is rolled back.
class Refusal final : public std::runtime_error {
public:
    explicit Refusal(int code) : std::runtime_error(std::string(Errors::reverse(code))), mCode(code) {}

    int code() const { return mCode; }

private:
    int mCode;
};

inline void require(bool condition, int codeOtherwise) {
    if (!condition) {
        throw Refusal(codeOtherwise);
    }
}

} // namespace tobrik::server
