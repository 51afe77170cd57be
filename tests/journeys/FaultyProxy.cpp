/*
 * Passes calls to a real server and, while a seed is set, spoils the replies by a throw of dice.
 * The front server hands a call to answer(), which picks one fate and uses forward() where that
 * fate needs the server. A fate may strike before the server has seen the request or after, so the
 * failure alone does not tell the caller whether the server has acted.
 */
#include "journeys/FaultyProxy.h"

#include "enums/Errors.h"
#include "journeys/Dice.h"
#include "platform/base/JsonText.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace tobrik::test {
namespace {

constexpr int HTTP_BAD_GATEWAY = 502;

constexpr const char* ODD_VALUES[] = {
    "null",   "true", "0",  "-1",    "0.5",        "2147483647",     "-2147483649",  "1e308",
    "-1e308", "[]",   "{}", R"("")", R"("hp-99")", R"([[null], 1])", R"({"0": {}})", R"("{0}%s\n\u0000\ud83e\udd87")",
};

/// Replaces some values, at any depth, by ones of the wrong type or size.
void garble(Json& value, Dice& dice) {
    if (dice.oneIn(6)) {
        value = Json::parse(dice.pick(ODD_VALUES));
    } else if (value.is_structured()) {
        for (Json& member : value) {
            garble(member, dice);
        }
    }
}

} // namespace

// mFront is declared last, so the address and the seed exist before its callback can run.
FaultyProxy::FaultyProxy(std::string serverAddress)
    : mServerAddress(std::move(serverAddress)), mFront([this](const auto& call) { return answer(call); }) {}

ScriptedServer::Answer FaultyProxy::answer(const ScriptedServer::Call& call) const {
    const std::uint32_t seed = mSeed;
    if (seed == 0) {
        return {forward(call)};
    }
    // The path's characters are added to the seed, so the same path gets the same dice again,
    // whatever other calls are under way.
    Dice dice(std::accumulate(call.path.begin(), call.path.end(), seed));
    switch (dice.below(8)) {
    case 0: return {"<html>Bad gateway</html>", HTTP_BAD_GATEWAY};
    // The one code that is left out ends the game on purpose.
    case 1: return {json::dump({{"error", {{"code", dice.below(Errors::VERSION_TOO_OLD)}}}})};
    // Unlike in the two cases above, the server has been asked here.
    case 2: return {forward(call), HTTP_BAD_GATEWAY};
    case 3: {
        const std::string reply = forward(call);
        return {reply.substr(0, reply.size() / 2)};
    }
    default: {
        Json reply = Json::parse(forward(call));
        garble(reply["data"], dice);
        return {json::dump(reply)};
    }
    }
}

std::string FaultyProxy::forward(const ScriptedServer::Call& call) const {
    httplib::Headers headers;
    for (const auto& header : call.headers) {
        if (header.first.starts_with("X-")) {
            headers.insert(header);
        }
    }
    const auto reply = httplib::Client(mServerAddress).Post(call.path, headers, call.body, "application/json");
    // When no reply came, an empty object still lets answer() parse it.
    return reply ? reply->body : "{}";
}

} // namespace tobrik::test
