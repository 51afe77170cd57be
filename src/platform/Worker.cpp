/*
 * Runs jobs one after another on its own thread and delivers their results on the thread that
 * calls poll. enqueue adds to mJobs and mDeliveries in the same order, so the count mNumReady is
 * enough to tell which deliveries are ready.
 */
#include "platform/Worker.h"

namespace tobrik::platform {
namespace {

template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

Worker::Worker(std::function<void()> wake) : mWake(std::move(wake)), mThread(&Worker::serve, this) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_one();
    mThread.join();
}

void Worker::enqueue(Step work, Step delivery) {
    mDeliveries.push_back(std::move(delivery));
    const std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(work));
    mChanged.notify_one();
}

void Worker::poll() {
    std::unique_lock lock(mMutex);
    // The lock is let go before delivering, so that a delivery may enqueue more work without a
    // deadlock.
    const int numReady = std::exchange(mNumReady, 0);
    lock.unlock();
    for (int i = 0; i < numReady; ++i) {
        takeFront(mDeliveries)();
    }
}

void Worker::serve() {
    std::unique_lock lock(mMutex);
    while (true) {
        mChanged.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        // Stopping wins over waiting jobs, which then never run.
        if (mStopping) {
            return;
        }
        Step job = takeFront(mJobs);
        lock.unlock();
        // Dropping the job before it is reported leaves the last share in its result to the main thread.
        std::exchange(job, nullptr)();
        lock.lock();
        ++mNumReady;
        // mMutex is still held here, so mWake must not call enqueue or poll.
        mWake();
    }
}

} // namespace tobrik::platform
