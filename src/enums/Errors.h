#pragma once

#include <string_view>

/// The error codes of the game server. They are plain integers because a server may send codes that we don't know.
namespace tobrik::Errors {

constexpr int DEFAULT = 0; ///< success
constexpr int WRONG_PARAMS = 1;
constexpr int UNAUTHORIZED = 2;
constexpr int USER_ALREADY_EXISTS = 3;
constexpr int WRONG_CREDENTIALS = 4;
constexpr int ENTITY_NOT_FOUND = 5;
constexpr int NOT_ENOUGH_RESOURCES = 6;
constexpr int ENTITY_ALREADY_EXISTS = 7;
constexpr int NO_CONNECTION = 8; ///< also what the transport reports when it gets no usable reply
constexpr int INVALID_BONUS_CODE = 9;
constexpr int INVALID_FB_TOKEN = 10;
constexpr int INVALID_PAYMENT_TRANSACTION = 11;
constexpr int VERSION_TOO_OLD = 12;

/// The name of a code's constant; empty for an unknown code.
std::string_view reverse(int code);

} // namespace tobrik::Errors
