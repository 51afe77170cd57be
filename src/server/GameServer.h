#pragma once

#include "server/Arrivals.h"
#include "server/ServerOptions.h"

#include <memory>
#include <string>
#include <thread>

struct event;
struct event_base;
struct evhttp;
struct evhttp_request;

namespace tobrik::server {

class Api;

/// The local game server. It answers on the loopback interface, from a thread of its own, for as long as it lives.
/// That thread waits for every connection at once and applies the requests one at a time, in the order in which they
/// come whole, so that a slow client holds up no one.
class GameServer final {
public:
    /// Throws std::runtime_error, with a message fit for a log, if the database or the port cannot be opened.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;

private:
    struct Release {
        void operator()(event_base* events) const;
        void operator()(evhttp* http) const;
        void operator()(event* stop) const;
    };

    static void onRequest(evhttp_request* request, void* self);
    void serve(evhttp_request* request);
    std::string answer(evhttp_request* request);
    void bind(int port);
    void run();

    std::unique_ptr<Api> mApi;
    Arrivals mArrivals;
    std::unique_ptr<event_base, Release> mEvents;
    std::unique_ptr<evhttp, Release> mHttp;
    std::unique_ptr<event, Release> mStop;
    int mPort = 0;
    std::thread mLoop;
};

} // namespace tobrik::server
