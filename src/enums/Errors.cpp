/*
 * Turns a numeric code into the spelling of its constant with one switch, so a new constant needs
 * its own case here, or its name comes back empty.
 */
#include "enums/Errors.h"

namespace tobrik::Errors {

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view reverse(int code) {
    switch (code) {
    case DEFAULT: return "DEFAULT";
    case WRONG_PARAMS: return "WRONG_PARAMS";
    case UNAUTHORIZED: return "UNAUTHORIZED";
    case USER_ALREADY_EXISTS: return "USER_ALREADY_EXISTS";
    case WRONG_CREDENTIALS: return "WRONG_CREDENTIALS";
    case ENTITY_NOT_FOUND: return "ENTITY_NOT_FOUND";
    case NOT_ENOUGH_RESOURCES: return "NOT_ENOUGH_RESOURCES";
    case ENTITY_ALREADY_EXISTS: return "ENTITY_ALREADY_EXISTS";
    case NO_CONNECTION: return "NO_CONNECTION";
    case INVALID_BONUS_CODE: return "INVALID_BONUS_CODE";
    case INVALID_FB_TOKEN: return "INVALID_FB_TOKEN";
    case INVALID_PAYMENT_TRANSACTION: return "INVALID_PAYMENT_TRANSACTION";
    case VERSION_TOO_OLD: return "VERSION_TOO_OLD";
    // 13, for instance, gives an empty view.
    default: return {};
    }
}

} // namespace tobrik::Errors
