#include "platform/base/Ref.h"

#include <limits>

namespace tobrik {

RefCounted::~RefCounted() {
    clearWatchers();
}

void RefCounted::destroy() const {
    // A destructor that briefly holds on to its own object must not bring the count to zero a second time.
    mCount = std::numeric_limits<int>::max() / 2;
    clearWatchers();
    std::default_delete<const RefCounted>()(this);
}

void RefCounted::clearWatchers() const {
    while (mWatchers) {
        mWatchers->unlink();
    }
}

WeakLink& WeakLink::operator=(const WeakLink& other) noexcept {
    if (mTarget != other.mTarget) {
        unlink();
        link(other.mTarget);
    }
    return *this;
}

void WeakLink::link(const RefCounted* target) {
    mTarget = target;
    if (!target) {
        return;
    }
    mNext = std::exchange(target->mWatchers, this);
    if (mNext) {
        mNext->mPrevious = this;
    }
}

void WeakLink::unlink() {
    if (!mTarget) {
        return;
    }
    (mPrevious ? mPrevious->mNext : mTarget->mWatchers) = mNext;
    if (mNext) {
        mNext->mPrevious = mPrevious;
    }
    mTarget = nullptr;
    mPrevious = mNext = nullptr;
}

} // namespace tobrik
