#pragma once

#include "platform/base/Singleton.h"
#include "platform/base/WalkList.h"
#include "system/clock/IClockObject.h"

namespace tobrik {

/// Disposes objects on the next tick, in the order in which they were queued.
class DisposeManager final : public IDisposable, public IClockObject {
public:
    static DisposeManager& getInstance() { return Singleton<DisposeManager>::get(); }

    void add(Ref<IDisposable> object) { mDisposeObjects.add(std::move(object)); }

    void update(double delta) override;

private:
    void onDispose() override { update(0); }

    WalkList<Ref<IDisposable>> mDisposeObjects;
};

} // namespace tobrik
