#include "server/GameServer.h"

#include "enums/Errors.h"
#include "server/Api.h"
#include "server/Replies.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/thread.h>
#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <stdexcept>

namespace tobrik::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";
constexpr const char* KEPT_KEY = "Idempotency-Kept";
constexpr const char* API_PATH = "/api/([a-z/]{1,64})";
constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024; // the request line and the headers
constexpr std::size_t MAX_BODY_BYTES = 8192;
constexpr Arrivals::Limits LIMITS{
    .silence = std::chrono::seconds(2),
    // Short of the five seconds after which the game gives a try up, so that nothing is done after it did.
    .deadline = std::chrono::seconds(3),
    // Room for a head and a body at their limits, with their line ends, and no more.
    .bytes = 2 * (MAX_HEAD_BYTES + MAX_BODY_BYTES),
};
constexpr ev_uint16_t EVERY_METHOD = EVHTTP_REQ_GET | EVHTTP_REQ_POST | EVHTTP_REQ_HEAD | EVHTTP_REQ_PUT |
                                     EVHTTP_REQ_DELETE | EVHTTP_REQ_OPTIONS | EVHTTP_REQ_TRACE | EVHTTP_REQ_CONNECT |
                                     EVHTTP_REQ_PATCH;

std::string headerOf(const evkeyvalq* headers, const char* name) {
    const char* const value = evhttp_find_header(headers, name);
    return value != nullptr ? value : "";
}

bool hasHeader(const evkeyvalq* headers, const char* name) {
    return evhttp_find_header(headers, name) != nullptr;
}

// Which tells the client that we recognise a repeat of its change, so that it may send one. It goes under a name that
// no request carries, since some fronts copy a request's headers into the reply without knowing repeats; nor may we
// name a key that we would not keep.
void echoKey(const evkeyvalq* request, evkeyvalq* reply) {
    if (const std::string key = headerOf(request, IDEMPOTENCY_KEY); Replies::isKey(key)) {
        evhttp_add_header(reply, KEPT_KEY, key.c_str());
    }
}

/// The function that the request's path names, or nothing if the path is not one of ours.
std::optional<std::string> functionOf(evhttp_request* request) {
    static const std::regex API(API_PATH);
    const char* const path = evhttp_uri_get_path(evhttp_request_get_evhttp_uri(request));
    std::size_t length = 0;
    const std::unique_ptr<char, decltype(&std::free)> decoded(
        path != nullptr ? evhttp_uridecode(path, 0, &length) : nullptr, &std::free);
    std::cmatch match;
    const char* const text = decoded.get();
    if (text == nullptr || !std::regex_match(text, text + length, match, API)) {
        return std::nullopt;
    }
    return match[1].str();
}

std::string bodyOf(evhttp_request* request) {
    evbuffer* const input = evhttp_request_get_input_buffer(request);
    std::string body(evbuffer_get_length(input), '\0');
    evbuffer_copyout(input, body.data(), body.size());
    return body;
}

// Before the first server makes its loop, so that another thread can stop that loop.
void letThreadsStopLoops() {
    static const bool DONE = evthread_use_pthreads() == 0;
    if (!DONE) {
        throw std::runtime_error("Cannot start the server's thread");
    }
}

} // namespace

void GameServer::Release::operator()(event_base* events) const {
    event_base_free(events);
}

void GameServer::Release::operator()(evhttp* http) const {
    evhttp_free(http);
}

void GameServer::Release::operator()(event* stop) const {
    event_free(stop);
}

GameServer::GameServer(const ServerOptions& options)
    : mApi(std::make_unique<Api>(options)),
      mArrivals(LIMITS),
      mEvents((letThreadsStopLoops(), event_base_new())),
      mHttp(mEvents ? evhttp_new(mEvents.get()) : nullptr) {
    if (!mHttp) {
        throw std::runtime_error("Cannot start the server");
    }
    // The library bounds the head and the announced body, and closes a connection that stays silent; the rest of
    // the bounds are the arrivals'.
    evhttp_set_max_headers_size(mHttp.get(), MAX_HEAD_BYTES);
    evhttp_set_max_body_size(mHttp.get(), MAX_BODY_BYTES);
    evhttp_set_timeout(mHttp.get(), static_cast<int>(LIMITS.silence.count()));
    evhttp_set_allowed_methods(mHttp.get(), EVERY_METHOD);
    evhttp_set_bevcb(
        mHttp.get(), [](event_base* events, void* arrivals) { return static_cast<Arrivals*>(arrivals)->open(events); },
        &mArrivals);
    evhttp_set_gencb(mHttp.get(), onRequest, this);
    mStop.reset(event_new(
        mEvents.get(), -1, 0,
        [](evutil_socket_t, short, void* events) { event_base_loopbreak(static_cast<event_base*>(events)); },
        mEvents.get()));
    if (!mStop) {
        throw std::runtime_error("Cannot start the server");
    }
    bind(options.port);
    mLoop = std::thread(&GameServer::run, this);
}

GameServer::~GameServer() {
    // Waits for the loop if it has not started yet, and ends it after the request in hand.
    event_active(mStop.get(), 0, 0);
    mLoop.join();
}

std::string GameServer::address() const {
    return fmt::format("http://{}:{}", LOOPBACK, mPort);
}

void GameServer::run() {
    // A write to a client that has gone would otherwise end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    event_base_loop(mEvents.get(), EVLOOP_NO_EXIT_ON_EMPTY);
}

void GameServer::onRequest(evhttp_request* request, void* self) {
    static_cast<GameServer*>(self)->serve(request);
}

void GameServer::serve(evhttp_request* request) {
    const bool isInTime = mArrivals.arrived(evhttp_connection_get_bufferevent(evhttp_request_get_connection(request)));
    std::string body = Api::errorReply(Errors::NO_CONNECTION);
    try {
        if (isInTime) {
            body = answer(request);
        }
    } catch (const std::exception&) {
        body = Api::errorReply(Errors::NO_CONNECTION);
    }
    evkeyvalq* const headers = evhttp_request_get_output_headers(request);
    echoKey(evhttp_request_get_input_headers(request), headers);
    evhttp_add_header(headers, "Content-Type", JSON_TYPE);
    // One request to a connection: closing it drops whatever else the client sent.
    evhttp_add_header(headers, "Connection", "close");
    evbuffer_add(evhttp_request_get_output_buffer(request), body.data(), body.size());
    evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
}

std::string GameServer::answer(evhttp_request* request) {
    const std::optional<std::string> function = functionOf(request);
    if (evhttp_request_get_command(request) != EVHTTP_REQ_POST || !function) {
        return Api::errorReply(Errors::ENTITY_NOT_FOUND);
    }
    // The game always announces the length. A body of no announced length has not been read; a chunked one has been
    // read no further than the limits.
    const evkeyvalq* const headers = evhttp_request_get_input_headers(request);
    if (hasHeader(headers, "Transfer-Encoding") || !hasHeader(headers, "Content-Length")) {
        return Api::errorReply(Errors::WRONG_PARAMS);
    }
    return mApi->answer({.function = *function,
                         .token = headerOf(headers, "X-Auth-Token"),
                         .version = headerOf(headers, "X-Version"),
                         .body = bodyOf(request),
                         .key = headerOf(headers, IDEMPOTENCY_KEY)});
}

void GameServer::bind(int port) {
    // Our own socket, for a backlog that a burst of calls does not overflow. Reusing the address lets a server start
    // again on the port that it just left; it does not let a second one share it.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool listening = listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                           ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           listen(listener, SOMAXCONN) == 0 &&
                           getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    const std::string trouble = std::strerror(errno);
    if (!listening || evhttp_accept_socket_with_handle(mHttp.get(), listener) == nullptr) {
        if (listener >= 0) {
            close(listener);
        }
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", LOOPBACK, port, trouble));
    }
    mPort = ntohs(address.sin_port);
}

} // namespace tobrik::server
