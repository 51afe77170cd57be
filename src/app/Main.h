#pragma once

#include "server/ServerOptions.h"
#include "system/basic/BaseObject.h"

#include <memory>
#include <string>

namespace tobrik {

namespace server {
class GameServer;
}

class UserFolder;

/// The game's entry on a platform that is already there. It wires the layers together, runs the built-in server unless
/// the settings name another, and begins the start-up, which the platform's frames then carry on.
class Main final : public BaseObject {
public:
    static constexpr const char* FONT = "embedded/font.ttf";

    explicit Main(const UserFolder& userFolder, server::HashCost hashCost = server::HashCost::INTERACTIVE);
    ~Main() override;

private:
    void setUpStage();

    /// Returns its address, or the empty text if it cannot run.
    std::string startBuiltInServer(const server::ServerOptions& options);

    void onResize();

    std::unique_ptr<server::GameServer> mServer;
};

} // namespace tobrik
