#pragma once

#include "server/ServerOptions.h"

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace tobrik::server {

class Api;

/// The local game server. It answers on the loopback interface, from threads of its own, for as long as it lives.
class GameServer final {
public:
    /// Throws std::runtime_error, with a message fit for a log, if the database or the port cannot be opened.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;

private:
    void addRoutes();
    void bind(int port);

    std::unique_ptr<Api> mApi;
    std::unique_ptr<httplib::Server> mHttp;
    int mPort = 0;
    std::future<bool> mListening;
};

} // namespace tobrik::server
