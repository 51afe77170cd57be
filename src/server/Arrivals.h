#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

struct bufferevent;
struct event_base;
struct evbuffer;
struct evbuffer_cb_info;

namespace tobrik::server {

/// The connections whose request is still arriving. Each must bring it whole within a deadline and a number of bytes,
/// or it is closed. The HTTP library's own timeout counts only silence, so whenever bytes arrive it is narrowed to the
/// time that remains, and the library closes the connection in its own way: nothing here outlives a connection or
/// touches one that has gone. For the thread of the event loop only.
class Arrivals final {
public:
    struct Limits {
        std::chrono::seconds silence;  ///< that a connection may keep at any time
        std::chrono::seconds deadline; ///< for a request to come whole, from its connection's opening
        std::size_t bytes;             ///< that a request may take, with every line end and the framing of its body
    };

    explicit Arrivals(const Limits& limits);

    /// For the library, to serve a connection that it has just accepted.
    bufferevent* open(event_base* events);

    /// The connection's request has come whole, so it is no longer watched and may take its time for the reply.
    /// Returns false if it came after its deadline: its client may have given it up.
    bool arrived(bufferevent* connection);

private:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        bufferevent* connection;
        Clock::time_point deadline;
        std::size_t received = 0; // bytes
    };

    static void onInput(evbuffer* input, const evbuffer_cb_info* change, void* self);
    void received(const evbuffer* input, std::size_t bytes);
    void forgetGone();

    const Limits mLimits;
    // By the connection's input, which the connection owns: a gone connection is never looked up, and its input's
    // address goes to a new connection only after that connection's entry replaced its own.
    std::unordered_map<const evbuffer*, Arrival> mArriving;
    std::deque<std::pair<const evbuffer*, Clock::time_point>> mByDeadline;
};

} // namespace tobrik::server
