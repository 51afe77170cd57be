#pragma once

#include "platform/base/Callback.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tobrik::platform {

/// Does slow work, like reading a file or decoding a picture, on a thread of its own, and hands the result to the main
/// thread between frames. A job may touch only what it has captured by value, and no counted object that others share.
class Worker final {
public:
    /// `wake` is called on the worker's thread whenever a result is ready for `poll`.
    explicit Worker(std::function<void()> wake = [] {});
    ~Worker();

    template <class Work, class Result = std::invoke_result_t<Work>>
    void run(Work work, const std::type_identity_t<Callback<Result&>>& onDone) {
        auto result = std::make_shared<std::optional<Result>>();
        enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, onDone] { onDone(**result); });
    }

    /// Calls back between two frames, once the jobs started so far have been delivered.
    void callLater(const Callback<>& callback) {
        enqueue([] {}, callback);
    }

    /// Delivers the results that are ready, in the order in which their jobs were started.
    void poll();

    /// Whether any result has yet to be delivered.
    bool isBusy() const { return !mDeliveries.empty(); }

private:
    using Step = std::function<void()>;

    void enqueue(Step work, Step delivery);
    void serve();

    const std::function<void()> mWake;
    std::deque<Step> mDeliveries; // main thread only

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Step> mJobs;
    int mNumReady = 0;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace tobrik::platform
