#pragma once

#include "system/events/XEventDispatcher.h"

namespace tobrik {

/// Work that is started once and announces its end with `FINISHED_EVENT`, possibly from inside `startTask`.
class ITask : public virtual IXEventDispatcher {
public:
    static constexpr EventType FINISHED_EVENT = "FinishedEvent";

    virtual void startTask() = 0;
};

/// A task that can also call back, once, after it has announced its end.
class Task : public XEventDispatcher, public ITask {
public:
    explicit Task(const Callback<>& callback = nullptr) : mCallback(callback) {}

    void startTask() override {}

protected:
    virtual void finishTask() {
        const Ref hold(this);
        dispatchSimpleXEvent(FINISHED_EVENT);
        mCallback.callOnce();
    }

private:
    Callback<> mCallback;
};

} // namespace tobrik
