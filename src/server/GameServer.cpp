#include "server/GameServer.h"

#include "enums/Errors.h"
#include "server/Api.h"
#include "server/Replies.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <regex>

namespace tobrik::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";
constexpr const char* KEPT_KEY = "Idempotency-Kept";
constexpr const char* API_PATH = "/api/([a-z/]{1,64})";
constexpr int HTTP_OK = 200;
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_NOT_FOUND = 404;
constexpr int HTTP_LENGTH_REQUIRED = 411;
constexpr std::size_t MAX_BODY_BYTES = 8192;
constexpr time_t SILENCE_TIMEOUT_S = 2; // how long a client that sends nothing can hold up the others

// The library holds a body to the limit only when its length is announced, and reads even that one before it refuses
// it. A body of no announced length it reads to the end of the connection, and a chunked one to the end while it
// holds every chunk-size line and trailer whole, however long. The game always announces the length, so whatever we
// would refuse, and every body of another kind, is refused before it is read; our own bodies are read no further than
// the limit. Since a connection carries one request, closing it drops the rest.
httplib::Server::HandlerResponse refuseUnread(const httplib::Request& request, httplib::Response& response) {
    static const std::regex API(API_PATH);
    if (request.method != "POST" || !std::regex_match(request.path, API)) {
        response.status = HTTP_NOT_FOUND;
    } else if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
        response.status = HTTP_LENGTH_REQUIRED;
    } else if (request.get_header_value<std::uint64_t>("Content-Length") > MAX_BODY_BYTES ||
               request.is_multipart_form_data()) {
        // A form would go to a parser of the library's own instead of to our reader.
        response.status = HTTP_BAD_REQUEST;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// Which tells the client that we recognise a repeat of its change, so that it may send one. It goes under a name that
// no request carries, since some fronts copy a request's headers into the reply without knowing repeats; nor may we
// name a key that we would not keep.
void echoKey(const httplib::Request& request, httplib::Response& response) {
    if (const std::string key = request.get_header_value(IDEMPOTENCY_KEY); Replies::isKey(key)) {
        response.set_header(KEPT_KEY, key);
    }
}

/// Empty if the body goes beyond the limit, or breaks off.
std::optional<std::string> readBody(const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&body](const char* data, std::size_t length) {
        if (body.size() + length > MAX_BODY_BYTES) {
            return false;
        }
        body.append(data, length);
        return true;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

} // namespace

GameServer::GameServer(const ServerOptions& options)
    : mApi(std::make_unique<Api>(options)), mHttp(std::make_unique<httplib::Server>()) {
    // One worker, and one request to a connection, apply requests in the order in which they came. Otherwise the
    // payment for a dash could overtake the pick-up that covers it.
    mHttp->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(1).release(); };
    mHttp->set_keep_alive_max_count(1);
    mHttp->set_keep_alive_timeout(SILENCE_TIMEOUT_S);
    mHttp->set_read_timeout(SILENCE_TIMEOUT_S);
    mHttp->set_payload_max_length(MAX_BODY_BYTES);
    mHttp->set_tcp_nodelay(true);
    addRoutes();
    bind(options.port);
    mListening = std::async(std::launch::async, [this] { return mHttp->listen_after_bind(); });
}

GameServer::~GameServer() {
    // A stop that comes before the listener has started is lost.
    while (!mHttp->is_running() && mListening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    mHttp->stop();
    mListening.wait();
}

std::string GameServer::address() const {
    return fmt::format("http://{}:{}", LOOPBACK, mPort);
}

void GameServer::addRoutes() {
    mHttp->set_pre_routing_handler(refuseUnread);
    mHttp->Post(API_PATH, [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        echoKey(request, response);
        std::optional<std::string> body = readBody(read);
        if (!body) {
            response.status = HTTP_BAD_REQUEST;
            return;
        }
        const Api::Call call{.function = request.matches[1],
                             .token = request.get_header_value("X-Auth-Token"),
                             .version = request.get_header_value("X-Version"),
                             .body = std::move(*body),
                             .key = request.get_header_value(IDEMPOTENCY_KEY)};
        response.set_content(mApi->answer(call), JSON_TYPE);
    });
    mHttp->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        echoKey(request, response);
        const int code = response.status == HTTP_NOT_FOUND ? Errors::ENTITY_NOT_FOUND : Errors::WRONG_PARAMS;
        response.status = HTTP_OK;
        response.set_content(Api::errorReply(code), JSON_TYPE);
    });
}

void GameServer::bind(int port) {
    // The library's own options would let a second server share the port without a word.
    const auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    mHttp->set_socket_options([listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    mPort = port == 0 ? mHttp->bind_to_any_port(LOOPBACK) : port;
    if (mPort < 0 || (port != 0 && !mHttp->bind_to_port(LOOPBACK, port))) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", LOOPBACK, port));
    }
    // The library's backlog is 5; a connection beyond it would wait a second for its retry.
    listen(*listener, SOMAXCONN);
}

} // namespace tobrik::server
