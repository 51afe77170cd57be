#include "server/Arrivals.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>

#include <algorithm>
#include <new>

namespace tobrik::server {
namespace {

// Past the deadline, by which the library has closed any connection that we watch unless the server was very busy;
// then the connection keeps only the library's timeout for silence. So does the oldest of more connections than any
// client of ours opens at once, which a flood of them cannot make us remember.
constexpr auto FORGET_AFTER = std::chrono::seconds(10);
constexpr std::size_t MAX_WATCHED = 1 << 16;

timeval toTimeval(std::chrono::microseconds time) {
    // Zero would mean no timeout at all.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    return {.tv_sec = seconds.count(), .tv_usec = std::max<long>(1, (time - seconds).count())};
}

} // namespace

Arrivals::Arrivals(const Limits& limits) : mLimits(limits) {}

bufferevent* Arrivals::open(event_base* events) {
    bufferevent* const connection = bufferevent_socket_new(events, -1, BEV_OPT_CLOSE_ON_FREE);
    if (connection == nullptr) {
        return nullptr;
    }
    try {
        forgetGone();
        evbuffer* const input = bufferevent_get_input(connection);
        const Clock::time_point deadline = Clock::now() + mLimits.deadline;
        mArriving.insert_or_assign(input, Arrival{.connection = connection, .deadline = deadline});
        mByDeadline.emplace_back(input, deadline);
        evbuffer_add_cb(input, onInput, this);
    } catch (const std::bad_alloc&) {
        // Then it is served like any other, only without a deadline.
    }
    return connection;
}

bool Arrivals::arrived(bufferevent* connection) {
    const auto found = mArriving.find(bufferevent_get_input(connection));
    const bool isInTime = found == mArriving.end() || Clock::now() <= found->second.deadline;
    if (found != mArriving.end()) {
        mArriving.erase(found);
    }
    const timeval silence = toTimeval(mLimits.silence);
    bufferevent_set_timeouts(connection, &silence, &silence);
    return isInTime;
}

void Arrivals::onInput(evbuffer* input, const evbuffer_cb_info* change, void* self) {
    if (change->n_added > 0) {
        static_cast<Arrivals*>(self)->received(input, change->n_added);
    }
}

void Arrivals::received(const evbuffer* input, std::size_t bytes) {
    const auto found = mArriving.find(input);
    if (found == mArriving.end()) {
        return; // its request came whole
    }
    Arrival& arrival = found->second;
    arrival.received += bytes;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(arrival.deadline - Clock::now());
    const bool over = arrival.received > mLimits.bytes || left.count() <= 0;
    const timeval read =
        toTimeval(over ? std::chrono::microseconds(0) : std::min<std::chrono::microseconds>(left, mLimits.silence));
    const timeval write = toTimeval(mLimits.silence);
    bufferevent_set_timeouts(arrival.connection, &read, &write);
}

void Arrivals::forgetGone() {
    const Clock::time_point now = Clock::now();
    while (!mByDeadline.empty() &&
           (mByDeadline.front().second + FORGET_AFTER < now || mByDeadline.size() > MAX_WATCHED)) {
        const auto [input, deadline] = mByDeadline.front();
        mByDeadline.pop_front();
        if (const auto found = mArriving.find(input); found != mArriving.end() && found->second.deadline == deadline) {
            mArriving.erase(found);
        }
    }
}

} // namespace tobrik::server
