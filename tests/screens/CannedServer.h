#pragma once

#include "support/ScriptedServer.h"
#include "system/network/ServerManager.h"
#include "system/utils/Json.h"

#include <nlohmann/json.hpp>

namespace tobrik::test {

/// Takes the running game's requests for as long as it lives, for replies that the local server never gives.
class CannedServer final {
public:
    /// `replies` is a JSON object with the whole reply for each function. Any other function finds nothing.
    explicit CannedServer(std::string_view replies)
        : mRealAddress(ServerManager::getInstance().getGameServerURL()),
          mServer([table = Json::parse(replies)](const ScriptedServer::Call& call) {
              const Json notFound{{"error", {{"code", Errors::ENTITY_NOT_FOUND}}}};
              return ScriptedServer::Answer{table.value(call.path.substr(PREFIX.size()), notFound).dump()};
          }) {
        ServerManager::getInstance().setGameServerURL(mServer.address());
    }

    ~CannedServer() { ServerManager::getInstance().setGameServerURL(mRealAddress); }

    void holdBack(bool hold) { mServer.holdBack(hold); }

    /// The parameters of each call to a function so far.
    std::vector<Json> callsTo(std::string_view function) const {
        std::vector<Json> calls;
        for (const auto& call : mServer.calls()) {
            if (call.path.substr(PREFIX.size()) == function) {
                calls.push_back(Json::parse(call.body));
            }
        }
        return calls;
    }

private:
    static constexpr std::string_view PREFIX = "/api/";

    const std::string mRealAddress;
    ScriptedServer mServer;
};

} // namespace tobrik::test
