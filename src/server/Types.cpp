/*
 * Turns a JSON resource bundle into the two amounts kept here; even 3.0 counts as 0, since the
 * JSON library holds it as a float.
 */
#include "server/Types.h"

#include "enums/Resources.h"

#include <nlohmann/json.hpp>

namespace tobrik::server {

Funds Funds::fromBundle(const Json& bundle) {
    const auto amountOf = [&bundle](const char* type) {
        const auto amount = bundle.find(type);
        return amount != bundle.end() && amount->is_number_integer() ? amount->get<std::int32_t>() : 0;
    };
    return {amountOf(Resources::TOMATO), amountOf(Resources::MTX)};
}

} // namespace tobrik::server
